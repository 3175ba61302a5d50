#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A timeline of tweens and callbacks. Its children start when the sequence reaches them (so a
// move appended after another move starts where the first one ended) and are driven by the
// sequence from then on. Callbacks fire when the sequence plays forward past them. A restart
// loop rewinds every child to its start; a yoyo loop plays the children backward. The ease of
// the whole timeline defaults to linear.
class SequenceCore : public TweenCore {
 public:
  SequenceCore();

  void Insert(float at, std::shared_ptr<TweenCore> tween);
  void InsertCallback(float at, std::function<void()> callback);
  void Append(std::shared_ptr<TweenCore> tween);
  // At the start of the last appended tween.
  void Join(std::shared_ptr<TweenCore> tween);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(std::function<void()> callback) { InsertCallback(duration_, std::move(callback)); }

  float Duration() const override { return duration_; }
  size_t childCount() const { return items_.size(); }

 protected:
  void ApplyLoop(int loop, float playTime) override;

 private:
  struct Item {
    float start = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };

  void Add(Item item);
  void MoveTo(float time);
  void MoveForward(float from, float to);
  void MoveBackward(float from, float to);

  std::vector<Item> items_;  // by start time; equal starts keep the order they were added in
  float duration_ = 0;
  float lastAppendStart_ = 0;
  // Where the children were last put; below 0 before anything was applied in this loop.
  float position_ = -1;
  int loop_ = 0;
};

}  // namespace engine::tween
