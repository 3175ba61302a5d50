/*
 * Assembles the widget and object trees of the race-time dialogs, the wheel and a single wheel
 * sector in code, and files each builder as a prefab under a resource path. A builder adds the
 * game component to the root, creates the children and stores pointers to them in the component's
 * fields, so looks are decided here and behaviour in the component classes. Registering and
 * loading share one path helper, which keeps both sides on the same key. Register has to run
 * before a dialog is instantiated or the wheel is built, as both look prefabs up by path.
 */
#include "content/popups/ChallengeTemplates.h"

#include <memory>
#include <string>

#include "content/popups/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/MaxPowerPopup.h"
#include "game/popups/Roulette.h"
#include "game/popups/RouletteCell.h"

namespace {

using engine::Color;

// Components are red, green, blue and alpha from 0 to 1. Only kPlate and kDim are translucent: 28%
// of the scene shows through the hint plate and 40% through the dialog's backdrop.
const Color kPlate{0.1f, 0.1f, 0.14f, 0.72f};
const Color kStart{0.96f, 0.52f, 0.12f, 1.0f};
const Color kReward{0.2f, 0.7f, 0.35f, 1.0f};
const Color kRefuse{0.5f, 0.5f, 0.56f, 1.0f};
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Color kWindow{0.98f, 0.96f, 0.9f, 1.0f};
const Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const Color kRim{0.25f, 0.18f, 0.14f, 1.0f};
const Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
const Color kPost{0.55f, 0.5f, 0.45f, 1.0f};
const Color kJackpotMedal{0.55f, 0.08f, 0.12f, 1.0f};

// Registration and lookup both have to build their paths here; a key that differs in one character
// finds no prefab.
std::string PathOf(const char* folder, const char* name) {
  return ZorvResource::FullPath(std::string(folder) + "/" + name);
}

// `path` is the lookup key, while `name` is only handed to the prefab itself. The builder is moved
// into the prefab, which keeps it from then on.
void RegisterAt(const std::string& path, const char* name, engine::Prefab::Builder builder) {
  engine::Resources::Register<engine::Prefab>(path, std::make_shared<engine::Prefab>(name, std::move(builder)));
}

// Pictures are decoration, so they are taken out of hit testing. Otherwise an icon lying on a
// button would catch the taps meant for the button.
engine::Image* AddPicture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 position, glm::vec2 size, Color color = engine::Colors::White) {
  engine::Image* image = UiBuilder::AddPanel(parent, name, position, size, color);
  image->SetSprite(engine::Sprite::Named(sprite));
  image->SetRaycastTarget(false);
  return image;
}

