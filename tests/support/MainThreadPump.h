#pragma once

#include <chrono>
#include <thread>

#include "engine/core/MainThread.h"

// Runs posted main-thread work until `done` holds or the deadline passes, as the runtime would
// between frames. Returns whether `done` held.
template <typename Predicate>
bool PumpMainThreadUntil(Predicate done, std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (true) {
    engine::MainThread::RunPending();
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
