#pragma once

#include <exception>
#include <utility>
#include "engine/routine/Coroutine.h"

namespace engine {

// A routine: a coroutine that runs over several frames. Write it as a function returning
// engine::Routine that uses co_await:
//
//   engine::Routine Popup::Open() {
//     co_await engine::Wait::Seconds(0.3);       // game time
//     co_await PlayShow();                        // another routine, nested
//     co_await engine::Wait::Until([this] { return _ready; });
//   }
//
// Never write a lambda or a std::function temporary inside a co_await expression when it
// captures or holds anything with a destructor (a shared_ptr, a std::function): g++ 12 destroys
// such temporaries twice. Name the wait first:
//   auto answered = engine::Wait::Until([flag] { return *flag; });   // flag is a shared_ptr
//   co_await answered;
//
// Write routines as member functions or as functions taking their inputs by value: a routine
// made by calling a capturing lambda that is a temporary would outlive the captures.
//
// A Routine does nothing until it is started (Component::StartRoutine or Runtime::StartRoutine)
// or awaited by a running routine. It is move-only and owns its coroutine frame. An exception
// escaping a nested routine passes to the routine awaiting it; one escaping the outermost routine
// is logged once and ends it.
class Routine {
 public:
  struct promise_type {
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> self) const noexcept {
        const auto continuation = self.promise().continuation;
        return continuation ? continuation : coro::noop_coroutine();
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    coro::coroutine_handle<> continuation;
    std::exception_ptr exception;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return handle_ && handle_.done(); }
  coro::coroutine_handle<> handle() const { return handle_; }
  std::exception_ptr exception() const { return handle_ ? handle_.promise().exception : nullptr; }

  // Awaiting a routine runs it inside the awaiting one and continues when it has finished.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> awaiting) const noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  explicit Routine(coro::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  coro::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
