#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/data/EncryptedDatabase.h"

// Keeps the last good copy of the player's database fresh without holding up a frame: a copy
// asked for is made on a thread of its own (at once where the platform has no threads), which
// reads the database file on a connection of its own (keyed once, so the key derivation is paid
// once per process) between two of the game's writes, and writes the copy (LastGoodCopy). Copies asked for while one is
// being made come together into one more. Outcomes are kept for the main thread to log, since the game's log receivers
// run game code.
class LastGoodCopyWriter {
 public:
  // How a copy ended: nothing when it is in place, else why it is not.
  using Outcome = std::optional<std::string>;

  // `passphrase` is the database key, read on the caller's thread.
  LastGoodCopyWriter(std::string databasePath, std::string passphrase);
  // Makes the copy asked for last, if it has not begun, then stops the thread.
  ~LastGoodCopyWriter();
  LastGoodCopyWriter(const LastGoodCopyWriter&) = delete;
  LastGoodCopyWriter& operator=(const LastGoodCopyWriter&) = delete;

  // Asks for a copy of the database as it stands now or later. Returns at once.
  void Request();
  // Waits until every copy asked for so far has been made or has failed; the outcome of the
  // last one (nothing also when none was asked for).
  Outcome Finish();
  // The outcomes of the copies that ended since the last call, oldest first.
  std::vector<Outcome> TakeOutcomes();
  const std::string& DatabasePath() const { return path_; }

 private:
  void Work();
  Outcome MakeCopy();
  // The worker's connection, opened anew when the database file was replaced under it.
  EncryptedDatabase& Connection();

  const std::string path_;
  std::string passphrase_;
  std::unique_ptr<EncryptedDatabase> connection_;
  dev_t connectedDevice_ = 0;
  ino_t connectedInode_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  // Copies asked for and copies ended, counted: a copy that begins serves every request before it.
  unsigned long requested_ = 0;
  unsigned long begun_ = 0;
  unsigned long ended_ = 0;
  Outcome lastOutcome_;
  std::vector<Outcome> outcomes_;
  bool stopping_ = false;
  std::thread worker_;
};
