#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "game/core/RaceEvent.h"

// The events of one race. The in-game model makes the channel with the race and hands it to the
// race objects at Init (the characters and their colliders, the goal, its challenge and its goal
// gimmick), which publish on it; the in-game presenter receives. Publish delivers synchronously
// to every receiver, in the order they subscribed.
//
//   events->Publish(RaceEvent::Finish);
//   events->Receive().Subscribe([this](RaceEvent event) { OnRaceEvent(event); }).AddTo(this);
class RaceEventChannel {
 public:
  void Publish(RaceEvent event) const { events_.OnNext(event); }
  engine::IObservable<RaceEvent> Receive() const { return events_.AsObservable(); }

 private:
  engine::Subject<RaceEvent> events_;
};
