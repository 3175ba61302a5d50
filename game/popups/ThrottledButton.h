#pragma once

#include <functional>

namespace engine {
class Button;
class Component;
}  // namespace engine

// A button that takes one click and ignores the next ones for `seconds` of real time (so a
// double tap opens one page or one mail, also while the game is paused). The binding lasts as
// long as `owner`.
//
//   ThrottledButton::Bind(_contactUsBtn.get(), InputInterval, this, [] { Service::GDPR()->OpenContactUsMailer(); });
class ThrottledButton {
 public:
  static void Bind(engine::Button* button, double seconds, engine::Component* owner, std::function<void()> action);
};
