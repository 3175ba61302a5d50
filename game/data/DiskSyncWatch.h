#pragma once

// Every disk sync the game's database makes goes through here: SQLite's file layer is wrapped so
// that each sync (of the database, its journal, and the folder a journal is removed from) is
// counted on the thread that makes it. For tests and benchmarks of a slow disk, the environment
// variable PLIMBO_SYNC_DELAY_MS (whole milliseconds) holds every sync back that long first.
class DiskSyncWatch {
 public:
  // Wraps SQLite's default file layer; once per process, before the first connection opens.
  // False when SQLite has no default file layer to wrap.
  static bool Install();
  // Syncs made on the calling thread so far.
  static long SyncsOnThisThread();
  // Syncs made on every thread so far.
  static long SyncsInAll();
};
