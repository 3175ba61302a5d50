/*
 * Builds the loading canvas in a bare runtime, stops game time and samples the glow's centre over
 * 180 steps, to check that it keeps sweeping the bar without leaving it.
 */
#include "content/screens/LoadingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

namespace {

float GlowCentreX() {
  return engine::GameObject::Find("LoadingCanvas/LoadingBar/Glow")
      ->GetComponent<engine::RectTransform>()
      ->screenCenter()
      .x;
}

// The bar's glow keeps running inside the bar while the game clock stands still, so a long
// start-up never looks frozen.
TEST(LoadingCanvasTest, TheGlowRunsBackAndForthInsideTheBarOnRealTime) {
  LogCapture log;
  engine::Runtime runtime;
  LoadingCanvas::Create();
  runtime.Step(1 / 60.0);
  EXPECT_EQ(engine::GameObject::Find("LoadingCanvas/Title")->GetComponent<engine::Text>()->text(), "Plimbo Yard");
  const engine::UiRect bar =
      engine::GameObject::Find("LoadingCanvas/LoadingBar")->GetComponent<engine::RectTransform>()->screenBounds();

  // At scale 0 game time stands still while each Step still passes 1/60 s of real time. The scale
  // goes back to 1 right after the loop, so that it does not stay at zero past the measurement.
  engine::Time::SetTimeScale(0.0f);
  float least = GlowCentreX(), most = least;
  std::set<int> turns;
  float previous = least, direction = 0;
  for (int frame = 0; frame < 180; ++frame) {
    runtime.Step(1 / 60.0);
    const float x = GlowCentreX();
    least = std::min(least, x);
    most = std::max(most, x);
    const float step = x - previous;
    // Moves of 0.001 or less are ignored, so rounding noise cannot pass for a turn. Since
    // direction starts at 0, the first real move is not a turn either: steps of +4, +4, -4 record
    // one frame.
    if (std::abs(step) > 1e-3f) {
      if (direction != 0 && (step > 0) != (direction > 0)) turns.insert(frame);
      direction = step;
    }
    previous = x;
  }
  engine::Time::SetTimeScale(1.0f);
  EXPECT_GT(most - least, bar.width() * 0.5f) << "the glow crosses most of the bar";
  EXPECT_GE(least, bar.min.x);
  EXPECT_LE(most, bar.max.x);
  EXPECT_GE(turns.size(), 2u) << "it turns at both ends and goes on";
}

}  // namespace
