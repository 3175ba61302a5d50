/*
 * Tests the list that stands between a loaded table and the code that changes it. Three things are
 * followed: the highest id, which outlives the elements; the mark that is set when the list is
 * enumerated; and deletion, which hides an element from the live list but keeps it in AllCache.
 */
#include "game/data/EntityCollectionObserver.h"

#include <gtest/gtest.h>

#include "game/data/entity/PlayerSkinEntity.h"
#include "support/LogCapture.h"

namespace {

PlayerSkinEntity Skin(int32_t id, int32_t skinId) {
  PlayerSkinEntity skin;
  skin.Id = id;
  skin.SkinId = skinId;
  return skin;
}

// Loaded as the data manager loads a table: the highest id seen, then the live list.
EntityCollectionObserver<PlayerSkinEntity> Loaded(const std::vector<PlayerSkinEntity>& rows) {
  EntityCollectionObserver<PlayerSkinEntity> observer;
  // Rows with ids 1, 2 and 5 leave 5 as the highest, so the gap at 3 and 4 is not filled later.
  for (const auto& row : rows) observer.SetCurrentMaxIndex(std::max(observer.CurrentMaxIndex(), row.Index()));
  observer.SetCache(rows);
  return observer;
}

}  // namespace

TEST(EntityCollectionObserver, IdsContinueAfterEveryIdSeenOrHandedOut) {
  auto observer = Loaded({Skin(1, 10), Skin(2, 11), Skin(5, 12)});
  EXPECT_EQ(observer.CreateIndex(), 6);
  // Asking for an id does not use it up: this call gets 6 again, and only adding the element moves
  // the next id to 7.
  observer.Add(Skin(observer.CreateIndex(), 13));
  EXPECT_EQ(observer.CreateIndex(), 7);
  observer.Clear();
  // Clearing the list does not set the ids back, so the new element gets 7 and not 1.
  observer.Add(Skin(observer.CreateIndex(), 14));
  EXPECT_EQ(observer.Value().back().Id, 7);
}

TEST(EntityCollectionObserver, CountingDoesNotMarkButEnumeratingDoes) {
  auto observer = Loaded({Skin(1, 10)});
  EXPECT_EQ(observer.Count(), 1u);
  (void)observer.AllCache();
  EXPECT_FALSE(observer.AccessedAfterSave());
  int found = 0;
  for (const auto& skin : observer) found += skin.SkinId == 10 ? 1 : 0;
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(observer.AccessedAfterSave());
  observer.ResetAccess();
  EXPECT_FALSE(observer.AccessedAfterSave());
}

TEST(EntityCollectionObserver, DeletionIsLogicalAndReplaceNeedsAMatch) {
  LogCapture log;
  auto observer = Loaded({Skin(1, 10), Skin(2, 11), Skin(3, 12)});
  observer.Delete([](const PlayerSkinEntity& s) { return s.SkinId == 11; });
  EXPECT_EQ(observer.Count(), 2u);
  EXPECT_EQ(observer.AllCache().size(), 3u);
  // Skin 11 was the middle row, yet it comes last here: AllCache lists the live elements before
  // the deleted ones.
  EXPECT_TRUE(observer.AllCache().back().LogicallyDeleted());
  EXPECT_EQ(observer.GetElement([](const PlayerSkinEntity& s) { return s.SkinId == 11; }), nullptr);

  observer.Replace([](const PlayerSkinEntity& s) { return s.SkinId == 99; }, Skin(9, 99));
  EXPECT_TRUE(log.Contains("No such element in PlayerSkinEntity"));
  EXPECT_EQ(observer.Count(), 2u);
  observer.Replace([](const PlayerSkinEntity& s) { return s.SkinId == 12; }, Skin(3, 20));
  // The live list is now skins 10 and 12, so index 1 is the element that was replaced, in its old
  // place.
  EXPECT_EQ(observer.Value()[1].SkinId, 20);

  observer.DeleteFirstElement();
  observer.DeleteFirstElement();
  observer.DeleteFirstElement();  // nothing left: nothing happens
  EXPECT_EQ(observer.Count(), 0u);
  EXPECT_EQ(observer.AllCache().size(), 3u);
}
