/*
 * Reads and writes the debug switches directly in two stores, the save file and the player
 * preferences, without keeping a copy here.
 */
#include "game/services/DebugService.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveFile.h"

namespace {

constexpr const char* kManualDateTimeTag = "isManualDateTime";
constexpr const char* kManualDiffTimeTag = "manualDiffTime";
constexpr const char* kRemoveAdKey = "IsDebugRemoveAdMode";

// Built on first use and then shared, so the readers and writers of the manual clock address the
// same file.
const std::filesystem::path& DebugSaveFile() {
  static const std::filesystem::path file{engine::SaveFile::kDefaultFileName};
  return file;
}

}  // namespace

bool DebugService::IsManualDateTime() {
  return engine::SaveFile::GetBool(DebugSaveFile(), kManualDateTimeTag, false);
}

// The offset is returned whether or not the manual clock is on; callers must check
// IsManualDateTime themselves.
std::int64_t DebugService::GetManualDiffTime() {
  return engine::SaveFile::GetInt64(DebugSaveFile(), kManualDiffTimeTag, 0);
}

void DebugService::SetManualDateTime(bool isManual) {
  engine::SaveFile::SetBool(DebugSaveFile(), kManualDateTimeTag, isManual);
}

void DebugService::SetManualDiffTime(std::int64_t seconds) {
  engine::SaveFile::SetInt64(DebugSaveFile(), kManualDiffTimeTag, seconds);
}

// Only a stored 1 turns the mode on; another value, such as 2, counts as off.
bool DebugService::IsDebugRemoveAdMode() { return engine::PlayerPrefs::GetInt(kRemoveAdKey, 0) == 1; }

void DebugService::SetDebugRemoveAdMode(bool remove) {
  engine::PlayerPrefs::SetInt(kRemoveAdKey, remove ? 1 : 0);
  engine::PlayerPrefs::Save();
}
