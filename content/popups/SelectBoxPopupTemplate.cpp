/*
 * Lays out the treasure box dialog on the shared shell: a prize picture on top, a row of keys, a
 * grid of nine boxes and a group with the retry and close buttons. LayOut runs after the shell is
 * wired; it builds each part and stores it in the popup's fields or lists, whose order matches the
 * order on screen. The boxes share one animator controller whose curves find a box's parts by
 * child name, so AddBox and BoxController must agree on "Closed" and "Content". The prize model is
 * filmed by a separate camera on a stage far from the race.
 */
#include "content/popups/SelectBoxPopupTemplate.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/constants.hpp>

#include "content/popups/PopupTemplates.h"
#include "content/popups/ResultPopupTemplates.h"
#include "content/popups/UiBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/popups/BaseAnimator.h"
#include "game/popups/BoxCell.h"
#include "game/popups/KeyCell.h"
#include "game/popups/SelectBoxPopup.h"

namespace {

using engine::Color;

const Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const Color kPrizePlate{0.82f, 0.9f, 1.0f, 1.0f};
const Color kKeyOff{0.3f, 0.3f, 0.34f, 0.55f};
const Color kTipPlate{0.75f, 0.2f, 0.2f, 0.92f};
const Color kOpenPlate{1.0f, 0.93f, 0.7f, 1.0f};
const Color kRetry{0.95f, 0.55f, 0.15f, 1.0f};
const Color kClose{0.2f, 0.7f, 0.35f, 1.0f};
// Dark enough to read on the cream window.
const Color kKeyCountInk{0.72f, 0.42f, 0.02f, 1.0f};
const Color kStudioBlue{0.62f, 0.8f, 0.98f, 1.0f};

// The grid in BoxPosition steps by 180 across and 160 down, so this size leaves gaps of 20 and 12.
// A larger box needs larger steps too.
constexpr glm::vec2 kBoxSize{160, 148};
// Far below the race, where only the dialog's camera looks.
constexpr glm::vec3 kModelStagePosition{0.0f, -1000.0f, 0.0f};

// Ignores taps, so a picture laid over a button or a box doesn't swallow the tap meant for it.
engine::Image* AddPicture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 position, glm::vec2 size, Color color = engine::Colors::White) {
  engine::Image* image = UiBuilder::AddPanel(parent, name, position, size, color);
  image->SetSprite(engine::Sprite::Named(sprite));
  image->SetRaycastTarget(false);
  return image;
}

// A caption moved off its button's centre keeps its own size.
void PlaceCentred(engine::GameObject& object, glm::vec2 position, glm::vec2 size) {
  UiBuilder::Place(object, position, size)->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

// A box idles with a slow breath and opens with a jump, the lid giving way to its contents half
// way through.
std::shared_ptr<const engine::AnimatorController> BoxController() {
  // One controller serves all the boxes. The curves get the box to change as an argument and
  // capture nothing, so boxes can be at different points of the animation at once.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    using State = engine::AnimatorController::State;
    using engine::PropertyCurve;
    auto made = std::make_shared<engine::AnimatorController>("TreasureBox");
    made->AddState(0, State("Idle", 1.0f));
    made->AddState(0, State(BoxCell::WaitStateName, SelectBoxPopupTemplate::kBoxWaitSeconds, true)
                          .WithCurve(PropertyCurve::Custom("breath", 0, 1, [](engine::GameObject& box, float t) {
                            // A full sine wave: the scale is 1.05 at t = 0.25, 0.95 at t = 0.75
                            // and back at 1 at the end, so a repeat starts without a jump.
                            const float s = 1.0f + 0.05f * std::sin(glm::two_pi<float>() * t);
                            box.transform()->SetLocalScale({s, s, 1.0f});
                          })));
    made->AddState(0, State(BoxCell::OpenStateName, SelectBoxPopupTemplate::kBoxOpenSeconds)
                          .WithCurve(PropertyCurve::Custom("open", 0, 1, [](engine::GameObject& box, float t) {
                            // Half a sine wave: the scale grows to 1.2 at t = 0.5 and returns to 1
                            // at t = 1, so the opened box ends at its normal size.
                            const float s = 1.0f + 0.2f * std::sin(glm::pi<float>() * t);
                            box.transform()->SetLocalScale({s, s, 1.0f});
                            // The swap falls on the moment the box is largest. It is worked out
                            // from t each time instead of being fired once, so a skipped frame
                            // can't lose it. A child that isn't found is passed over.
                            const bool open = t >= 0.5f;
                            if (engine::Transform* lid = box.transform()->Find("Closed"))
                              lid->gameObject()->SetActive(!open);
                            if (engine::Transform* content = box.transform()->Find("Content")) {
                              content->gameObject()->SetActive(open);
                            }
                          })));
    return made;
  }();
  return controller;
}

