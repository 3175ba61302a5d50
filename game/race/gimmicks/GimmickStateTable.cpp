/*
 * Maps each gimmick kind to the functions that build a character's three states for it. Row turns
 * three state classes into plain function pointers, so the table is a compile-time constant and
 * creates nothing until a caller invokes a pointer with a CharacterStateSetup. Animator and move
 * states become components on the character's object and come back as raw pointers, while a
 * transition state comes back as a unique_ptr that the caller owns.
 */
#include "game/race/gimmicks/GimmickStateTable.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/race/gimmicks/breakwall/BreakWallAnimatorState.h"
#include "game/race/gimmicks/breakwall/BreakWallMoveState.h"
#include "game/race/gimmicks/breakwall/BreakWallTransitionState.h"
#include "game/race/gimmicks/collect/CollectAnimatorState.h"
#include "game/race/gimmicks/collect/CollectMoveState.h"
#include "game/race/gimmicks/collect/CollectTransitionState.h"
#include "game/race/gimmicks/dance/DanceAnimatorState.h"
#include "game/race/gimmicks/dance/DanceMoveState.h"
#include "game/race/gimmicks/dance/DanceTransitionState.h"
#include "game/race/gimmicks/falldown/FallDownAnimatorState.h"
#include "game/race/gimmicks/falldown/FallDownMoveState.h"
#include "game/race/gimmicks/falldown/FallDownTransitionState.h"
#include "game/race/gimmicks/pushwall/PushWallAnimatorState.h"
#include "game/race/gimmicks/pushwall/PushWallMoveState.h"
#include "game/race/gimmicks/pushwall/PushWallTransitionState.h"
#include "game/race/gimmicks/run/RunAnimatorState.h"
#include "game/race/gimmicks/run/RunMoveState.h"
#include "game/race/gimmicks/run/RunTransitionState.h"
#include "game/race/gimmicks/swim/SwimAnimatorState.h"
#include "game/race/gimmicks/swim/SwimMoveState.h"
#include "game/race/gimmicks/swim/SwimTransitionState.h"
#include "game/race/gimmicks/tricycle/TricycleAnimatorState.h"
#include "game/race/gimmicks/tricycle/TricycleMoveState.h"
#include "game/race/gimmicks/tricycle/TricycleTransitionState.h"
#include "game/race/gimmicks/vegetable/VegetableAnimatorState.h"
#include "game/race/gimmicks/vegetable/VegetableMoveState.h"
#include "game/race/gimmicks/vegetable/VegetableTransitionState.h"
#include "game/race/gimmicks/weight/WeightAnimatorState.h"
#include "game/race/gimmicks/weight/WeightMoveState.h"
#include "game/race/gimmicks/weight/WeightTransitionState.h"

namespace {

// A state with settings builds itself (`static ... AddTo(setup)` reading its parameters); one
// without is a plain component, or a transition state on the model alone.
template <class State>
IAnimatorState* AddAnimator(const CharacterStateSetup& setup) {
  return setup.character.AddComponent<State>();
}

template <class State>
IMoveState* AddMove(const CharacterStateSetup& setup) {
  // Chosen at compile time by whether State::AddTo(setup) is a valid call. BreakWallMoveState has
  // one, which passes the controller and the "move_speed" parameter to its constructor. If its
  // signature stopped matching, the other branch would be taken and fail to compile, as that class
  // has no default constructor.
  if constexpr (requires { State::AddTo(setup); }) {
    return State::AddTo(setup);
  } else {
    return setup.character.AddComponent<State>();
  }
}

template <class State>
std::unique_ptr<ITransitionState> MakeTransition(const CharacterStateSetup& setup) {
  // The same choice for transition states, with Make as the hook. A class without Make needs a
  // constructor that takes the model, like the one in TransitionStateBase.
  if constexpr (requires { State::Make(setup); }) {
    return State::Make(setup);
  } else {
    return std::make_unique<State>(setup.model);
  }
}

// Nothing ties the three classes to the kind, so a row that mixes two gimmicks can still compile.
// The collider profile is Reachable unless given.
template <class Animator, class Move, class Transition>
constexpr GimmickStateRow Row(GimmickType kind, ColliderProfile collider = ColliderProfile::Reachable) {
  return {kind, &AddAnimator<Animator>, &AddMove<Move>, &MakeTransition<Transition>, collider};
}

// The order here is the order in which a character builds its states. Keep one row per kind: Find
// would never return a second one, yet code walking Rows() would still build its states.
constexpr std::array kRows = {
    Row<CollectAnimatorState, CollectMoveState, CollectTransitionState>(GimmickType::Collect),
    Row<SwimAnimatorState, SwimMoveState, SwimTransitionState>(GimmickType::Swim),
    Row<PushWallAnimatorState, PushWallMoveState, PushWallTransitionState>(GimmickType::PushWall),
    Row<RunAnimatorState, RunMoveState, RunTransitionState>(GimmickType::Run),
    Row<TricycleAnimatorState, TricycleMoveState, TricycleTransitionState>(GimmickType::Tricycle),
    Row<WeightAnimatorState, WeightMoveState, WeightTransitionState>(GimmickType::Weight),
    Row<VegetableAnimatorState, VegetableMoveState, VegetableTransitionState>(GimmickType::Vegetable),
    Row<FallDownAnimatorState, FallDownMoveState, FallDownTransitionState>(GimmickType::FallDown,
                                                                           ColliderProfile::OutOfReach),
    Row<DanceAnimatorState, DanceMoveState, DanceTransitionState>(GimmickType::Dance),
    Row<BreakWallAnimatorState, BreakWallMoveState, BreakWallTransitionState>(GimmickType::BreakWall),
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and copies nothing.
std::span<const GimmickStateRow> GimmickStateTable::Rows() { return kRows; }

// A linear search over ten rows. The pointer leads into the static table, so callers can keep it
// but must not free it, and they have to handle null.
const GimmickStateRow* GimmickStateTable::Find(GimmickType kind) {
  for (const GimmickStateRow& row : kRows) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}