// An ordinary button with a video icon 44 units in from its left edge and the caption moved aside
// for it. At a width of 360 the icon is centred at -136 and ends at -109; the caption is 270 wide
// around 28 and starts at -107, so the two just clear each other.
engine::Button* AddVideoButton(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                               Color color, engine::LocalText caption) {
  engine::Button* button = UiBuilder::AddButton(parent, name, position, size, color, std::move(caption));
  AddPicture(*button->gameObject(), "VideoIcon", "Icon/Video", {-size.x * 0.5f + 44.0f, 0}, {54, 44});
  // The caption may be missing, hence the check. With both anchors on the button's centre, the
  // position is an offset from there and the size is absolute instead of following the button's
  // edges.
  if (engine::Text* label = UiBuilder::CaptionOf(*button)) {
    UiBuilder::Place(*label->gameObject(), {28, 0}, {size.x - 90.0f, size.y})->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  return button;
}

void BuildChallengePopup(engine::GameObject& root) {
  UiBuilder::Stretch(root);
  auto* popup = root.AddComponent<ChallengePopup>();
  engine::Image* plate = UiBuilder::AddPanel(root, "HintPlate", {0, -250}, {560, 64}, kPlate);
  // The plate only backs the hint text and must not catch taps meant for what lies beneath it.
  plate->SetRaycastTarget(false);
  UiBuilder::AddLabel(*plate->gameObject(), "Hint", {0, 0}, {540, 64}, 30, engine::Colors::White,
                      engine::TrText(ChallengeTemplates::kChallengeHint));
  popup->StartBtn = UiBuilder::AddButton(root, "StartBtn", {0, -380}, {320, 120}, kStart,
                                         engine::TrText(ChallengeTemplates::kStartCaption));
  if (engine::Text* caption = UiBuilder::CaptionOf(*popup->StartBtn)) caption->SetFontSize(48);
  popup->RewardBtn = AddVideoButton(root, "RewardBtn", {0, -380}, {360, 110}, kReward,
                                    engine::TrText(ChallengeTemplates::kRewardCaption));
  // This button is centred on the same spot as StartBtn, so it begins hidden. Whoever shows it has
  // to hide StartBtn, or the two overlap.
  popup->RewardBtn->gameObject()->SetActive(false);
  popup->CloseBtn = UiBuilder::AddButton(root, "CloseBtn", {0, -495}, {240, 72}, kRefuse,
                                         engine::TrText(ChallengeTemplates::kChallengeCloseCaption));
  popup->CloseBtn->gameObject()->SetActive(false);
  // The in-game screen shows it when the challenge starts.
  root.SetActive(false);
}

// The component sits on the root and everything visible sits under Panel. Both begin inactive, so
// the dialog appears only once the root and the panel have both been switched on.
void BuildMaxPowerPopup(engine::GameObject& root) {
  UiBuilder::Stretch(root);
  auto* popup = root.AddComponent<MaxPowerPopup>();
  engine::GameObject* panel = root.AddChild("Panel");
  UiBuilder::Stretch(*panel);
  // The dimmed background takes every tap: the race behind stands still.
  UiBuilder::Stretch(*UiBuilder::AddPanel(*panel, "BgPanel", {0, 0}, {0, 0}, kDim)->gameObject());
  // The children below are placed from the window's centre, not the screen's. The window reaches
  // 280 down from there, and NoBtn, centred at -220 and 60 high, ends at -250, which leaves a
  // margin of 30.
  engine::GameObject& window = *UiBuilder::AddPanel(*panel, "Window", {0, 40}, {560, 560}, kWindow)->gameObject();
  UiBuilder::AddLabel(window, "Title", {0, 220}, {500, 70}, 44, kInk,
                      engine::TrText(ChallengeTemplates::kMaxPowerTitle));
  AddPicture(window, "PowerIcon", "Icon/Power", {0, 85}, {170, 170});
  UiBuilder::AddLabel(window, "Description", {0, -36}, {500, 56}, 28, kInk,
                      engine::TrText(ChallengeTemplates::kMaxPowerText));
  popup->_yesBtn = AddVideoButton(window, "YesBtn", {0, -128}, {340, 96}, kReward,
                                  engine::TrText(ChallengeTemplates::kMaxPowerYesCaption));
  popup->_noBtn = UiBuilder::AddButton(window, "NoBtn", {0, -220}, {220, 60}, kRefuse,
                                       engine::TrText(ChallengeTemplates::kMaxPowerNoCaption));
  // Begins hidden, so the offer cannot be refused through this button until something activates
  // it.
  popup->_noBtn->gameObject()->SetActive(false);
  popup->panel = panel;
  panel->SetActive(false);
  root.SetActive(false);
}

// The slice and the content are separate children, so the content can be turned without turning
// the slice. Both fill the parent, which makes the centre of the cell the centre of the wheel.
void BuildRouletteCell(engine::GameObject& root) {
  UiBuilder::Stretch(root);
  auto* cell = root.AddComponent<RouletteCell>();
  engine::Image* slice = AddPicture(root, "Bg", "UI/Circle", {0, 0}, {0, 0});
  UiBuilder::Stretch(*slice->gameObject());
  // The sprite is a whole disc, and the radial fill cuts the sector out of it, running clockwise
  // from the origin. A fill amount of 1/6, for example, leaves a slice of 60 degrees. The amount
  // is not set here because it depends on the number of sectors.
  slice->SetType(engine::Image::Type::Filled);
  slice->SetFillMethod(engine::UiFillMethod::Radial360);
  slice->SetFillOrigin(engine::UiFillOrigin::Start);
  slice->SetFillClockwise(true);
  cell->_bg = slice;

  engine::GameObject* content = root.AddChild("Cell");
  UiBuilder::Stretch(*content);
  cell->_cell = content->transform();
  engine::GameObject* slot = content->AddChild("Slot");
  // The slot sits 0.33 * 340 = 112.2 above the centre, inside the wheel's radius of 170. Turning
  // the parent "Cell" about its centre therefore carries the slot round the wheel at that
  // distance.
  UiBuilder::Place(*slot, {0, ChallengeTemplates::kWheelSize * 0.33f}, {100, 100});
  // Both icons occupy the same place above the count, so at most one should be active. They start
  // hidden, and the cell's content decides which one appears.
  cell->_powerIcon = AddPicture(*slot, "PowerIcon", "Icon/Power", {0, 22}, {46, 46});
  cell->_skullIcon = AddPicture(*slot, "SkullIcon", "Icon/Skull", {0, 22}, {46, 46});
  cell->_powerIcon->gameObject()->SetActive(false);
  cell->_skullIcon->gameObject()->SetActive(false);
  cell->_itemCountText = UiBuilder::AddLabel(*slot, "ItemCount", {0, -22}, {100, 40}, 30, engine::Colors::White);
  // The jackpot's crown on a dark medal, so it stands out on any sector colour.
  engine::Image* jackpot = AddPicture(*slot, "JackPot", "UI/Circle", {0, 0}, {92, 92}, kJackpotMedal);
  AddPicture(*jackpot->gameObject(), "Crown", "Icon/Jackpot", {0, 16}, {58, 50});
  // The caption shrinks to the medal's width ("Jackpot" is wider than "大奖").
  engine::Text* caption = UiBuilder::AddLabel(*jackpot->gameObject(), "Text", {0, -24}, {84, 34}, 26, kGold,
                                              engine::TrText(ChallengeTemplates::kJackpotCaption));
  caption->SetBestFit(true);
  jackpot->gameObject()->SetActive(false);
  // The field takes the medal's object, not its image: switching it shows or hides the disc, crown
  // and caption together.
  cell->_jackPotIcon = jackpot->gameObject();
}

// Rim, hub, pointer and prize text are siblings of RoulettePanel, so turning the panel moves the
// sectors alone and the pointer stays where it is.
void BuildRoulette(engine::GameObject& root) {
  auto* roulette = root.AddComponent<Roulette>();
  // Looked up while the wheel is being built, so the cell prefab must be registered by then.
  // Register adds it before the roulette.
  roulette->_cell = engine::Resources::Load<engine::Prefab>(
      PathOf(ResourcesData::ChallengePath, ChallengeTemplates::kRouletteCellName));

  engine::GameObject* post = root.AddChild("Post");
  post->transform()->SetLocalPosition({0.0f, 1.4f, 0.0f});
  post->transform()->SetLocalScale({0.18f, 2.8f, 0.18f});
  post->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder,
                                           std::make_shared<engine::Material>("RoulettePost", kPost));
  // An empty marker in the world, 3.6 above the root. The board is laid out in canvas units
  // instead, so Roulette receives both the marker and the board's rect.
  engine::GameObject* anchor = root.AddChild("WheelAnchor");
  anchor->transform()->SetLocalPosition({0.0f, 3.6f, 0.0f});
  roulette->_anchor = anchor->transform();

  engine::GameObject* canvas = root.AddChild("RouletteCanvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(ChallengeTemplates::kRouletteSortingOrder);
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* board = canvas->AddChild("Board");
  auto* boardRect = UiBuilder::Place(*board, {0, 0}, {420, 440});
  // Anchored to the canvas's lower left corner, so the board's position is counted from that
  // corner and not from the middle.
  boardRect->SetAnchors({0, 0}, {0, 0});
  roulette->_board = boardRect;

  const float wheel = ChallengeTemplates::kWheelSize;
  // A full disc 370 across behind a wheel of 340, which leaves a ring 15 wide. It has to be added
  // before the panel, or it would cover the sectors.
  AddPicture(*board, "Rim", "UI/Circle", {0, 0}, {wheel + 30, wheel + 30}, kRim);
  engine::GameObject* panel = board->AddChild("RoulettePanel");
  UiBuilder::Place(*panel, {0, 0}, {wheel, wheel});
  roulette->_roulettePanel = panel->transform();
  engine::GameObject* cells = panel->AddChild("Cells");
  UiBuilder::Stretch(*cells);
  roulette->_transform = cells->transform();
  AddPicture(*board, "Hub", "UI/Circle", {0, 0}, {64, 64}, kRim);
  // Centred at 170 + 8 = 178 and 80 high, the pointer spans 138 to 218: it overlaps the wheel's
  // edge by 32 and stays within the board's half height of 220. The half turn flips the sprite
  // upside down in place.
  engine::Image* pointer = AddPicture(*board, "Pointer", "Icon/Pointer", {0, wheel * 0.5f + 8.0f}, {56, 80});
  pointer->transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  // Added last so that it lies over the hub and sectors; the outline in the rim's colour sets the
  // gold off from whatever sector is behind it.
  engine::Text* prize = UiBuilder::AddLabel(*board, "PrizeText", {0, 0}, {220, 110}, 84, kGold);
  prize->SetOutline(5, kRim);
  prize->gameObject()->SetActive(false);
  roulette->_prizeText = prize;
}

}  // namespace

