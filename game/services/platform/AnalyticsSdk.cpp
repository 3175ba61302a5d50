/*
 * Holds the process's one analytics SDK in a function-local static, built on first use, which
 * Current dereferences and Install replaces, so the slot is never null.
 */
#include "game/services/platform/AnalyticsSdk.h"

#include <utility>

#include "game/services/platform/MemoryAnalyticsSdk.h"

namespace {
std::shared_ptr<IAnalyticsSdk>& Slot() {
  static std::shared_ptr<IAnalyticsSdk> sdk = std::make_shared<MemoryAnalyticsSdk>();
  return sdk;
}
}  // namespace

IAnalyticsSdk& AnalyticsSdk::Current() { return *Slot(); }

void AnalyticsSdk::Install(std::shared_ptr<IAnalyticsSdk> sdk) {
  Slot() = sdk ? std::move(sdk) : std::make_shared<MemoryAnalyticsSdk>();
}
