#include "game/ingame/StageLanes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

constexpr int32_t kUser = StageLanes::UserId;
constexpr int32_t kRandom = StageLanes::NoNpcId;

TEST(StageLanesTest, EachEntryIsALaneWithExactlyOneUser) {
  struct Case {
    std::string list;
    std::vector<int32_t> lanes;
    bool repaired;
  };
  const std::vector<Case> cases = {
      {"3,0,5", {3, kUser, 5}, false},
      {"1,0,1", {1, kUser, 1}, false},
      {" 2, 0 ,4", {2, kUser, 4}, false},
      // Not a number: NPC row 1.
      {"x,0,7b", {1, kUser, 1}, false},
      {"1,0,", {1, kUser, 1}, false},
      // No user: the middle lane (the left of two middle lanes) becomes the user's.
      {"1,2,3", {1, kUser, 3}, true},
      {"1,2,3,4", {1, kUser, 3, 4}, true},
      {"", {kUser}, true},
      // Several users: the first stays, the others race as random rivals.
      {"0,0,1,0", {kUser, kRandom, 1, kRandom}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    LogCapture log;
    EXPECT_EQ(StageLanes::Parse(c.list), c.lanes);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning) > 0, c.repaired);
  }
}

}  // namespace
