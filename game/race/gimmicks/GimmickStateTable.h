#pragma once

#include <memory>
#include <span>

#include "game/race/GimmickType.h"
#include "game/race/gimmicks/CharacterStateSetup.h"

class IAnimatorState;
class IMoveState;
class ITransitionState;

// Whether other characters, items and gimmicks can reach a character in this kind.
enum class ColliderProfile {
  Reachable,
  // Knocked down: nothing hits it and it picks nothing up until it gets up.
  OutOfReach,
};

// One kind's row: how the character builds its three states, and its collider profile.
struct GimmickStateRow {
  GimmickType kind;
  IAnimatorState* (*addAnimatorState)(const CharacterStateSetup& setup);
  IMoveState* (*addMoveState)(const CharacterStateSetup& setup);
  std::unique_ptr<ITransitionState> (*makeTransitionState)(const CharacterStateSetup& setup);
  ColliderProfile collider;
};

// The one table of character states, a row per gimmick kind (WallLifting has none). A character
// builds its states row by row in this order: every animator state, then every move state, then
// every transition state (see CharacterPresenter).
class GimmickStateTable {
 public:
  static std::span<const GimmickStateRow> Rows();
  // The kind's row, or null for a kind without states.
  static const GimmickStateRow* Find(GimmickType kind);
};
