/*
 * Registers the result and skin dialogs and builds two things the shared shell doesn't offer: the
 * in-race skin offer and the model view of the skin dialogs. The offer has a prefab of its own,
 * which BuildUserSkinPopup loads by the same path Register stored it under, so Register must come
 * first. AddModelView prepares both ends of a picture, a camera on a distant stage and a RawImage
 * in the window, and leaves them in the popup's fields; the texture between them is not created
 * here.
 */
#include "content/popups/ResultPopupTemplates.h"

#include <memory>
#include <string>

#include "content/popups/ResultPopupLook.h"
#include "content/popups/UiBuilder.h"
#include "content/race/CharacterAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/popups/SkinModelPopup.h"
#include "game/popups/UserSkinPopup.h"

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kClose{0.85f, 0.3f, 0.25f, 1.0f};

// The offer during a race to wear a locked skin for that race.
constexpr const char* kUserSkinTitle = engine::TrNoop("Try this skin");
constexpr const char* kUserSkinLine = engine::TrNoop("Wear this skin in this race");
constexpr const char* kFreeCaption = engine::TrNoop("Try it free");
constexpr const char* kVideoCaption = engine::TrNoop("Try it");

// Builds its own background and window instead of using BuildShell, so this offer has no Animator
// and no Show or Hide states. The root is switched off at once and not switched on again here, so
// an instance stays unseen until its holder activates it.
void LayOutUserSkinOffer(engine::GameObject& root) {
  root.SetActive(false);
  UiBuilder::Stretch(root);
  auto* popup = root.AddComponent<UserSkinPopup>();
  UiBuilder::Stretch(*UiBuilder::AddPanel(root, "BgPanel", {0, 0}, {0, 0}, kDim)->gameObject());
  engine::GameObject& window =
      *UiBuilder::AddPanel(root, "Window", {0, 0}, {560, 700}, ResultPopupLook::kWindow)->gameObject();
  UiBuilder::AddLabel(window, "Title", {0, 280}, {400, 80}, 52, ResultPopupLook::kInk, engine::TrText(kUserSkinTitle));
  engine::Image* frame = UiBuilder::AddPanel(window, "SkinFrame", {0, 70}, {300, 300}, ResultPopupLook::kModelBackdrop);
  frame->SetRaycastTarget(false);
  popup->skinIcon = UiBuilder::AddPanel(window, "SkinIcon", {0, 70}, {280, 280}, engine::Colors::White);
  popup->skinIcon->SetRaycastTarget(false);
  UiBuilder::AddLabel(window, "Text", {0, -130}, {480, 60}, 34, ResultPopupLook::kInk, engine::TrText(kUserSkinLine));
  // The button's own caption is empty because its content is one of two children, FreeUse or
  // FreeVideoUse. They occupy the same space, and the popup holds each object so that they can be
  // switched separately.
  popup->_yesBtn = UiBuilder::AddButton(window, "YesBtn", {0, -250}, {380, 110}, ResultPopupLook::kReward, "");
  engine::GameObject& yes = *popup->_yesBtn->gameObject();
  engine::Text* free =
      UiBuilder::AddLabel(yes, "FreeUse", {0, 0}, {360, 100}, 42, engine::Colors::White, engine::TrText(kFreeCaption));
  popup->freeUse = free->gameObject();
  engine::GameObject* video = yes.AddChild("FreeVideoUse");
  UiBuilder::Stretch(*video);
  ResultPopupLook::AddVideoMark(*video, {-110, 0});
  UiBuilder::AddLabel(*video, "Text", {30, 0}, {240, 100}, 42, engine::Colors::White, engine::TrText(kVideoCaption));
  popup->freeVideoUse = video;
  popup->_noBtn = UiBuilder::AddButton(window, "NoBtn", {235, 305}, {70, 70}, kClose, "×");
  popup->_noBtn->gameObject()->SetActive(false);
}

}  // namespace

void ResultPopupTemplates::Register() {
  // Gives the layer its name; the model cameras select it by number through kModelLayer.
  engine::LayerMask::Define(kModelLayer, "PopupModel");
  RegisterClearPopups();
  RegisterGameOverPopup();
  RegisterSkinPopups();
  // Registered directly, since Add would put the shared shell under it. The path is formed the
  // same way as for the other dialogs.
  engine::Resources::Register<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::PopupPath) + "/" + UserSkinPopup::kName),
      std::make_shared<engine::Prefab>(UserSkinPopup::kName, LayOutUserSkinOffer));
}

// Returns null if the prefab can't be loaded, so the caller has to check. The new object is
// inactive because its build function switches the root off.
engine::GameObject* ResultPopupTemplates::BuildUserSkinPopup(engine::GameObject& parent) {
  const auto prefab = ZorvResource::LoadGameObject(std::string(ResourcesData::PopupPath) + "/" + UserSkinPopup::kName,
                                                   ZorvResource::LoadType::BuildIn);
  return prefab ? engine::Object::Instantiate(*prefab, parent.transform()) : nullptr;
}

void ResultPopupTemplates::AddModelView(engine::GameObject& root, engine::GameObject& window, SkinModelPopup& popup,
                                        glm::vec2 position, glm::vec2 size, glm::vec3 cameraPosition,
                                        float fieldOfView) {
  // The extra 16 units give a border of 8 on each side of the picture, which is added afterwards
  // and so covers the middle.
  engine::Image* backdrop =
      UiBuilder::AddPanel(window, "ModelFrame", position, size + glm::vec2(16), ResultPopupLook::kGaugeBack);
  backdrop->SetRaycastTarget(false);
  engine::GameObject* picture = window.AddChild("ModelView");
  UiBuilder::Place(*picture, position, size);
  popup._rawImage = picture->AddComponent<engine::RawImage>();
  popup._rawImage->SetRaycastTarget(false);

  // Hangs from the root rather than the window, so moving or scaling the window leaves the model
  // and its camera alone.
  engine::GameObject* stage = root.AddChild("ModelStage");
  stage->transform()->SetLocalPosition({0.0f, kModelStageDepth, 0.0f});
  popup._modelStage = stage->transform();
  popup._modelLayer = kModelLayer;
  popup._modelAnimations = CharacterAnimator::Controller();
  engine::GameObject* lens = stage->AddChild("ModelCamera");
  lens->transform()->SetLocalPosition(cameraPosition);
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->fieldOfView = fieldOfView;
  camera->backgroundColor = ResultPopupLook::kModelBackdrop;
  // A mask with the single bit 10 set, so the camera draws that layer alone. A model left on
  // another layer would be missing from the picture.
  camera->cullingMask = 1 << kModelLayer;
  camera->depth = -10.0f;
  // Switched on with its texture.
  camera->SetEnabled(false);
  popup._renderTextureCamera = camera;
}