BoxCell* AddBox(engine::GameObject& boxes, int index) {
  engine::GameObject* object = boxes.AddChild("Box" + std::to_string(index));
  UiBuilder::Place(*object, SelectBoxPopupTemplate::BoxPosition(index), kBoxSize);
  object->AddComponent<engine::Animator>(BoxController());
  auto* animator = object->AddComponent<BaseAnimator>();
  // A fully transparent image over the whole box gives the button an area to be tapped, which
  // remains when the lid and the contents trade places. The pictures inside the box don't take
  // taps themselves.
  auto* hit = object->AddComponent<engine::Image>();
  hit->SetColor({1, 1, 1, 0});
  auto* box = object->AddComponent<BoxCell>();
  box->_animator = animator;
  box->_btn = object->AddComponent<engine::Button>();

  AddPicture(*object, "Closed", "Icon/TreasureBox", {0, 0}, {140, 140});
  engine::GameObject& content = *UiBuilder::AddPanel(*object, "Content", {0, 0}, {150, 140}, kOpenPlate)->gameObject();
  content.GetComponent<engine::Image>()->SetRaycastTarget(false);
  // Matches the state before opening: lid on, contents off. The Open curve reverses both half way
  // through.
  content.SetActive(false);

  // The skin picture and the coin block fill the same plate and are both left on here. The cell
  // gets each object on its own, so that one can be shown without the other.
  engine::GameObject* skinItem = content.AddChild("SkinItem");
  UiBuilder::Stretch(*skinItem);
  auto* skinImage = skinItem->AddComponent<engine::RawImage>();
  skinImage->SetRaycastTarget(false);
  box->_skinItem = skinItem;
  box->_skinImage = skinImage;

  engine::GameObject* coinItem = content.AddChild("CoinItem");
  UiBuilder::Stretch(*coinItem);
  AddPicture(*coinItem, "CoinIcon", "Icon/Coin", {0, 18}, {80, 80});
  box->_coin = UiBuilder::AddLabel(*coinItem, "Coin", {0, -46}, {150, 44}, 34, kInk);
  box->_coinItem = coinItem;

  // The tip's plate and its words sit on one object, so the cell switches both at once.
  engine::Image* tipPlate = UiBuilder::AddPanel(*object, "NotKeyTip", {0, 0}, {150, 56}, kTipPlate);
  tipPlate->SetRaycastTarget(false);
  auto* tip = tipPlate->gameObject()->AddComponent<engine::Text>();
  tip->SetFontSize(26);
  tip->SetColor(engine::Colors::White);
  tip->SetText(engine::TrText(SelectBoxPopupTemplate::kNotKeyTip));
  tip->SetRaycastTarget(false);
  // Lies above the lid and the contents, as it is added last, and stays hidden until the cell
  // shows it.
  tipPlate->gameObject()->SetActive(false);
  box->_notKeyTip = tip;
  return box;
}

KeyCell* AddKey(engine::GameObject& keys, int index) {
  // Indices 0, 1 and 2 give -90, 0 and 90; with keys 76 wide that leaves 14 units between them.
  const glm::vec2 at{-90.0f + 90.0f * static_cast<float>(index), 0.0f};
  // The dim key is the cell's own object and the bright one is its child of equal size, so
  // switching _onKey off uncovers the dim key. A new cell starts with the bright key on.
  engine::Image* off = AddPicture(keys, "Key" + std::to_string(index), "Icon/Key", at, {76, 76}, kKeyOff);
  auto* key = off->gameObject()->AddComponent<KeyCell>();
  key->_onKey = AddPicture(*off->gameObject(), "OnKey", "Icon/Key", {0, 0}, {76, 76})->gameObject();
  return key;
}

// The prize model stands far below the race, in front of the dialog's camera.
void AddModelStudio(engine::GameObject& root, SelectBoxPopup& popup) {
  engine::GameObject* stage = root.AddChild("ModelStage");
  stage->transform()->SetLocalPosition(kModelStagePosition);
  popup._modelStage = stage->transform();
  engine::GameObject* eye = stage->AddChild("RenderTextureCamera");
  // Stands 6.2 units in front of the stage's origin and 0.75 below it, so a model placed on the
  // stage has to fit that view.
  eye->transform()->SetLocalPosition({0.0f, -0.75f, -6.2f});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 32.0f;
  camera->backgroundColor = kStudioBlue;
  // Only the prize: the race's objects are never even looked at for this camera.
  camera->cullingMask = 1 << ResultPopupTemplates::kModelLayer;
  // The popup gets the same layer as the camera's mask. The two must stay equal, or the prize
  // would not appear in the picture.
  popup._modelLayer = ResultPopupTemplates::kModelLayer;
  popup._renderTextureCamera = camera;
}

