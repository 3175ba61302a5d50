/*
 * Turns a comma-separated lane list into one id per lane and makes sure exactly one lane is the
 * user's. The result is never empty, since even an empty string yields one entry.
 */
#include "game/ingame/StageLanes.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/platform/Log.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

int32_t StageLanes::ParseEntry(const std::string& entry) {
  const std::string text = Trimmed(entry);
  int32_t id = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, id);
  // The whole trimmed entry must be a number that fits: "2x", an empty entry or an overflow all
  // become 1.
  if (text.empty() || error != std::errc() || stop != end) return 1;
  return id;
}

std::vector<int32_t> StageLanes::Parse(const std::string& npcIds) {
  std::vector<int32_t> lanes;
  std::istringstream in(npcIds);
  for (std::string entry; std::getline(in, entry, ',');) lanes.push_back(ParseEntry(entry));
  // "1,0," has a third, empty entry.
  if (npcIds.empty() || npcIds.back() == ',') lanes.push_back(ParseEntry({}));

  const auto first = std::find(lanes.begin(), lanes.end(), UserId);
  if (first == lanes.end()) {
    // The lower middle for even counts: four lanes give index 1, logged as lane 2. The list has at
    // least one entry, so the subtraction cannot wrap.
    const size_t middle = (lanes.size() - 1) / 2;
    engine::Log::Warning("The lane list \"" + npcIds + "\" has no user's lane; lane " + std::to_string(middle + 1) +
                         " becomes the user's");
    lanes[middle] = UserId;
    return lanes;
  }
  bool repaired = false;
  // Starts after the first user's lane, so that one is kept and later duplicates are cleared.
  for (auto lane = first + 1; lane != lanes.end(); ++lane) {
    if (*lane != UserId) continue;
    *lane = NoNpcId;
    repaired = true;
  }
  if (repaired) {
    engine::Log::Warning("The lane list \"" + npcIds + "\" has more than one user's lane; the first one is the user's");
  }
  return lanes;
}
