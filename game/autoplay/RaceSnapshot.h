#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/race/GimmickType.h"

// The race as the bot sees it in one frame, flattened onto the ground: x is world X, y is world Z
// (the course runs along +y). What an attentive player reads off the screen, nothing more.
struct RaceSnapshot {
  // A rival that can knock the user's character down: its place, how it moves, its power.
  struct Runner {
    glm::vec2 at{0.0f};
    glm::vec2 velocity{0.0f};
    int32_t items = 0;
  };
  // Where something deadly is now, as a box on the ground.
  struct Area {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
  };
  // The user's own gimmick after the field it is on.
  struct Gimmick {
    GimmickType kind = GimmickType::Collect;
    float laneX = 0.0f;
    float startZ = 0.0f;
    float endZ = 0.0f;
    // Items to carry in, so that the gimmick is got through in one go.
    int32_t need = 1;
    // Whether it can be walked through without items (only slower).
    bool passableEmpty = true;
  };

  glm::vec2 at{0.0f};
  GimmickType state = GimmickType::Collect;
  int32_t items = 0;
  int32_t maxItems = 0;
  // None once the last gimmick is behind: the goal is ahead.
  std::optional<Gimmick> gimmick;
  // The user's items that can be picked up now (its field items and any lying drop items).
  std::vector<glm::vec2> pickups;
  // The user's items of this field that are away and will come back.
  std::vector<glm::vec2> returning;
  std::vector<Area> deadly;
  // Only rivals that can collide now (not fallen, not at the goal).
  std::vector<Runner> rivals;
};
