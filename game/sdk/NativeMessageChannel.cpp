/*
 * Carries a text from the device side to a named scene object: Send queues it for the main thread,
 * where Deliver offers it to the object's receivers.
 */
#include "game/sdk/NativeMessageChannel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Log.h"
#include "game/sdk/INativeMessageReceiver.h"

namespace Nalvex {

void NativeMessageChannel::Send(const std::string& objectName, const std::string& method, const std::string& text) {
  // The strings are captured by value because the caller's may be gone when the closure runs.
  engine::MainThread::Post([objectName, method, text] { Deliver(objectName, method, text); });
}

bool NativeMessageChannel::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
  bool taken = false;
  if (engine::GameObject* object = engine::GameObject::Find(objectName)) {
    for (auto* receiver : object->GetComponents<INativeMessageReceiver>()) {
      // The call stands left of the ||, so a message already taken still reaches the remaining
      // receivers.
      taken = receiver->OnNativeMessage(method, text) || taken;
    }
  }
  if (!taken) engine::Log::Warning("SendMessage " + objectName + "." + method + ": no receiver takes it");
  return taken;
}

}  // namespace Nalvex
