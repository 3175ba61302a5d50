#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "tests/game/race/RaceTestCourse.h"

namespace {

// A rival collects a row of items at a rate of one half, then runs into the user: who falls, and
// where the dropped items land, depend on the draws. Every physics step is written down.
std::vector<std::string> RunRace(uint32_t seed) {
  RaceTestCourse course;
  engine::Random::InitState(seed);
  NPCEntity record = RaceTestCourse::Rival();
  record.GetItemRate = 0.5f;
  auto* rival = course.MakeRival(2, {0, 0, 0}, record);
  auto* user = course.MakeUser({0, 0, 12});
  user->Model->SetItemCount(3);
  for (int i = 0; i < 12; ++i) RaceTestCourse::LayItem(2, {0, 0.5f, 1.0f + 0.8f * i});
  rival->Model->SetDirection({0, 1});
  rival->Model->SetMove(true);
  user->Model->SetMove(true);
  std::vector<std::string> trace;
  for (int step = 0; step < 150; ++step) {
    course.FixedSteps(1);
    std::ostringstream line;
    for (CharacterPresenter* presenter : std::initializer_list<CharacterPresenter*>{rival, user}) {
      const glm::vec3 at = presenter->transform()->position();
      line << presenter->Model->ItemCount() << " " << static_cast<int>(presenter->Model->CurrentState.Value()) << " "
           << at.x << " " << at.y << " " << at.z << " | ";
      for (const auto& dropped : presenter->Model->DropItems) {
        if (!dropped || !dropped->activeSelf()) continue;
        const glm::vec3 p = dropped->transform()->position();
        line << p.x << "," << p.y << "," << p.z << " ";
      }
    }
    trace.push_back(line.str());
  }
  return trace;
}

TEST(RaceRepeatabilityTest, ASeededRaceRepeatsStepForStep) {
  const std::vector<std::string> first = RunRace(42);
  const std::vector<std::string> second = RunRace(42);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "step " << i;
  EXPECT_NE(first.front(), first.back()) << "the race went somewhere";
}

}  // namespace
