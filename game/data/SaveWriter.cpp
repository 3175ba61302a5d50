/*
 * Runs jobs one at a time on a worker thread; busy_ marks the single slot as taken from hand-over
 * until the job has ended. The methods share it under mutex_, and changed_ signals both moments.
 * Without threads, Hand runs the job itself.
 */
#include "game/data/SaveWriter.h"

#include <utility>

#include "engine/platform/BackgroundWork.h"
#include "game/data/EncryptedDatabase.h"

SaveWriter::SaveWriter(EncryptedDatabase& database) : database_(database) {
  if constexpr (!engine::BackgroundWork::kHasThreads) return;
  worker_ = std::thread([this] { Work(); });
  database_.SetUseGate([this] {
    // A job that waited here for itself would never end.
    if (!OnWriterThread()) Wait();
  });
}

SaveWriter::~SaveWriter() {
  if (!worker_.joinable()) return;
  Wait();
  database_.SetUseGate({});
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

bool SaveWriter::Hand(Job job) {
  if (!worker_.joinable()) {
    job();
    return false;
  }
  {
    std::unique_lock lock(mutex_);
    // One job at a time, in the order handed over.
    changed_.wait(lock, [this] { return !busy_; });
    job_ = std::move(job);
    busy_ = true;
  }
  changed_.notify_all();
  return true;
}

bool SaveWriter::Idle() {
  std::lock_guard lock(mutex_);
  return !busy_;
}

void SaveWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
}

void SaveWriter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || busy_; });
    // A job still in hand runs before a stop is obeyed.
    if (!busy_) return;
    Job job = std::move(job_);
    lock.unlock();
    job();
    // The job's captures are destroyed before waiters are let go.
    job = nullptr;
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}
