#pragma once

namespace engine {
class GameObject;
}
class BreakWallGimmick;
class PushWallGimmick;
class SwimGimmick;
class TricycleGimmick;
class VegetableGimmick;
class WeightGimmick;

// The parts that make each gimmick kind, built on a gimmick's root (lane centre, start at z = 0)
// after its common frame, and handed to the kind's gimmick component so it paints them in its
// owner's colour.
class GimmickParts {
 public:
  static void Pool(engine::GameObject& root, SwimGimmick& gimmick, float length);
  static void Tricycle(engine::GameObject& root, TricycleGimmick& gimmick);
  static void PushWall(engine::GameObject& root, PushWallGimmick& gimmick);
  static void BreakWall(engine::GameObject& root, BreakWallGimmick& gimmick);
  static void Vegetable(engine::GameObject& root, VegetableGimmick& gimmick);
  static void Weight(engine::GameObject& root, WeightGimmick& gimmick);
};
