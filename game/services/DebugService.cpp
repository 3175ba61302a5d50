#include "game/services/DebugService.h"

#include "engine/platform/SaveFile.h"

namespace {

constexpr const char* kManualDateTimeTag = "isManualDateTime";
constexpr const char* kManualDiffTimeTag = "manualDiffTime";

const std::filesystem::path& DebugSaveFile() {
  static const std::filesystem::path file{engine::SaveFile::kDefaultFileName};
  return file;
}

}  // namespace

bool DebugService::IsManualDateTime() {
  return engine::SaveFile::GetBool(DebugSaveFile(), kManualDateTimeTag, false);
}

std::int64_t DebugService::GetManualDiffTime() {
  return engine::SaveFile::GetInt64(DebugSaveFile(), kManualDiffTimeTag, 0);
}

void DebugService::SetManualDateTime(bool isManual) {
  engine::SaveFile::SetBool(DebugSaveFile(), kManualDateTimeTag, isManual);
}

void DebugService::SetManualDiffTime(std::int64_t seconds) {
  engine::SaveFile::SetInt64(DebugSaveFile(), kManualDiffTimeTag, seconds);
}
