#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A template for an object tree: a name and a builder that fills in the root (components,
// children, local placement). Instantiate creates the root under that name, runs the builder
// while the tree is dormant, places it, then wakes it (Awake/OnEnable down the tree).
// Plain value type; content registers them by path as std::shared_ptr<Prefab>.
//
//   engine::Prefab coin("Coin", [](engine::GameObject& root) {
//     root.SetTag("Item");
//     root.AddComponent<Spin>();
//     root.AddChild("Shine")->transform()->SetLocalPosition({0, 0.5f, 0});
//   });
//   engine::Object::Instantiate(coin, {0, 0, 12}, glm::quat(1, 0, 0, 0));
class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Prefab() = default;
  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(builder_); }
  void Build(GameObject& root) const {
    if (builder_) builder_(root);
  }

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace engine
