/*
 * Passes the clock switches straight to ManualClock and keeps the advertisement switch in
 * PlayerPrefs, holding no copy of its own, so each read reflects the stored value.
 */
#include "game/services/DebugService.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/util/ManualClock.h"

namespace {

constexpr const char* kRemoveAdKey = "IsDebugRemoveAdMode";

}  // namespace

// The manual clock belongs to the game clock; the debug menu only switches it.
bool DebugService::IsManualDateTime() { return ManualClock::IsOn(); }

std::int64_t DebugService::GetManualDiffTime() { return ManualClock::Offset(); }

void DebugService::SetManualDateTime(bool isManual) { ManualClock::SetOn(isManual); }

void DebugService::SetManualDiffTime(std::int64_t seconds) { ManualClock::SetOffset(seconds); }

// An absent key reads as 0, so advertisements stay on until the switch is set.
bool DebugService::IsDebugRemoveAdMode() { return engine::PlayerPrefs::GetInt(kRemoveAdKey, 0) == 1; }

void DebugService::SetDebugRemoveAdMode(bool remove) {
  engine::PlayerPrefs::SetInt(kRemoveAdKey, remove ? 1 : 0);
  engine::PlayerPrefs::Save();
}
