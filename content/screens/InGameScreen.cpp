/*
 * Builds the race scene's canvas and returns pointers to the parts that other code drives. The
 * helpers each make one part, with a second result passed back through a reference parameter where
 * a part has one. Creation order is also drawing order: the stick comes first and the resume
 * button last. Parts that belong to the home interface hang on the home panel and disappear with
 * it, while the others sit directly on the canvas. The stick, skin dot, pause panel and resume
 * button start hidden. No click handlers are attached here.
 */
#include "content/screens/InGameScreen.h"

#include "content/popups/UiBuilder.h"
#include "content/screens/RaceHudPanel.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenStick.h"
#include "game/ingame/RaceWords.h"
#include "game/sdk/ShowOrHideNalvex.h"

namespace {

const engine::Color kPlate{0.10f, 0.12f, 0.22f, 0.72f};
const engine::Color kLabelOutline{0.05f, 0.06f, 0.12f, 1.0f};
const engine::Color kStart{0.22f, 0.78f, 0.38f, 1.0f};
const engine::Color kReward{0.98f, 0.62f, 0.16f, 1.0f};
const engine::Color kSkin{0.38f, 0.52f, 0.96f, 1.0f};
const engine::Color kDot{0.95f, 0.20f, 0.22f, 1.0f};
const engine::Color kNameBox{1.0f, 1.0f, 1.0f, 0.9f};
const engine::Color kNameText{0.12f, 0.12f, 0.18f, 1.0f};
const engine::Color kPlaceholder{0.45f, 0.45f, 0.52f, 1.0f};
const engine::Color kStickBase{1.0f, 1.0f, 1.0f, 0.22f};
const engine::Color kKnob{1.0f, 1.0f, 1.0f, 0.75f};

// Under the coin and key overlays (72 high, 16 from the top), centred.
constexpr glm::vec2 kStagePlatePosition{0, -112};
constexpr glm::vec2 kStagePlateSize{300, 92};
constexpr float kStageFontSize = 54;
constexpr glm::vec2 kNameBoxPosition{0, -222};
constexpr glm::vec2 kNameBoxSize{320, 64};
// Measured from the bottom edge to the centre: the start button spans 238 to 362 and the reward
// button 102 to 198, which leaves 40 units between them.
constexpr glm::vec2 kStartPosition{0, 300};
constexpr glm::vec2 kStartSize{380, 124};
constexpr glm::vec2 kRewardPosition{0, 150};
constexpr glm::vec2 kRewardSize{320, 96};
// Above the runners waiting at the start line, under the stage progress bar.
constexpr glm::vec2 kSkinPosition{80, 100};
constexpr glm::vec2 kSkinSize{124, 124};
// From the top left corner to the centre: with a size of 80 the gear starts 16 units from the left
// edge and 96 from the top.
constexpr glm::vec2 kConfigPosition{56, -136};
// Mirrors the skin button on the right edge: same height, same distance from its side.
constexpr glm::vec2 kRoadMapPosition{-80, 100};
constexpr glm::vec2 kConfigSize{80, 80};
// The stick rests a thumb's reach above the bottom edge.
constexpr glm::vec2 kStickPosition{0, 230};
constexpr float kStickBaseSize = 280;
constexpr float kKnobSize = 140;
constexpr float kStickRange = 90;

// Every character the screen's texts can show, so their first frame already has them.
constexpr const char* kScreenCharacters = "关卡 奖励 0123456789 开始 皮肤 继续 力量 + 设置 地图";
constexpr glm::vec2 kPauseTitlePosition{0, 160};
const engine::Color kPauseDim{0.0f, 0.0f, 0.0f, 0.45f};

// Ties an object to one point of its parent, where {0, 0} is the bottom left and {1, 1} the top
// right. Equal anchors keep the size fixed when the parent is resized, and the centred pivot makes
// the offset run to the object's centre. It replaces the {0, 0} position given at creation. The
// object must already have a RectTransform, since the pointer is not checked.
engine::RectTransform* Pin(engine::GameObject& object, glm::vec2 anchor, glm::vec2 offset) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition(offset);
  return rect;
}

