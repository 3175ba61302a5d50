#include "game/services/DebugService.h"

namespace {

bool gIsManualDateTime = false;
std::int64_t gManualDiffTime = 0;

}  // namespace

bool DebugService::IsManualDateTime() { return gIsManualDateTime; }
std::int64_t DebugService::GetManualDiffTime() { return gManualDiffTime; }
void DebugService::SetManualDateTime(bool isManual) { gIsManualDateTime = isManual; }
void DebugService::SetManualDiffTime(std::int64_t seconds) { gManualDiffTime = seconds; }
