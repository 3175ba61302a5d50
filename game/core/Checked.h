#pragma once

#include <stdexcept>
#include <string>

// What a global accessor (GM::I(), GD::M(), Service::Player(), ...) hands back: the object it
// holds right now, or none. Reaching through none with -> or * throws a std::logic_error that names
// the accessor ("Service::Player() used before the game manager created it"); the runtime writes
// it to the error log once and the game goes on, where a null pointer would have crashed it.
//
//   Service::Player()->Coin();                     // throws when there is no player service
//   if (auto player = Service::Player()) { ... }   // guarded: tests for none, throws nothing
//   const PlayerService* kept = Service::Player().get();   // may be null; the holder checks
//
// Like the pointer it wraps it is valid for the current frame only: call the accessor again at
// the point of use.
template <class T>
class Checked {
 public:
  // `accessor` and `whenMissing` are string literals: they make the message only on failure.
  Checked(T* target, const char* accessor, const char* whenMissing) noexcept
      : target_(target), accessor_(accessor), whenMissing_(whenMissing) {}

  T* operator->() const { return &Require(); }
  T& operator*() const { return Require(); }

  // The object, or null; for the callers that test for it.
  T* get() const noexcept { return target_; }
  explicit operator bool() const noexcept { return target_ != nullptr; }

  friend bool operator==(const Checked& a, const Checked& b) noexcept { return a.target_ == b.target_; }
  friend bool operator==(const Checked& a, const void* b) noexcept { return a.target_ == b; }

 private:
  T& Require() const {
    if (target_ == nullptr) throw std::logic_error(std::string(accessor_) + " used " + whenMissing_);
    return *target_;
  }

  T* target_;
  const char* accessor_;
  const char* whenMissing_;
};
