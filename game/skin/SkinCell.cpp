/*
 * Fills one grid cell from a skin record. Init stores the skin and its callback first, because the
 * later steps read them back: the kind's setter picks the frame colour, then either wires the tap
 * to the callback or dresses the cell as locked. The mark on the worn skin or equipped item comes
 * last, since Reset has just cleared it.
 */
#include "game/skin/SkinCell.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Popup.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/popups/SpecialSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/services/WordService.h"
#include "game/util/ZorvUtil.h"

void SkinCell::Init(const SkinEntity& skin, std::function<void(const SkinEntity&)> onClick) {
  _skin = skin;
  _onClick = std::move(onClick);
  gameObject()->SetName(NameFor(skin.Name));
  if (_skinImage) {
    _skinImage->SetSprite(ZorvResource::LoadSprite(std::string(ResourcesData::SkinThumbPath) + "/" + skin.Name,
                                                   ZorvResource::LoadType::BuildIn));
  }
  // Pages refill the same cells, so the earlier skin's tap listener, question mark and selection
  // mark must go first; otherwise one tap would also run the old listener.
  Reset();
  const bool owned = Service::Skin()->IsPlayerUnlock(skin.Id);
  switch (skin.SkinType) {
    case SkinType::Special: SetSpecial(owned); break;
    case SkinType::Normal: SetNormal(owned); break;
    default: SetItem(owned); break;
  }
  const PlayerService& player = *Service::Player();
  // Items are compared with the equipped item's id and the other kinds with the worn skin's id, as
  // the player holds the two separately.
  const bool chosen = skin.Id == (skin.SkinType == SkinType::Item ? player.PlayerItemId() : player.PlayerSkinId());
  if (_selectImage && chosen) _selectImage->SetActive(true);
}

void SkinCell::Reset() {
  if (_skinBtn) {
    _skinBtn->SetInteractable(true);
    _skinBtn->onClick.RemoveAllListeners();
  }
  if (_skinImage) _skinImage->SetColor(engine::Colors::White);
  if (_thumbTile) _thumbTile->SetColor(_ownedTileColor);
  if (_outLine) _outLine->SetColor(engine::Colors::White);
  if (_selectImage) _selectImage->SetActive(false);
  if (_quetion) _quetion->SetActive(false);
}

void SkinCell::SetNormal(bool owned) {
  SetFrameColor("normal_skin_thumb_outline_color_code");
  if (owned) {
    ChooseOnTap();
    return;
  }
  if (_skinBtn) _skinBtn->SetInteractable(false);
  ShowLocked();
}

void SkinCell::SetSpecial(bool owned) {
  SetFrameColor("special_skin_thumb_outline_color_code");
  if (owned) {
    ChooseOnTap();
    return;
  }
  ShowLocked();
  // The button stays interactable from Reset, unlike in the other two kinds, so a locked special
  // skin still takes a tap.
  if (_skinBtn) _skinBtn->onClick.AddListener([this] { OpenSpecialSkinPopup(); });
}

void SkinCell::SetItem(bool owned) {
  SetFrameColor("item_thumb_outline_color_code");
  if (owned) {
    ChooseOnTap();
    return;
  }
  if (_skinBtn) _skinBtn->SetInteractable(false);
  ShowLocked();
  if (_quetion) _quetion->SetActive(true);
}

void SkinCell::ChooseOnTap() {
  if (_skinBtn)
    _skinBtn->onClick.AddListener([this] {
      // The skin is read at the moment of the tap, from the cell's own copy.
      if (_onClick) _onClick(_skin);
    });
}

// The skin's own model as a silhouette: what it is shows, not how it looks.
void SkinCell::ShowLocked() {
  if (_thumbTile) _thumbTile->SetColor(_lockedTileColor);
  if (!_skinImage) return;
  // A silhouette has the same file name as the skin's thumbnail, in another folder.
  _skinImage->SetSprite(ZorvResource::LoadSprite(std::string(ResourcesData::SkinSilhouettePath) + "/" + _skin.Name,
                                                 ZorvResource::LoadType::BuildIn));
  _skinImage->SetColor(engine::Colors::White);
}

void SkinCell::SetFrameColor(const char* colorWord) {
  if (!_outLine) return;
  // The colour code is stored as a word under this key, so the word service has to be asked for
  // it.
  _outLine->SetColor(ZorvUtil::GetColorFromCode(Service::Word()->GetWord(colorWord)));
}

void SkinCell::OpenSpecialSkinPopup() {
  ZorvPopupManager* popups = ZorvPopupManager::Instance();
  if (!popups) return;
  auto* popup = popups->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup);
  if (!popup) return;
  popup->Init(_skin, _onClick);
  popup->Show();
}
