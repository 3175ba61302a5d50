/*
 * Shows one kind of skin at a time: its colours, underline, pages and buy button. ShowTab does all
 * of this, and is reached both from a tap on a tab and from the Update methods, so choosing or
 * buying a skin also moves the view to that skin's tab. Init must come first, because every page
 * is given the action it stores.
 */
#include "game/skin/SkinView.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Service.h"
#include "game/services/ParameterService.h"
#include "game/services/SkinService.h"
#include "game/services/WordService.h"
#include "game/util/LinqExt.h"
#include "game/util/ZorvUtil.h"

namespace {

// The colour words of one kind of skin.
struct KindColors {
  const char* tab;
  const char* text;
};

KindColors ColorsOf(SkinType kind) {
  switch (kind) {
    case SkinType::Special: return {"special_skin_tab_color_code", "special_skin_text_color_code"};
    case SkinType::Item: return {"item_tab_color_code", "item_text_color_code"};
    default: return {"normal_skin_tab_color_code", "normal_skin_text_color_code"};
  }
}

engine::Color WordColor(const char* word) { return ZorvUtil::GetColorFromCode(Service::Word()->GetWord(word)); }

void SetCaption(engine::Button* button, const std::string& caption) {
  if (!button) return;
  if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->SetText(caption);
}

}  // namespace

std::string SkinView::PriceCaption(float price) { return engine::Numbers::FormatFloat(price); }

void SkinView::Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> changeSkinAction) {
  // Stored before the first ShowTab below, which copies it into each page it builds.
  _changeSkinAction = std::move(changeSkinAction);
  // The scene opens on the normal tab whatever kind is worn; a worn special skin is not in that
  // list, so its first page shows.
  UpdateNormalSkinView(skin);
  // Each tab shows the skin the scene opened with, whatever was chosen since.
  const auto initTab = [this, skin](const engine::Ref<SkinTabButton>& tab, SkinType kind) {
    if (!tab) return;
    const KindColors colors = ColorsOf(kind);
    tab->Init([this, skin, kind] { ShowTab(kind, skin); }, WordColor(colors.tab), WordColor(colors.text));
  };
  initTab(_normalTabBtn, SkinType::Normal);
  initTab(_specialTabBtn, SkinType::Special);
  initTab(_itemTabBtn, SkinType::Item);
  ShowGachaBtn();
  // The same parameter the presenter charges for a normal skin, so the caption and the payment
  // share one source.
  SetCaption(UnlockSkinBtn.get(), PriceCaption(Service::Param()->GetParam("get_skin_coin")));
  SetCaption(UnlockItemBtn.get(), PriceCaption(Service::Param()->GetParam("get_item_coin")));
}

void SkinView::UpdateNormalSkinView(const SkinEntity& skin) { ShowTab(SkinType::Normal, skin); }
void SkinView::UpdateSpecialSkinView(const SkinEntity& skin) { ShowTab(SkinType::Special, skin); }
void SkinView::UpdateItemView(const SkinEntity& skin) { ShowTab(SkinType::Item, skin); }

// Rebuilds the whole tab on every call, so the cells' owned and worn looks are read afresh after
// each change.
void SkinView::ShowTab(SkinType kind, const SkinEntity& skin) {
  _shownKind = kind;
  if (_scrollPanel) _scrollPanel->SetColor(WordColor(ColorsOf(kind).tab));
  ShowUnderline(kind);

  const std::vector<SkinEntity> list = Service::Skin()->GetSkinTypeList(kind);
  std::vector<SkinData> pages;
  // Chunks keeps the list's order, which the page index worked out below relies on.
  for (std::vector<SkinEntity>& page : LinqExt::Chunks(list, kSkinsPerPage))
    pages.emplace_back(std::move(page), _changeSkinAction);
  if (_scrollView) _scrollView->UpdateData(pages);

  if (kind == SkinType::Normal) {
    SetShown(UnlockItemBtn, false);
    SetShown(UnlockSkinBtn, true);
    // Has the last word on the button just shown: it hides it again when no normal skin is left to
    // draw.
    ShowGachaBtn();
  } else if (kind == SkinType::Item) {
    SetShown(UnlockItemBtn, true);
    SetShown(UnlockSkinBtn, false);
    ShowItemGachaBtn();
  } else {
    // The item button keeps the state it had.
    SetShown(UnlockSkinBtn, false);
  }

  const auto found =
      std::find_if(list.begin(), list.end(), [&skin](const SkinEntity& each) { return each.Id == skin.Id; });
  const int index = found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
  // A skin not in the list gives -1, which selects the first page.
  if (_scrollView) _scrollView->SelectCell(std::max(index / kSkinsPerPage, 0));
}

void SkinView::ShowUnderline(SkinType kind) {
  if (_normalUnderOutLine) _normalUnderOutLine->SetActive(kind == SkinType::Normal);
  if (_specialUnderOutLine) _specialUnderOutLine->SetActive(kind == SkinType::Special);
  if (_itemUnderOutLine) _itemUnderOutLine->SetActive(kind == SkinType::Item);
}

// The drawn skin is dropped; only whether there is one left matters here. The presenter makes its
// own draw when the player buys.
void SkinView::ShowGachaBtn() { SetShown(UnlockSkinBtn, Service::Skin()->GetGachaSkin(SkinType::Normal).has_value()); }

void SkinView::ShowItemGachaBtn() {
  SetShown(UnlockItemBtn, Service::Skin()->GetGachaSkin(SkinType::Item).has_value());
}

// The note stays up until HidePaySkinText is called; the presenter does that from a timer.
void SkinView::ShowPaySkinText() {
  if (_nonPaySkinText) _nonPaySkinText->SetActive(true);
}

void SkinView::HidePaySkinText() {
  if (_nonPaySkinText) _nonPaySkinText->SetActive(false);
}

void SkinView::SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
