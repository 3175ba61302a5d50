#pragma once

namespace engine {
class GameObject;
}

// The deadly objects of the later fields, all tagged "Death" on their trigger. `side` is -1 for
// the left edge of the course and +1 for the right.
class FieldHazards {
 public:
  // Where the outer strips begin: nothing deadly reaches further in than this, with a runner's
  // radius to spare.
  static constexpr float kInnerEdge = 7.2f;

  // A dark pit along an edge from z0 to z1; the deadly part starts a little inside its rim, so a
  // runner dies once it has clearly stepped in.
  static void Pit(engine::GameObject& field, float side, float z0, float z1);
  // A hammer hanging from a post over an edge, swinging in and out across the strip.
  static void SwingingHammer(engine::GameObject& field, float side, float z);
  // A log rolling in from the kerb over the strip and back.
  static void RollingLog(engine::GameObject& field, float side, float z);
};
