/*
 * Keeps the manual clock switch and its offset as two separate keys of the default save file,
 * going through SaveFile on each call and holding no copy here.
 */
#include "game/util/ManualClock.h"

#include "engine/platform/SaveFile.h"

namespace {

constexpr const char* kManualDateTimeTag = "isManualDateTime";
constexpr const char* kManualDiffTimeTag = "manualDiffTime";

const std::filesystem::path& ManualClockFile() {
  static const std::filesystem::path file{engine::SaveFile::kDefaultFileName};
  return file;
}

}  // namespace

bool ManualClock::IsOn() { return engine::SaveFile::GetBool(ManualClockFile(), kManualDateTimeTag, false); }

// Returned whether or not the switch is on, so IsOn has to be asked separately.
std::int64_t ManualClock::Offset() { return engine::SaveFile::GetInt64(ManualClockFile(), kManualDiffTimeTag, 0); }

void ManualClock::SetOn(bool isOn) { engine::SaveFile::SetBool(ManualClockFile(), kManualDateTimeTag, isOn); }

void ManualClock::SetOffset(std::int64_t seconds) {
  engine::SaveFile::SetInt64(ManualClockFile(), kManualDiffTimeTag, seconds);
}
