#include "game/data/LastGoodCopyWriter.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>

#include <utility>

#include "engine/platform/BackgroundWork.h"
#include "game/data/LastGoodCopy.h"

LastGoodCopyWriter::LastGoodCopyWriter(std::string databasePath, std::string passphrase)
    : path_(std::move(databasePath)), passphrase_(std::move(passphrase)) {
  // Where there are no threads (the browser build), each copy is made when it is asked for.
  if constexpr (engine::BackgroundWork::kHasThreads) worker_ = std::thread([this] { Work(); });
}

LastGoodCopyWriter::~LastGoodCopyWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  connection_.reset();
  OPENSSL_cleanse(passphrase_.data(), passphrase_.size());
}

void LastGoodCopyWriter::Request() {
  if constexpr (!engine::BackgroundWork::kHasThreads) {
    ++requested_;
    begun_ = requested_;
    lastOutcome_ = MakeCopy();
    ended_ = begun_;
    outcomes_.push_back(lastOutcome_);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    ++requested_;
  }
  changed_.notify_all();
}

LastGoodCopyWriter::Outcome LastGoodCopyWriter::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return ended_ == begun_ && begun_ == requested_; });
  return lastOutcome_;
}

std::vector<LastGoodCopyWriter::Outcome> LastGoodCopyWriter::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

namespace {

// The copy is never in a hurry: woken at a stage end it must not take the core from the frame
// that woke it (batch threads do not preempt on waking), and it yields to the game's threads.
void YieldToTheGame() {
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

}  // namespace

void LastGoodCopyWriter::Work() {
  YieldToTheGame();
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || begun_ != requested_; });
    if (begun_ == requested_) return;
    begun_ = requested_;
    lock.unlock();
    Outcome outcome = MakeCopy();
    lock.lock();
    ended_ = begun_;
    lastOutcome_ = outcome;
    outcomes_.push_back(std::move(outcome));
    changed_.notify_all();
  }
}

LastGoodCopyWriter::Outcome LastGoodCopyWriter::MakeCopy() {
  std::string bytes;
  EncryptedDatabase& connection = Connection();
  if (auto failure = LastGoodCopy::Snapshot(connection, bytes)) return failure;
  return LastGoodCopy::Write(path_, bytes);
}

EncryptedDatabase& LastGoodCopyWriter::Connection() {
  struct stat file {};
  const bool exists = ::stat(path_.c_str(), &file) == 0;
  if (connection_ && exists && (file.st_dev != connectedDevice_ || file.st_ino != connectedInode_)) {
    connection_.reset();
  }
  if (!connection_) {
    connection_ = std::make_unique<EncryptedDatabase>(path_, [this] { return passphrase_; });
    connectedDevice_ = exists ? file.st_dev : 0;
    connectedInode_ = exists ? file.st_ino : 0;
  }
  return *connection_;
}