// Returns the label rather than the plate, because the text is what the view changes.
engine::Text* BuildStageLabel(engine::GameObject& homePanel) {
  engine::Image* plate = UiBuilder::AddPanel(homePanel, InGameScreen::kStagePlateName, {0, 0}, kStagePlateSize, kPlate);
  plate->SetSprite(engine::Sprite::Named("UI/StagePanel"));
  plate->SetRaycastTarget(false);
  auto* rect = plate->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  // Pin is not used here because the pivot is the top edge, not the centre: the plate begins 112
  // below the canvas top, 24 under the overlays that end at 16 + 72 = 88.
  rect->SetPivot({0.5f, 1.0f});
  rect->SetAnchoredPosition(kStagePlatePosition);
  engine::Text* label = UiBuilder::AddLabel(*plate->gameObject(), InGameScreen::kStageLabelName, {0, 0},
                                            kStagePlateSize, kStageFontSize, engine::Colors::White);
  UiBuilder::Stretch(*label->gameObject());
  label->SetWrap(false);
  // With wrapping off, a long stage text has to shrink to stay on one line within the plate.
  label->SetBestFit(true);
  label->SetOutline(3, kLabelOutline);
  return label;
}

engine::InputField* BuildNameBox(engine::GameObject& homePanel) {
  engine::Image* box = UiBuilder::AddPanel(homePanel, InGameScreen::kNameBoxName, {0, 0}, kNameBoxSize, kNameBox);
  box->SetSprite(engine::Sprite::Named("UI/Panel"));
  Pin(*box->gameObject(), {0.5f, 1.0f}, kNameBoxPosition);
  auto* field = box->gameObject()->AddComponent<engine::InputField>();
  field->SetCharacterLimit(12);
  engine::Text* text = UiBuilder::AddLabel(*box->gameObject(), "Text", {0, 0}, kNameBoxSize, 32, kNameText);
  UiBuilder::Stretch(*text->gameObject());
  engine::Text* placeholder =
      UiBuilder::AddLabel(*box->gameObject(), "Placeholder", {0, 0}, kNameBoxSize, 32, kPlaceholder);
  UiBuilder::Stretch(*placeholder->gameObject());
  // Both labels fill the same box, so the field has to be told which one holds the typed text and
  // which the placeholder.
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  return field;
}

// Returns the button and passes its text back through `label`. The button's own caption is left
// empty because the text is a separate label, moved 28 to the right to make room for the icon.
engine::Button* BuildRewardItemButton(engine::GameObject& homePanel, engine::Text*& label) {
  engine::Button* button =
      UiBuilder::AddButton(homePanel, InGameScreen::kRewardItemButtonName, {0, 0}, kRewardSize, kReward, "");
  button->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Named("UI/Panel"));
  Pin(*button->gameObject(), {0.5f, 0.0f}, kRewardPosition);
  // The video mark on the left says what the button costs.
  engine::Image* video =
      UiBuilder::AddPanel(*button->gameObject(), "VideoIcon", {-112, 0}, {64, 64}, engine::Colors::White);
  video->SetSprite(engine::Sprite::Named("Icon/Video"));
  // Keeps the icon from catching presses meant for the button under it.
  video->SetRaycastTarget(false);
  label = UiBuilder::AddLabel(*button->gameObject(), InGameScreen::kRewardItemTextName, {28, 0}, {240, 80}, 38,
                              engine::Colors::White);
  label->SetOutline(2, kLabelOutline);
  return button;
}

// Returns the button and passes its notification dot back through `dot`, so that the view can
// switch the dot without searching for it.
engine::Button* BuildSkinButton(engine::GameObject& canvas, engine::GameObject*& dot) {
  engine::Button* button =
      UiBuilder::AddButton(canvas, InGameScreen::kSkinButtonName, {0, 0}, kSkinSize, kSkin, engine::TrText("Skins"));
  button->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Named("UI/Panel"));
  Pin(*button->gameObject(), {0.0f, 0.5f}, kSkinPosition);
  engine::Image* mark =
      UiBuilder::AddPanel(*button->gameObject(), InGameScreen::kSkinDotName, {52, 52}, {34, 34}, kDot);
  mark->SetSprite(engine::Sprite::Named("UI/Dot"));
  mark->SetRaycastTarget(false);
  dot = mark->gameObject();
  // Starts hidden; the view receives this object as its skin notification icon.
  dot->SetActive(false);
  return button;
}

engine::GameObject* BuildJoyStick(engine::GameObject& canvas) {
  engine::Image* base =
      UiBuilder::AddPanel(canvas, InGameScreen::kJoyStickName, {0, 0}, glm::vec2(kStickBaseSize), kStickBase);
  // A drawn disc, not a round picture: the base covers a large share of the screen.
  base->SetRounded(true);
  // The base takes no touches, so it does not compete with the knob, which carries the stick
  // component.
  base->SetRaycastTarget(false);
  Pin(*base->gameObject(), {0.5f, 0.0f}, kStickPosition);
  engine::Image* knob =
      UiBuilder::AddPanel(*base->gameObject(), InGameScreen::kKnobName, {0, 0}, glm::vec2(kKnobSize), kKnob);
  knob->SetSprite(engine::Sprite::Named("UI/Circle"));
  knob->gameObject()->AddComponent<engine::OnScreenStick>()->SetMovementRange(kStickRange);
  // Starts hidden. The base spans 90 to 370 above the bottom edge, the same area as the start and
  // reward buttons, so showing it with the home panel would put them on top of each other.
  base->gameObject()->SetActive(false);
  return base->gameObject();
}

