/*
 * Assembles the skin scene's canvas and fills in the fields of the SkinView on it. Build adds the
 * view to its root object first, then creates the back button, the tabs, the grid and the buy
 * buttons, storing each in the view as it goes. BuildGrid splits its result: the panel goes
 * straight into the view, while the scroller, the page and dot prefabs and the dots' row go to the
 * SkinScrollView it returns. No pages or dots are created here; the grid gets just the prefabs for
 * them.
 */
#include "content/skin/SkinScreen.h"

#include <string>

#include "content/popups/UiBuilder.h"
#include "content/skin/SkinPageTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scroller.h"
#include "game/skin/SkinScrollView.h"
#include "game/skin/SkinTabButton.h"
#include "game/skin/SkinView.h"

namespace {

const engine::Color kPlate{0.10f, 0.12f, 0.22f, 0.75f};
const engine::Color kBuyGreen{0.22f, 0.68f, 0.36f, 1.0f};
const engine::Color kBuyOrange{0.95f, 0.55f, 0.18f, 1.0f};
const engine::Color kUnderline{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kNoteInk{1.0f, 0.35f, 0.3f, 1.0f};
const engine::Color kNoteOutline{0.15f, 0.05f, 0.05f, 1.0f};

// The lower half of the 640 x 1136 screen, from the top down.
constexpr float kTabY = 40;
// Tabs stand 206 apart and are 196 wide, which leaves a gap of 10.
constexpr glm::vec2 kTabSize{196, 76};
constexpr float kTabSpacing = 206;
// Positions are centres: the panel spans -222 + 220 = -2 down to -442, and the dots, 22 high
// around -466, start at -455, just below it.
constexpr glm::vec2 kPanelPosition{0, -222};
constexpr glm::vec2 kPanelSize{600, 440};
constexpr float kDotsY = -466;
constexpr glm::vec2 kBuyPosition{0, -528};
constexpr glm::vec2 kBuySize{300, 84};
constexpr glm::vec2 kNotePosition{0, -420};

void PinToTopLeft(engine::RectTransform& rect, glm::vec2 offset) {
  // Anchors and pivot share the corner, so the offset runs from the parent's top left corner to
  // the rectangle's own: {16, -16} is 16 in and 16 down.
  rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetAnchoredPosition(offset);
}

SkinTabButton* BuildTab(engine::GameObject& root, const char* name, float x, const char* caption,
                        engine::Ref<engine::GameObject>& underline) {
  engine::Button* button =
      UiBuilder::AddButton(root, name, {x, kTabY}, kTabSize, engine::Colors::White, engine::TrText(caption));
  auto* tab = button->gameObject()->AddComponent<SkinTabButton>();
  tab->_btn = button;
  tab->_mainColor = button->GetComponent<engine::Image>();
  tab->_text = UiBuilder::CaptionOf(*button);
  tab->_text->SetOutline(2, kPlate);
  engine::Image* line = UiBuilder::AddPanel(*button->gameObject(), "Underline", {0, -kTabSize.y / 2 - 8},
                                            {kTabSize.x - 24, 8}, kUnderline);
  line->SetRaycastTarget(false);
  // Goes out through the parameter because the view, not the tab, holds the underline.
  underline = line->gameObject();
  return tab;
}

engine::Button* BuildBuyButton(engine::GameObject& root, const char* name, const engine::Color& color) {
  engine::Button* button = UiBuilder::AddButton(root, name, kBuyPosition, kBuySize, color, "");
  engine::Text* caption = UiBuilder::CaptionOf(*button);
  // Makes room for the coin: the caption's box runs from 28 - 100 = -72 to 128, right of the
  // coin's centre at -92.
  UiBuilder::Place(*caption->gameObject(), {28, 0}, {200, kBuySize.y});
  // With both anchors in one point the size above is absolute and does not grow with the button.
  caption->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  caption->SetFontSize(40);
  caption->SetOutline(2, kPlate);
  engine::Image* coin =
      UiBuilder::AddPanel(*button->gameObject(), "CoinIcon", {-92, 0}, {56, 56}, engine::Colors::White);
  coin->SetSprite(engine::Sprite::Named("Icon/Coin"));
  coin->SetRaycastTarget(false);
  return button;
}

SkinScrollView* BuildGrid(engine::GameObject& root, SkinView& view) {
  engine::Image* panel = UiBuilder::AddPanel(root, "ScrollPanel", kPanelPosition, kPanelSize, engine::Colors::White);
  panel->SetSprite(engine::Sprite::Named("UI/RoundPanel"));
  view._scrollPanel = panel;

  engine::GameObject* scroll = panel->gameObject()->AddChild("SkinScroll");
  UiBuilder::Stretch(*scroll);
  scroll->AddComponent<engine::Image>()->SetColor(engine::Colors::Clear);  // takes the drags between cells
  auto* list = scroll->AddComponent<engine::ScrollRect>();
  list->SetHorizontal(true);
  list->SetVertical(false);
  auto* scroller = scroll->AddComponent<engine::Scroller>();
  // ScrollRect supplies the names of the viewport and the content, so they must not be renamed
  // here alone.
  engine::GameObject* viewport = scroll->AddChild(engine::ScrollRect::ViewportName);
  UiBuilder::Stretch(*viewport);
  // Clips the pages to the panel, so neighbours slide out of sight at its edges.
  viewport->AddComponent<engine::RectMask2D>();
  engine::GameObject* content = viewport->AddChild(engine::ScrollRect::ContentName);
  UiBuilder::Stretch(*content);

  auto* grid = panel->gameObject()->AddComponent<SkinScrollView>();
  grid->scroller = scroller;
  grid->_pageTemplate = SkinPageTemplates::Page();
  grid->skinIndex = SkinPageTemplates::Dot();

  // A child of the root, outside the masked viewport, or the dots would be clipped away.
  engine::GameObject* dots = root.AddChild("PageDots");
  UiBuilder::Place(*dots, {0, kDotsY}, {kPanelSize.x, SkinPageTemplates::kDotSize.y});
  auto* row = dots->AddComponent<engine::GridLayoutGroup>();
  row->SetCellSize(SkinPageTemplates::kDotSize);
  row->SetSpacing({SkinPageTemplates::kDotSpacing, 0});
  grid->_pageGroup = dots->transform();
  return grid;
}

}  // namespace

SkinView* SkinScreen::Build() {
  engine::GameObject* canvas = engine::GameObject::Create(kCanvasName);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::RectTransform>();

  engine::GameObject* root = canvas->AddChild("SkinViewRoot");
  UiBuilder::Stretch(*root);
  auto* view = root->AddComponent<SkinView>();

  engine::Button* back = UiBuilder::AddButton(*canvas, "BackBtn", {0, 0}, {168, 72}, kPlate, engine::TrText(kBackText));
  PinToTopLeft(*back->GetComponent<engine::RectTransform>(), {16, -16});
  view->BackBtn = back;

  view->_normalTabBtn = BuildTab(*root, "NormalTabBtn", -kTabSpacing, kNormalTabText, view->_normalUnderOutLine);
  view->_specialTabBtn = BuildTab(*root, "SpecialTabBtn", 0, kSpecialTabText, view->_specialUnderOutLine);
  view->_itemTabBtn = BuildTab(*root, "ItemTabBtn", kTabSpacing, kItemTabText, view->_itemUnderOutLine);
  view->_scrollView = BuildGrid(*root, *view);
  view->UnlockSkinBtn = BuildBuyButton(*root, "UnlockSkinBtn", kBuyGreen);
  // Shares its place with UnlockSkinBtn, so at most one of the two should be active at a time.
  view->UnlockItemBtn = BuildBuyButton(*root, "UnlockItemBtn", kBuyOrange);

  engine::Text* note =
      UiBuilder::AddLabel(*root, "NonPaySkinText", kNotePosition, {500, 64}, 40, kNoteInk, engine::TrText(kNonPayText));
  note->SetOutline(3, kNoteOutline);
  note->gameObject()->SetActive(false);
  view->_nonPaySkinText = note->gameObject();

  // The buy captions start empty and get their text later, so the digits are announced to the font
  // here, along with the question mark of the cells.
  engine::FontGlyphs::AddGlyphText("0123456789?");
  return view;
}
