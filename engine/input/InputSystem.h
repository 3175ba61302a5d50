#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"

namespace engine {

class InputAction;
class Runtime;

// The devices and enabled input actions of one runtime. Each frame, in the runtime's input
// phase, it
//   1. applies the events the front-end fed since the previous frame (pointer, keys, gamepad,
//      touches);
//   2. runs the pointer consumers in the order they were added (the UI event system: button
//      presses, drags, the on-screen stick writing the gamepad's left stick);
//   3. lets every enabled action read its controls and fire started / performed / cancelled.
// So an on-screen stick drag and the "Move" value it produces land in the same frame.
class InputSystem {
 public:
  explicit InputSystem(Runtime& runtime);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system of the current runtime, made on first use; null with no runtime.
  static InputSystem* Current();
  // The current runtime's input system if it exists already.
  static InputSystem* Existing();

  Pointer& pointer() { return pointer_; }
  Keyboard& keyboard() { return keyboard_; }
  Gamepad& gamepad() { return gamepad_; }
  Touchscreen& touchscreen() { return touchscreen_; }

  using ConsumerId = uint64_t;
  ConsumerId AddPointerConsumer(std::function<void()> consumer);
  void RemovePointerConsumer(ConsumerId id);

  void AddAction(InputAction* action);
  void RemoveAction(InputAction* action);
  // Reads false once this input system is gone (actions keep it to unregister safely).
  std::weak_ptr<const bool> aliveToken() const { return alive_; }

  // One input update (the runtime calls it through its frame hook).
  void Update();

 private:
  struct Consumer {
    ConsumerId id;
    std::function<void()> run;
  };

  Runtime& runtime_;
  std::weak_ptr<const bool> runtimeAlive_;
  FrameHookId hook_ = 0;
  Pointer pointer_;
  Keyboard keyboard_;
  Gamepad gamepad_;
  Touchscreen touchscreen_;
  std::vector<Consumer> consumers_;
  ConsumerId nextConsumerId_ = 1;
  std::vector<InputAction*> actions_;
  bool actionsChanged_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
