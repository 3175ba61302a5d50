#include "game/ingame/RaceWords.h"

namespace {

constexpr const char* kShortagePrefix = "还差 ";
constexpr const char* kShortageSuffix = " 个";
constexpr const char* kNeedPrefix = "需要 ";
constexpr const char* kRivalFirstSuffix = " 先到达了终点";
constexpr const char* kFellIntoPit = "掉进了坑里";
constexpr const char* kHitByHammer = "被锤子砸倒了";
constexpr const char* kHitByLog = "被滚木撞倒了";
constexpr const char* kOut = "出局了";

}  // namespace

std::string RaceWords::Shortage(int32_t missing) {
  return kShortagePrefix + std::to_string(missing) + kShortageSuffix;
}

std::string RaceWords::Need(int32_t items) { return kNeedPrefix + std::to_string(items); }

std::string RaceWords::RivalFirst(const std::string& rivalName) { return rivalName + kRivalFirstSuffix; }

std::string RaceWords::Fell(const std::string& deadlyObjectName) {
  if (deadlyObjectName == "Pit") return kFellIntoPit;
  if (deadlyObjectName == "Head") return kHitByHammer;
  if (deadlyObjectName == "Log") return kHitByLog;
  return kOut;
}

std::string RaceWords::Characters() {
  return std::string(kGoalFlag) + kUserMarker + kShortagePrefix + kShortageSuffix + kNeedPrefix + kRivalFirstSuffix + kFellIntoPit +
         kHitByHammer + kHitByLog + kOut + "0123456789";
}
