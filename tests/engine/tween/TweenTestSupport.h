#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/LogCapture.h"

// A runtime with one object to move, stepped in exact quarter seconds by default.
class TweenTest : public ::testing::Test {
 protected:
  void StepSeconds(double seconds, double frame = 0.25) {
    for (double done = 0; done + 1e-9 < seconds; done += frame) runtime.Step(frame);
  }
  engine::Transform& Moved() { return *mover->transform(); }
  float X() { return Moved().position().x; }

  LogCapture log;
  engine::Runtime runtime;
  engine::GameObject* mover = engine::GameObject::Create("Mover");
};
