#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/SkinType.h"
#include "game/data/entity/SkinEntity.h"

// Which skins exist, which the player owns, and which normal skin the skin gauge gives next.
// A skin is on offer for a type when it is of that type, unlocked for the app's version and
// not owned.
// Owned by the game manager; reached through Service::Skin() at the point of use.
class SkinService {
 public:
  // Makes the skin owned; an owned skin adds no second row and saves nothing.
  void CreatePlayerSkin(int32_t skinId);
  // Makes the skin owned and puts it on (an item skin on the items carried, any other on the
  // body), both in one transaction.
  void GiveAndWear(const SkinEntity& skin);
  // Test switch: back to skin 1, the gauge at 1, and no owned skins at all.
  void DeleteAllPlayerSkin();
  // Owned rows, the placeholder row of a new database included.
  int32_t GetPlayerSkinListCount() const;
  bool IsPlayerUnlock(int32_t id) const;

  // Unlocked skins of the type, owned or not, by sort order (ties keep table order).
  std::vector<SkinEntity> GetSkinTypeList(SkinType type) const;
  // Unlocked skins of the type in table order.
  std::vector<SkinEntity> GetVersionUnlockSkinList(SkinType type) const;
  // The next skin to give of that type, or none when none is on offer.
  std::optional<SkinEntity> GetGachaSkin(SkinType type) const;
  std::optional<SkinEntity> GetSkinEntity(int32_t skinId) const;
  // A random normal skin on offer, or none.
  std::optional<SkinEntity> GetLockSkinData() const;
  bool IsLockSkinData() const;
  // A random normal skin on offer; with none left a random item skin on offer; else none.
  std::optional<SkinEntity> GetLockSkinGacha() const;

  std::optional<SkinEntity> GetRewardSkin() const { return _nextRewardSkin; }
  void SetNextRewardSkin();

 private:
  std::vector<SkinEntity> OnOffer(SkinType type) const;

  std::optional<SkinEntity> _nextRewardSkin;
};
