/*
 * Creates one broker on first use and forwards text to its subject, whose subscribers run inside
 * Publish.
 */
#include "engine/reactive/MessageBroker.h"

namespace engine {

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  return broker;
}

void MessageBroker::Publish(const std::string& message) const { messages_.OnNext(message); }

IObservable<std::string> MessageBroker::Receive() const { return messages_.AsObservable(); }

}  // namespace engine