void LayOut(engine::GameObject& window, SelectBoxPopup& popup) {
  // Nearly as tall as a phone's screen: a little smaller and lower, the coin and key boxes at the
  // top stay clear of its corners.
  UiBuilder::Place(window, {0, -24}, {600, 1040});
  // Scales the contents along with the window: 600 by 1040 becomes 528 by about 915 on the canvas.
  // Positions below are still given in the unscaled units.
  window.transform()->SetLocalScale({0.88f, 0.88f, 1.0f});
  popup._title->SetText(engine::TrText(SelectBoxPopupTemplate::kTitle));
  UiBuilder::Place(*popup._title->gameObject(), {0, 468}, {540, 64});
  popup._description->SetText(engine::TrText(SelectBoxPopupTemplate::kDescription));
  popup._description->SetFontSize(24);
  UiBuilder::Place(*popup._description->gameObject(), {0, 424}, {540, 36});
  // The dialog's own close is the button of the block below the boxes.
  popup._closeBtn->gameObject()->SetActive(false);
  // The base field is null from here on, so code that handles this dialog can't rely on it;
  // CloseBtn, made further down, takes over.
  popup._closeBtn = nullptr;

  engine::Image* plate = UiBuilder::AddPanel(window, "PrizePlate", {0, 312}, {200, 180}, kPrizePlate);
  plate->SetRaycastTarget(false);
  engine::GameObject* prize = plate->gameObject()->AddChild("Prize");
  UiBuilder::Place(*prize, {0, 0}, {180, 180});
  popup._rawImage = prize->AddComponent<engine::RawImage>();
  popup._rawImage->SetRaycastTarget(false);
  // Shares the plate with the model's picture and starts hidden, so the model's picture is what
  // the plate shows at first.
  popup._coinImage = AddPicture(*plate->gameObject(), "PrizeCoin", "Icon/Coin", {0, 0}, {150, 150});
  popup._coinImage->gameObject()->SetActive(false);

  engine::GameObject* keys = window.AddChild("Keys");
  UiBuilder::Place(*keys, {0, 180}, {300, 80});
  for (int i = 0; i < SelectBoxPopup::kKeysPerRefill; ++i) popup._keyCells.emplace_back(AddKey(*keys, i));

  engine::GameObject* boxes = window.AddChild("Boxes");
  UiBuilder::Place(*boxes, {0, 0}, {600, 520});
  // Box i is entry i of _boxCells and stands at BoxPosition(i), so the list runs row by row from
  // the top left.
  for (int i = 0; i < 9; ++i) popup._boxCells.emplace_back(AddBox(*boxes, i));

  engine::GameObject* group = window.AddChild("BtnGroup");
  UiBuilder::Place(*group, {0, -430}, {560, 180});
  auto* fade = group->AddComponent<engine::CanvasGroup>();
  // The group is hidden twice, by zero alpha here and by being inactive below. Showing it takes
  // both: activate the object and raise the alpha.
  fade->SetAlpha(0.0f);
  popup._btnGroup = fade;
  engine::GameObject* retry = group->AddChild("RetryBlock");
  UiBuilder::Place(*retry, {0, 42}, {560, 96});
  engine::Button* retryBtn = UiBuilder::AddButton(
      *retry, "RetryKeyBtn", {-40, 0}, {330, 90}, kRetry,
      engine::TrTextN("Get {0} more key", "Get {0} more keys", SelectBoxPopupTemplate::kRetryKeyCount));
  AddPicture(*retryBtn->gameObject(), "VideoIcon", "Icon/Video", {-130, 0}, {54, 44});
  // The caption gives way to the video icon: the icon ends at -103 and the caption starts at -97.
  if (engine::Text* caption = UiBuilder::CaptionOf(*retryBtn)) PlaceCentred(*caption->gameObject(), {28, 0}, {250, 90});
  popup._retryKeyBtn = retryBtn;
  // The same button once more, held as an object: switching _getItemBtn off also takes
  // _retryKeyBtn off the screen.
  popup._getItemBtn = retryBtn->gameObject();
  engine::GameObject* keyArea = retry->AddChild("KeyArea");
  // Begins at x = 125, just where the retry button ends, so widening either one makes them
  // overlap.
  UiBuilder::Place(*keyArea, {190, 0}, {130, 90});
  AddPicture(*keyArea, "KeyIcon", "Icon/Key", {-25, 0}, {64, 64});
  UiBuilder::AddLabel(*keyArea, "Text", {38, 0}, {60, 60}, 34, kKeyCountInk, SelectBoxPopupTemplate::kKeyAreaCaption);
  popup._keyArea = keyArea;
  popup.CloseBtn = UiBuilder::AddButton(*group, "CloseBtn", {0, -46}, {300, 76}, kClose,
                                        engine::TrText(SelectBoxPopupTemplate::kCloseCaption));
  group->SetActive(false);

  // The window's parent is the dialog's root. Attached there, the stage is not touched by the
  // window's offset and its 0.88 scale.
  AddModelStudio(*window.transform()->parent()->gameObject(), popup);
}

}  // namespace

// Counts row by row in three columns: index 0 is {-180, 62}, index 5 is column 2 of row 1 at {180,
// -98}, and index 8 is {180, -258}. The index isn't checked; 9 would give a fourth row.
glm::vec2 SelectBoxPopupTemplate::BoxPosition(int index) {
  const int column = index % 3;
  const int row = index / 3;
  return {-180.0f + 180.0f * static_cast<float>(column), 62.0f - 160.0f * static_cast<float>(row)};
}

// The layout is only stored here and runs when the prefab is built.
void SelectBoxPopupTemplate::Register() { PopupTemplates::Add<SelectBoxPopup>(kName, LayOut); }
