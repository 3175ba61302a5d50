// A rival's lane is shut to the user in front of its gimmick, and the screen says so: the edge of
// the blocker is drawn across the lane, and running into it bursts, squashes the runner and
// holds it there. Played on a booted game with the gamepad stick, drawn under Xvfb.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGamePresenter.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/view/CharacterView.h"
#include "render/PixelImage.h"
#include "tests/render/support/BootedGameShot.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class RivalLaneEdgeScreenshotTest : public BootedGameShot {};

TEST_F(RivalLaneEdgeScreenshotTest, TheShutLanesEdgeIsDrawnAndRunningIntoItBumps) {
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  UseScreen({kWidth, kHeight});
  ASSERT_TRUE(game.Click("StartBtn"));
  // Over into the left rival's lane, then straight ahead into its edge.
  engine::Input::FeedGamepadConnected(true);
  engine::Input::FeedGamepadStick({-0.8f, 1.0f});
  game.StepSeconds(1.0);
  engine::Input::FeedGamepadStick({0.0f, 1.0f});
  game.StepSeconds(3.0);

  const auto* presenter = engine::Object::FindObjectOfType<InGamePresenter>();
  ASSERT_NE(presenter, nullptr);
  const CharacterPresenter* user = presenter->Model()->Player.get();
  ASSERT_NE(user, nullptr);
  const float stoppedZ = user->transform()->position().z;
  game.StepSeconds(0.5);
  EXPECT_NEAR(user->transform()->position().z, stoppedZ, 0.05f)
      << "the shut lane holds the user at x " << user->transform()->position().x;

  // The edge in front of the user: the nearest rival lane's edge ahead of it.
  const engine::GameObject* edge = nullptr;
  for (const engine::GameObject* candidate : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (candidate->name().find("RivalLaneEdge") == std::string::npos) continue;
    const glm::vec3 at = candidate->transform()->position();
    const bool acrossUser =
        std::abs(at.x - user->transform()->position().x) < candidate->transform()->localScale().x / 2 + 0.5f;
    if (acrossUser && at.z > stoppedZ && (!edge || at.z < edge->transform()->position().z)) edge = candidate;
  }
  ASSERT_NE(edge, nullptr) << "an edge across the lane the user ran into";
  EXPECT_GT(edge->transform()->position().z, stoppedZ);
  EXPECT_LT(edge->transform()->position().z - stoppedZ, 1.5f);

  // The bump: its burst where the user touched the edge, and the body squashed or recovering.
  CharacterView* view = user->View();
  ASSERT_NE(view, nullptr);
  const engine::GameObject* burst = view->bumpBurst();
  ASSERT_NE(burst, nullptr) << "running into the edge played no bump";
  EXPECT_NEAR(burst->transform()->position().z, edge->transform()->position().z, 1.0f);

  engine::Input::FeedGamepadStick({0.0f, 0.0f});
  game.StepSeconds(0.7);
  engine::Input::FeedGamepadStick({0.0f, 1.0f});
  game.Step(3);  // the next bump, a few frames in: the body is squashed
  EXPECT_LT(view->skin()->transform()->localScale().y, view->skin()->transform()->localScale().x) << "squashed";

  const render::PixelImage shot = DrawFrames(game.runtime(), {kWidth, kHeight}, "rival_lane_edge.png");
  engine::Input::FeedGamepadStick({0.0f, 0.0f});
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // The edge's striped bar is drawn where the camera sees it: red and white across the lane.
  const glm::vec3 bar = camera->WorldToScreenPoint(edge->transform()->position() + glm::vec3(0, 0.9f, 0));
  const int row = kHeight - static_cast<int>(bar.y);
  const float half =
      std::abs(camera->WorldToScreenPoint(edge->transform()->position() + glm::vec3(1, 0.9f, 0)).x - bar.x) *
      edge->transform()->localScale().x / 2;
  int red = 0, white = 0;
  for (int y = row - 6; y <= row + 6; ++y) {
    for (int x = static_cast<int>(bar.x - half); x < static_cast<int>(bar.x + half); ++x) {
      if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) continue;
      const glm::vec4 p = shot.Get(x, y);
      red += p.r > 0.7f && p.g < 0.35f && p.b < 0.35f ? 1 : 0;
      white += p.r > 0.85f && p.g > 0.85f && p.b > 0.85f ? 1 : 0;
    }
  }
  EXPECT_GT(red, 20) << "red stripes of the edge at row " << row;
  EXPECT_GT(white, 20) << "white stripes of the edge at row " << row;
}

}  // namespace
