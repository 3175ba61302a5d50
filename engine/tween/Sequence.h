#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// A handle to a sequence: tweens and callbacks on one timeline, built right after it is made.
//
//   auto pulse = tween::DOSequence();
//   pulse.Append(tween::DOScale(*t, 1.3f, 0.2f)).Append(tween::DOScale(*t, 1.0f, 0.2f))
//        .AppendInterval(3.0f).SetLoops(-1);
//
// A tween added to a sequence leaves the manager and is driven by the sequence. Only tweens that
// have not started yet can be added, and only before the sequence itself starts.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceCore>& core);

  Sequence& Append(const Tween& tween);
  // Plays alongside the tween appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  // The common settings, returning the sequence for further chaining.
  Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Chain(Tween::SetLoops(loops, type)); }
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetUpdate(bool unscaledTime) { return Chain(Tween::SetUpdate(unscaledTime)); }
  Sequence& SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
  Sequence& SetTarget(const Object* target) { return Chain(Tween::SetTarget(target)); }
  Sequence& OnStart(std::function<void()> c) { return Chain(Tween::OnStart(std::move(c))); }
  Sequence& OnUpdate(std::function<void()> c) { return Chain(Tween::OnUpdate(std::move(c))); }
  Sequence& OnStepComplete(std::function<void()> c) { return Chain(Tween::OnStepComplete(std::move(c))); }
  Sequence& OnComplete(std::function<void()> c) { return Chain(Tween::OnComplete(std::move(c))); }
  Sequence& OnKill(std::function<void()> c) { return Chain(Tween::OnKill(std::move(c))); }

  float Duration() const;

 private:
  Sequence& Chain(Tween&) { return *this; }
  // The sequence, if it can still be built; logs why not otherwise.
  std::shared_ptr<SequenceCore> Editable() const;
  // Takes the tween from the manager for the sequence; null when it cannot be added.
  std::shared_ptr<TweenCore> Adopt(const Tween& tween, const SequenceCore& sequence) const;

  std::weak_ptr<SequenceCore> sequence_;
};

}  // namespace engine::tween
