/*
 * Keeps the chest's whole state in the player record: each step that changes it edits the record
 * in place and then saves it, and a call that does not apply returns before both.
 */
#include "game/services/TreasureChest.h"

#include "game/core/GD.h"
#include "game/data/ZorvDataManagerModel.h"

namespace {

::PlayerEntity& Record() { return GD::M()->PlayerEntity.Value(); }

void Save() { GD::M()->SavePlayerEntity(); }

}  // namespace

bool TreasureChest::IsOpen() { return Record().ChestOpen; }

bool TreasureChest::CanOpen() { return !IsOpen() && Record().Key >= kKeysToOpen; }

int32_t TreasureChest::KeysLeft() { return IsOpen() ? Record().ChestKeys : 0; }

int32_t TreasureChest::RefillsUsed() { return IsOpen() ? Record().ChestRefills : 0; }

void TreasureChest::Open() {
  auto& record = Record();
  record.Key = 0;
  record.ChestOpen = true;
  record.ChestKeys = kKeysToOpen;
  record.ChestRefills = 0;
  Save();
}

// The last key finishes the chest only when the refills are used up; otherwise it stays open at 0
// keys, waiting for Refill or Close. One chest thus gives at most 3 + 2 * 3 = 9 boxes.
void TreasureChest::UseKey() {
  auto& record = Record();
  if (!record.ChestOpen || record.ChestKeys <= 0) return;
  record.ChestKeys -= 1;
  if (record.ChestKeys == 0 && record.ChestRefills >= kMaxRefills) record.ChestOpen = false;
  Save();
}

void TreasureChest::Refill() {
  auto& record = Record();
  if (!record.ChestOpen || record.ChestRefills >= kMaxRefills) return;
  record.ChestKeys += kKeysPerRefill;
  record.ChestRefills += 1;
  Save();
}

void TreasureChest::Close() {
  auto& record = Record();
  if (!record.ChestOpen) return;
  record.ChestOpen = false;
  record.ChestKeys = 0;
  Save();
}
