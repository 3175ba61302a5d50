#pragma once

#include <array>
#include <map>
#include <string>

#include "game/sdk/ADResult.h"

namespace Nalvex {

// What the device side tells about an advertisement that ended, as named strings.
class ADParam {
 public:
  // The keys of the '#'-separated answer, in the order their values come.
  static constexpr std::array<const char*, 6> kKeys = {"positionName", "result",    "ecpm",
                                                       "sid",          "agentName", "openType"};

  ADParam() = default;
  explicit ADParam(std::map<std::string, std::string> values);
  // Pairs the '#'-separated pieces with kKeys in order; pieces past the sixth are ignored and
  // missing trailing ones stay missing.
  static ADParam FromAnswer(const std::string& text);

  // "" for a missing key.
  std::string GetValue(const std::string& key) const;
  // Failed for an empty result, Success for "true" and Failed for "false" (any case, spaces
  // around allowed). Any other text is Failed too, with a warning: a reward is paid only on a
  // clear success.
  ADResult GetResult() const;
  std::string GetPositionName() const { return GetValue("positionName"); }
  std::string GetEcpm() const { return GetValue("ecpm"); }
  std::string GetSid() const { return GetValue("sid"); }
  std::string GetAgentName() const { return GetValue("agentName"); }
  std::string GetOpenType() const { return GetValue("openType"); }

  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace Nalvex
