#pragma once

#include <string>

#include "engine/reactive/IObservable.h"

// A save of the player's progress that did not reach the disk.
struct SaveFailure {
  // The player table the write was for; empty when the database as a whole cannot be written.
  std::string Table;
  // SQLite result code (SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR, ...).
  int Code = 0;
  // The code's name and text, such as "SQLITE_FULL (13): database or disk is full".
  std::string Reason;
};

// Where the game hears that progress cannot be saved. The data model publishes the first failure
// of a run of failed saves (the writer logs every one), so that whoever tells the player (the
// dialog, the headless report) tells it once; a save that succeeds again ends the run.
class SaveFailureReport {
 public:
  static void Publish(const SaveFailure& failure);
  static engine::IObservable<SaveFailure> Failures();
};
