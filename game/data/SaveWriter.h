#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class EncryptedDatabase;

// The thread the player's progress is written on: the database's commits and their disk syncs
// run here, one job after another, so a frame never waits for the disk. It works on the game's
// own connection (no second key derivation, no second connection to hold locks against): while
// a job runs the connection is the writer's, and any other use of it on another thread waits
// until the job has ended, so a read on the main thread always sees every write before it.
// Where the platform has no threads (the browser build), a job runs at once on the caller's
// thread, as saves always did there.
//
//   SaveWriter writer(database);
//   writer.Hand([&] { /* SQLite writes */ });   // returns at once
//   writer.Wait();                               // the job has ended
class SaveWriter {
 public:
  using Job = std::function<void()>;

  explicit SaveWriter(EncryptedDatabase& database);
  // Waits for the job handed over, then stops the thread.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Hands a job over (after the one in hand has ended). True when it runs on the writer's
  // thread, false when it has run here already.
  bool Hand(Job job);
  // The last job handed over has ended (true also before the first). Whatever the job wrote is
  // visible to the caller once this is true.
  bool Idle();
  // Until the job handed over has ended.
  void Wait();
  EncryptedDatabase& Database() const { return database_; }

 private:
  void Work();
  bool OnWriterThread() const { return std::this_thread::get_id() == worker_.get_id(); }

  EncryptedDatabase& database_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Job job_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread worker_;
};
