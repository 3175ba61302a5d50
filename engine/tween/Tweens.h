#pragma once

// Everything of the tween system, and the short name game code uses for it:
//
//   tween::DOMove(*transform(), {0, 0, 10}, 1.0f).OnComplete([this] { Arrive(); });
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"

namespace tween = engine::tween;