void ChallengeTemplates::Register() {
  RegisterAt(PathOf(ResourcesData::PopupPath, kChallengePopupName), kChallengePopupName, BuildChallengePopup);
  RegisterAt(PathOf(ResourcesData::PopupPath, kMaxPowerPopupName), kMaxPowerPopupName, BuildMaxPowerPopup);
  RegisterAt(PathOf(ResourcesData::ChallengePath, kRouletteCellName), kRouletteCellName, BuildRouletteCell);
  RegisterAt(PathOf(ResourcesData::ChallengePath, kRouletteName), kRouletteName, BuildRoulette);
}

namespace {

// Makes a new copy on each call and returns null when the prefab is not registered, so callers
// have to check the result.
engine::GameObject* InstantiateFrom(const char* name, engine::Transform* parent) {
  const auto prefab = engine::Resources::Load<engine::Prefab>(PathOf(ResourcesData::PopupPath, name));
  if (!prefab) return nullptr;
  return engine::Object::Instantiate(*prefab, parent);
}

}  // namespace

engine::GameObject* ChallengeTemplates::InstantiateChallengePopup(engine::Transform* parent) {
  return InstantiateFrom(kChallengePopupName, parent);
}

engine::GameObject* ChallengeTemplates::InstantiateMaxPowerPopup(engine::Transform* parent) {
  return InstantiateFrom(kMaxPowerPopupName, parent);
}
