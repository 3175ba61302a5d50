#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"

namespace engine {
class Runtime;
}

namespace engine::tween {

class TweenCore;

// Runs the tweens of one runtime in its late phase (after every LateUpdate), each on scaled or
// unscaled time as it asks. A tween that completes is killed and freed; one whose target was
// destroyed is killed without touching the target again. A tween made during a frame starts
// counting at the end of that frame, one made between frames with the next frame.
class TweenManager {
 public:
  // The manager of the current runtime, made on first use; null (with an error in the log)
  // when no runtime is running.
  static TweenManager* ForCurrentRuntime();

  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<TweenCore> tween);
  // Takes a tween off the list without killing it (it moves into a sequence).
  void Release(const TweenCore* tween);
  // Kills one tween (completing it first when asked); true when it was running here.
  bool Kill(const TweenCore* tween, bool complete);
  // Kills every tween whose target is `target`; returns how many.
  int KillTweensOf(const void* target, bool complete);
  void KillAll(bool complete);
  // Tweens still running (not nested ones).
  size_t activeCount() const;

 private:
  void Update();
  void Finish(const std::shared_ptr<TweenCore>& tween, bool complete);

  Runtime& runtime_;
  FrameHookId hook_ = 0;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  std::vector<std::shared_ptr<TweenCore>> updating_;
};

}  // namespace engine::tween
