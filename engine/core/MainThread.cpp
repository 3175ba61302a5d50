/*
 * Closures posted from any thread wait in one mutex-guarded vector until RunPending takes them all
 * and runs them in posting order.
 */
#include "engine/core/MainThread.h"

#include "engine/core/ExceptionReport.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex& QueueMutex() {
  static std::mutex mutex;
  return mutex;
}

std::vector<std::function<void()>>& Queue() {
  static std::vector<std::function<void()>> queue;
  return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(QueueMutex());
  Queue().push_back(std::move(work));
}

void MainThread::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(QueueMutex());
    // Swapping leaves the lock free while the work runs, so work that calls Post does not
    // deadlock, and what it posts waits for the next RunPending.
    batch.swap(Queue());
  }
  // One failing piece of work must not drop the others posted with it.
  for (auto& work : batch) ExceptionReport::Guard("work posted to the main thread", work);
}

bool MainThread::HasPending() {
  std::lock_guard lock(QueueMutex());
  return !Queue().empty();
}

}  // namespace engine
