/*
 * Combines the skin master with the player's owned rows to answer what can be shown, given or
 * worn. The selection narrows in steps: type and version unlock first, then removal of owned
 * skins, and the reward picks draw from what is left. Giving a skin adds an owned row and equips
 * it through the player service. The next reward is picked once and held in memory, so it can be
 * read repeatedly without a new draw.
 */
#include "game/services/SkinService.h"

#include <algorithm>

#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/util/LinqExt.h"
#include "game/util/ZorvUtil.h"

void SkinService::CreatePlayerSkin(int32_t skinId) {
  if (IsPlayerUnlock(skinId)) return;
  auto& list = GD::M()->PlayerSkinList;
  PlayerSkinEntity owned;
  owned.Id = list.CreateIndex();
  owned.SkinId = skinId;
  list.Add(owned);
  GD::M()->SavePlayerSkinData();
}

void SkinService::GiveAndWear(const SkinEntity& skin) {
  GD::M()->SaveAsOne([this, &skin] {
    // An owned skin returns early from this call, but the lines below still run, so giving it
    // again simply puts it on.
    CreatePlayerSkin(skin.Id);
    if (skin.SkinType == SkinType::Item) {
      Service::Player()->SetPlayerItemId(skin.Id);
    } else {
      Service::Player()->SetPlayerSkinId(skin.Id);
    }
  });
}

void SkinService::DeleteAllPlayerSkin() {
  GD::M()->SaveAsOne([] {
    Service::Player()->SetPlayerSkinId(1);
    Service::Player()->ClearPlayerNormalSkinParamCount();
    GD::M()->PlayerSkinList.Clear();
    GD::M()->ClearPlayerData();
  });
}

int32_t SkinService::GetPlayerSkinListCount() const { return static_cast<int32_t>(GD::M()->PlayerSkinList.Count()); }

bool SkinService::IsPlayerUnlock(int32_t id) const {
  return GD::M()->PlayerSkinList.GetElement([id](const PlayerSkinEntity& owned) { return owned.SkinId == id; }) !=
         nullptr;
}

std::vector<SkinEntity> SkinService::GetSkinTypeList(SkinType type) const {
  auto skins = GetVersionUnlockSkinList(type);
  std::stable_sort(skins.begin(), skins.end(),
                   [](const SkinEntity& a, const SkinEntity& b) { return a.SortOrder < b.SortOrder; });
  return skins;
}

std::vector<SkinEntity> SkinService::GetVersionUnlockSkinList(SkinType type) const {
  std::vector<SkinEntity> skins;
  for (const auto& skin : GD::M()->SkinList) {
    if (skin.SkinType == type && ZorvUtil::IsUnlock(skin)) skins.push_back(skin);
  }
  return skins;
}

std::vector<SkinEntity> SkinService::OnOffer(SkinType type) const {
  auto skins = GetVersionUnlockSkinList(type);
  // The list is a copy of the master rows, so erasing owned skins here leaves the master list
  // untouched.
  std::erase_if(skins, [this](const SkinEntity& skin) { return IsPlayerUnlock(skin.Id); });
  return skins;
}

std::optional<SkinEntity> SkinService::GetGachaSkin(SkinType type) const {
  const auto offer = OnOffer(type);
  // Only exactly 1 selects the purely random draw; any other value, including the 0 of a missing
  // keyword, follows the release order.
  if (Service::Param()->GetParam("is_random_release_skin_gacha") == 1.0f) {
    return LinqExt::RandomAtOrNone(offer);
  }
  const auto perSkin = static_cast<int32_t>(Service::Param()->GetParam("show_normal_skin_popup_by_gift_param"));
  // Whole division counts the filled gauge steps: a gauge of 12 at 5 per skin gives 2, so release
  // order 3 is wanted. A step size of 0 would divide by zero, so it counts as none filled and asks
  // for order 1.
  const int32_t filled = perSkin == 0 ? 0 : Service::Player()->PlayerNormalSkinParamCount() / perSkin;
  const int32_t releaseOrder = filled + 1;
  if (offer.empty()) return std::nullopt;

  // Dereferencing the largest element needs a non-empty offer, which the return above guarantees.
  const auto top = std::max_element(offer.begin(), offer.end(), [](const SkinEntity& a, const SkinEntity& b) {
                     return a.ReleaseOrder < b.ReleaseOrder;
                   })->ReleaseOrder;
  const auto exact = std::find_if(offer.begin(), offer.end(),
                                  [releaseOrder](const SkinEntity& skin) { return skin.ReleaseOrder == releaseOrder; });
  // The random pick is drawn every time, so the generator advances the same way either way.
  const auto any = LinqExt::RandomAtOrNone(offer);
  // With orders 2 and 5 on offer, a wanted 5 returns that skin, while 3 or 6 falls back to the
  // random pick. If several skins share the wanted order, the first in table order is given.
  if (releaseOrder <= top && exact != offer.end()) return *exact;
  return any;
}

// Searches the whole master by id, so skins that are owned or not yet unlocked for this version
// are found too.
std::optional<SkinEntity> SkinService::GetSkinEntity(int32_t skinId) const {
  const auto& skins = GD::M()->SkinList;
  const auto found =
      std::find_if(skins.begin(), skins.end(), [skinId](const SkinEntity& skin) { return skin.Id == skinId; });
  if (found == skins.end()) return std::nullopt;
  return *found;
}

std::optional<SkinEntity> SkinService::GetLockSkinData() const {
  return LinqExt::RandomAtOrNone(OnOffer(SkinType::Normal));
}

// Makes a random pick and drops it; a later GetLockSkinData draws again and may return another
// skin.
bool SkinService::IsLockSkinData() const { return GetLockSkinData().has_value(); }

std::optional<SkinEntity> SkinService::GetLockSkinGacha() const {
  if (auto normal = GetLockSkinData()) return normal;
  return LinqExt::RandomAtOrNone(OnOffer(SkinType::Item));
}

// The stored pick stays as it is until the next call, even if that skin becomes owned meanwhile.
// With nothing on offer, it becomes empty.
void SkinService::SetNextRewardSkin() { _nextRewardSkin = GetGachaSkin(SkinType::Normal); }
