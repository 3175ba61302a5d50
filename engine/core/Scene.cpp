#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Later roots first, so objects go in the reverse order of their creation.
  while (!roots_.empty()) roots_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root) {
  root->parent_ = nullptr;
  root->scene_ = this;
  roots_.push_back(std::move(root));
}

}  // namespace engine
