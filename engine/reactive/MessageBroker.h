#pragma once

#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"

namespace engine {

// The process-wide text channel: Publish delivers synchronously to every receiver, in the
// order they subscribed.
//
//   engine::MessageBroker::Default().Receive()
//       .Where([](const std::string& m) { return m == "GameOver"; })
//       .Subscribe([this](const std::string&) { OnGameOver(); })
//       .AddTo(this);
//   engine::MessageBroker::Default().Publish("GameOver");
class MessageBroker {
 public:
  static MessageBroker& Default();

  void Publish(const std::string& message) const;
  IObservable<std::string> Receive() const;

 private:
  Subject<std::string> messages_;
};

}  // namespace engine
