/*
 * Registers the player and NPC prefabs, which share one build routine and differ in presenter type
 * and layer. Each root gets its collider, presenter, view and animator, then a shadow as a child
 * shape.
 */
#include "content/race/CharacterTemplates.h"

#include <memory>
#include <string>

#include "content/race/CharacterAnimator.h"
#include "content/race/RaceLayers.h"
#include "content/race/ShapeBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/race/view/CharacterView.h"

namespace {

const engine::Color kShadow{0.0f, 0.0f, 0.0f, 0.28f};

template <class Presenter>
void BuildCharacter(engine::GameObject& root) {
  root.SetTag("Character");
  auto* controller = root.AddComponent<engine::CharacterController>();
  // Half the height up, so the collider's lower end is at the root's origin, where the feet stand.
  controller->center = {0.0f, CharacterTemplates::kHeight / 2, 0.0f};
  controller->radius = CharacterTemplates::kRadius;
  controller->height = CharacterTemplates::kHeight;
  auto* presenter = root.AddComponent<Presenter>();
  // The presenter's link to its view is set here, on the same object.
  presenter->_view = root.AddComponent<CharacterView>();
  root.AddComponent<engine::Animator>(CharacterAnimator::Controller());
  engine::GameObject* shadow =
      ShapeBuilder::AddShape(root, "Shadow", {0, 0.02f, 0}, {1.1f, 0.01f, 1.1f},
                             ShapeBuilder::MaterialOf("Shadow", kShadow), engine::MeshKind::Cylinder);
  // A blob shadow, so light mode leaves it out.
  if (auto* renderer = shadow->GetComponent<engine::MeshRenderer>()) renderer->SetIsShadow(true);
}

template <class Presenter>
void RegisterCharacter(const std::string& name, int layer) {
  engine::Resources::Register<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::CharacterPath) + "/" + name),
      std::make_shared<engine::Prefab>(name, [layer](engine::GameObject& root) {
        // The layer is captured by value, as the builder may run after RegisterCharacter has
        // returned.
        root.SetLayer(layer);
        BuildCharacter<Presenter>(root);
      }));
}

}  // namespace

void CharacterTemplates::Register() {
  RegisterCharacter<PlayerCharacterPresenter>("Player", RaceLayers::kPlayer);
  RegisterCharacter<NPCCharacterPresenter>("NPC", 0);
}
