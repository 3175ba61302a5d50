/*
 * Splits the device's answer into named strings and reads the result word from them. FromAnswer
 * fills the map, and the getters look values up without changing it.
 */
#include "game/sdk/ADParam.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/platform/Log.h"

namespace Nalvex {

namespace {
std::string TrimmedLower(const std::string& text) {
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
  // The backward search stops at begin, so text made only of spaces yields an empty string.
  auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), isSpace).base();
  std::string out(begin, end);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}
}  // namespace

ADParam::ADParam(std::map<std::string, std::string> values) : values_(std::move(values)) {}

ADParam ADParam::FromAnswer(const std::string& text) {
  std::map<std::string, std::string> values;
  size_t begin = 0;
  for (const char* key : kKeys) {
    const size_t end = text.find('#', begin);
    // For "a#true" this stores positionName "a" and result "true", then the loop ends and the
    // other four keys stay absent.
    values[key] = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return ADParam(std::move(values));
}

std::string ADParam::GetValue(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string() : found->second;
}

ADResult ADParam::GetResult() const {
  const std::string result = GetValue("result");
  if (result.empty()) return ADResult::Failed;
  const std::string word = TrimmedLower(result);
  if (word == "true") return ADResult::Success;
  // A result of spaces only passes the empty check above but trims to nothing, so it is warned
  // about here.
  if (word != "false") engine::Log::Warning("ADParam: unreadable result '" + result + "' counts as a failure");
  return ADResult::Failed;
}

}  // namespace Nalvex
