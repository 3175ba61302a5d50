/*
 * Chains a button's clicks through a throttle to an action, and ties the subscription to the
 * owner.
 */
#include "game/popups/ThrottledButton.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"

void ThrottledButton::Bind(engine::Button* button, double seconds, engine::Component* owner,
                           std::function<void()> action) {
  // An empty std::function would throw when called, so it is never subscribed.
  if (!button || !action) return;
  button->OnClickAsObservable()
      .ThrottleFirst(seconds)
      .Subscribe([action = std::move(action)](const engine::Unit&) { action(); })
      .AddTo(owner);
}
