#pragma once

#include "game/race/gimmicks/MoveStateBase.h"

// A knocked-down character lies where it fell.
class FallDownMoveState : public MoveStateBase {};
