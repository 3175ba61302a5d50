/*
 * Gives game code and the front-end one static entry to the input devices of whichever InputSystem
 * is current, looked up anew on each call. Feeds are handed to the pointer, keyboard, gamepad or
 * touchscreen, and the queries read the same devices, answering with false, zero, empty or null
 * when no system exists. Rumble goes the other way, out to a handler kept here for the whole
 * process, independent of any system.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a handler can be installed even during the
// start-up of other static objects.
Input::RumbleHandler& Rumble() {
  static Input::RumbleHandler handler;
  return handler;
}

// The callable runs before this returns, which is why the lambdas below can capture their
// arguments by reference.
template <class Feed>
void WithSystem(Feed&& feed) {
  if (InputSystem* system = InputSystem::Current()) feed(*system);
}

}  // namespace

void Input::FeedPointer(glm::vec2 position, bool pressed) {
  WithSystem([&](InputSystem& s) { s.pointer().Feed(position, pressed); });
}
// Space reaches both devices: it still reads as a key, and it is also passed to the pointer under
// its own source, apart from the mouse and the gamepad button.
void Input::FeedKey(KeyCode key, bool pressed) {
  WithSystem([&](InputSystem& s) {
    s.keyboard().FeedKey(key, pressed);
    // On a keyboard the Space bar is the thumb: it presses the screen where the pointer is.
    if (key == KeyCode::Space) s.pointer().FeedHeldBy(Pointer::Source::SpaceKey, pressed);
  });
}
void Input::FeedText(const std::string& utf8) {
  WithSystem([&](InputSystem& s) { s.keyboard().FeedText(utf8); });
}
void Input::FeedGamepadStick(glm::vec2 value) {
  WithSystem([&](InputSystem& s) { s.gamepad().FeedLeftStick(value); });
}
void Input::FeedGamepadTrigger(float value) {
  WithSystem([&](InputSystem& s) { s.gamepad().FeedRightTrigger(value); });
}
void Input::FeedGamepadButton(GamepadButton button, bool pressed) {
  WithSystem([&](InputSystem& s) {
    s.gamepad().FeedButton(button, pressed);
    // On a gamepad the A button is the thumb, as the Space bar is on a keyboard.
    if (button == GamepadButton::South) s.pointer().FeedHeldBy(Pointer::Source::GamepadSouth, pressed);
  });
}
void Input::FeedGamepadConnected(bool connected) {
  WithSystem([&](InputSystem& s) { s.gamepad().FeedConnected(connected); });
}
void Input::FeedTouch(int fingerId, glm::vec2 position, bool down) {
  WithSystem([&](InputSystem& s) { s.touchscreen().Feed(fingerId, position, down); });
}

bool Input::GetMouseButton(int button) {
  auto* s = InputSystem::Current();
  return button == 0 && s && s->pointer().isPressed();
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = InputSystem::Current();
  return button == 0 && s && s->pointer().wasPressedThisFrame();
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = InputSystem::Current();
  return button == 0 && s && s->pointer().wasReleasedThisFrame();
}
// The z component is always 0; with no system the result is the origin.
glm::vec3 Input::mousePosition() {
  auto* s = InputSystem::Current();
  return s ? glm::vec3(s->pointer().position(), 0.0f) : glm::vec3(0.0f);
}

bool Input::GetKey(KeyCode key) {
  auto* s = InputSystem::Current();
  return s && s->keyboard().isPressed(key);
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = InputSystem::Current();
  return s && s->keyboard().wasPressedThisFrame(key);
}
bool Input::GetKeyUp(KeyCode key) {
  auto* s = InputSystem::Current();
  return s && s->keyboard().wasReleasedThisFrame(key);
}
// The pointer counts as a key here. Gamepad buttons are not asked directly; South can matter only
// through the pointer it is fed to.
bool Input::anyKey() {
  auto* s = InputSystem::Current();
  return s && (s->keyboard().anyKeyPressed() || s->pointer().isPressed());
}
std::string Input::inputString() {
  auto* s = InputSystem::Current();
  return s ? s->keyboard().typedText() : std::string();
}

int Input::touchCount() {
  auto* s = InputSystem::Current();
  return s ? static_cast<int>(s->touchscreen().touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
  auto* s = InputSystem::Current();
  // The negative check must come before the cast, which would turn -1 into a huge index.
  if (!s || index < 0 || index >= touchCount()) return Touch{};
  return s->touchscreen().touches()[static_cast<size_t>(index)];
}

// The pointer leads into the current system, so fetch it again rather than keep it across a change
// of runtime.
Gamepad* Input::gamepad() {
  auto* s = InputSystem::Current();
  return s ? &s->gamepad() : nullptr;
}

// Replaces the previous handler; passing an empty one turns rumble off.
void Input::SetRumbleHandler(RumbleHandler handler) { Rumble() = std::move(handler); }
void Input::SendRumble(float lowFrequency, float highFrequency) {
  // Calling an empty std::function would throw.
  if (Rumble()) Rumble()(lowFrequency, highFrequency);
}

}  // namespace engine
