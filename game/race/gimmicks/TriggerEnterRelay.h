#pragma once

#include "engine/core/Behaviour.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Collider;
}

// Passes the trigger entries of the object it sits on to whoever listens, so a gimmick can react
// to a sensor volume among its children without a behaviour of its own there.
//
//   sensor->AddComponent<TriggerEnterRelay>()->OnEnter().Subscribe([](engine::Collider* c) { ... }).AddTo(this);
class TriggerEnterRelay : public engine::Behaviour {
 public:
  TriggerEnterRelay() { SkipFrameCallbacks(); }

  engine::IObservable<engine::Collider*> OnEnter() const { return _entered.AsObservable(); }
  void OnTriggerEnter(engine::Collider& other) override { _entered.OnNext(&other); }

 private:
  engine::Subject<engine::Collider*> _entered;
};