// Dims the standing race under the resume button and says why it stands.
engine::GameObject* BuildPausePanel(engine::GameObject& canvas) {
  engine::Image* dim = UiBuilder::AddPanel(canvas, InGameScreen::kPausePanelName, {0, 0}, {0, 0}, kPauseDim);
  // Replaces the zero size with the whole canvas, so the dim covers any screen shape.
  UiBuilder::Stretch(*dim->gameObject());
  engine::Text* title = UiBuilder::AddLabel(*dim->gameObject(), "PauseTitle", kPauseTitlePosition, {400, 100}, 64,
                                            engine::Colors::White, RaceWords::Paused());
  title->SetOutline(3, kLabelOutline);
  // Starts hidden; InGameScene hands this panel to the pause view together with the resume button.
  dim->gameObject()->SetActive(false);
  return dim->gameObject();
}

}  // namespace

InGameScreen::Built InGameScreen::Build() {
  // Runs before any text is created, so the glyphs are requested ahead of their first use.
  engine::FontGlyphs::AddGlyphText(kScreenCharacters);
  Built screen;
  screen.canvas = engine::GameObject::Create(kCanvasName);
  screen.canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  screen.canvas->AddComponent<engine::CanvasScaler>();
  // The children's anchors are measured against this rect, so it is added before any of them.
  screen.canvas->AddComponent<engine::RectTransform>();
  // First, so everything else lies over it.
  screen.joyStick = BuildJoyStick(*screen.canvas);
  screen.raceHud = RaceHudPanel::Build(*screen.canvas);

  // Groups the stage label, name box, start, reward and map buttons, so one SetActive call on this
  // object shows or hides them together.
  screen.homePanel = screen.canvas->AddChild(kHomePanelName);
  UiBuilder::Stretch(*screen.homePanel);
  screen.homePanel->AddComponent<ShowOrHideNalvex>();
  screen.stageLabel = BuildStageLabel(*screen.homePanel);
  screen.nameBox = BuildNameBox(*screen.homePanel);
  screen.startButton =
      UiBuilder::AddButton(*screen.homePanel, kStartButtonName, {0, 0}, kStartSize, kStart, engine::TrText("Start"));
  screen.startButton->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Named("UI/Panel"));
  // CaptionOf may return null, so the larger font and the outline are applied only when there is a
  // caption.
  if (engine::Text* caption = UiBuilder::CaptionOf(*screen.startButton)) {
    caption->SetFontSize(56);
    caption->SetOutline(3, kLabelOutline);
  }
  Pin(*screen.startButton->gameObject(), {0.5f, 0.0f}, kStartPosition);
  screen.rewardItemButton = BuildRewardItemButton(*screen.homePanel, screen.rewardItemText);

  // Placed on the canvas, like the gear below, so hiding the home panel does not hide it; whoever
  // starts the race has to deal with these two separately.
  screen.skinButton = BuildSkinButton(*screen.canvas, screen.skinDot);
  screen.configButton =
      UiBuilder::AddButton(*screen.canvas, kConfigButtonName, {0, 0}, kConfigSize, engine::Colors::White, "");
  screen.configButton->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Named("Icon/Gear"));
  Pin(*screen.configButton->gameObject(), {0.0f, 1.0f}, kConfigPosition);
  // Unlike the skin button it mirrors, this one is a child of the home panel and goes away with
  // it.
  screen.roadMapButton =
      UiBuilder::AddButton(*screen.homePanel, kRoadMapButtonName, {0, 0}, kSkinSize, kSkin, engine::TrText("Map"));
  screen.roadMapButton->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Named("UI/Panel"));
  Pin(*screen.roadMapButton->gameObject(), {1.0f, 0.5f}, kRoadMapPosition);
  // Created before the resume button, so the dim lies under the button and does not darken it or
  // cover it.
  screen.pausePanel = BuildPausePanel(*screen.canvas);
  // Left unpinned at the position {0, 0}. Its top is at 62 and the pause title's box begins at 160
  // - 50 = 110, so 48 units stay free between them.
  screen.resumeButton =
      UiBuilder::AddButton(*screen.canvas, kResumeButtonName, {0, 0}, kStartSize, kStart, engine::TrText("Resume"));
  screen.resumeButton->gameObject()->SetActive(false);
  return screen;
}
