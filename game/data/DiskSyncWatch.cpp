/*
 * Puts a layer between SQLite and its default file layer that counts syncs and can delay them.
 * Wrap copies the default layer's table, replaces xOpen and xDelete, and registers the copy as the
 * new default. Open then gives SQLite a wrapper file whose methods forward to the real file. Sync,
 * and Delete when it syncs the folder, pass through NoteSync, which raises a counter of the thread
 * and one of the process. Connections opened before Install keep the old layer.
 */
#include "game/data/DiskSyncWatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "game/data/SqlCipher.h"

namespace {

// Each thread has its own count, so the difference between two readings covers only that thread's
// work.
thread_local long syncsOnThisThread = 0;
std::atomic<long> syncsInAll{0};
sqlite3_vfs* underlying = nullptr;
// SQLite keeps the address of this table and of the method tables, so they need static storage.
sqlite3_vfs watched{};
// One table of methods per version of the underlying layer's methods (1 to 3).
sqlite3_io_methods watchedMethods[3]{};
// Written in Wrap before the layer is registered and only read afterwards, so it needs no lock.
std::chrono::milliseconds syncDelay{0};

std::chrono::milliseconds DelayFromEnvironment() {
  const char* text = std::getenv("PLIMBO_SYNC_DELAY_MS");
  if (text == nullptr) return std::chrono::milliseconds(0);
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  // The whole text must be a number above zero: "50" gives 50, while "50ms", "-5" and an empty
  // text give 0.
  return std::chrono::milliseconds(end != text && *end == '\0' && value > 0 ? value : 0);
}

void NoteSync() {
  ++syncsOnThisThread;
  // Relaxed order is enough for a plain count that guards no other data.
  syncsInAll.fetch_add(1, std::memory_order_relaxed);
  if (syncDelay.count() > 0) std::this_thread::sleep_for(syncDelay);
}

// A file of the wrapped layer: the real file's state follows this header in the same block.
struct WatchedFile {
  // Must stay the first member: SQLite holds a pointer to it, and Real casts that pointer back to
  // the whole WatchedFile.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<WatchedFile*>(file)->real; }

int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  // Without methods the real file was never opened, so there is nothing to close.
  return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), data, amount, offset);
}
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
// Counted and delayed before the real call, so a sync that then fails is counted too.
int Sync(sqlite3_file* file, int flags) {
  NoteSync();
  return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
// The shared memory calls stand only in the tables of version 2 and up, chosen when the real file
// has them as well; Fetch and Unfetch likewise need version 3.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* wrapper = reinterpret_cast<WatchedFile*>(file);
  // Points just past the header, into the room that szOsFile reserved for the real file.
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  // Cleared first, so an open that fails before setting the methods leaves null here and not
  // leftover bytes.
  wrapper->real->pMethods = nullptr;
  // The real layer gets its own table as the first argument, not the wrapper's.
  const int code = underlying->xOpen(underlying, name, wrapper->real, flags, outFlags);
  // SQLite calls xClose on a file whose open failed only when its methods are set.
  const sqlite3_io_methods* real = wrapper->real->pMethods;
  // The table must not promise more than the real file has: version 2 takes index 1. A version
  // above 3 is clamped to 3, index 2, which hides the newer methods from SQLite.
  file->pMethods = real != nullptr ? &watchedMethods[std::clamp(real->iVersion, 1, 3) - 1] : nullptr;
  return code;
}

// A journal removed with its folder synced (the commit of a transaction) is a sync too.
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
  if (syncFolder != 0) NoteSync();
  return underlying->xDelete(underlying, name, syncFolder);
}

sqlite3_io_methods MethodsOfVersion(int version) {
  sqlite3_io_methods methods{};
  methods.iVersion = version;
  methods.xClose = Close;
  methods.xRead = Read;
  methods.xWrite = Write;
  methods.xTruncate = Truncate;
  methods.xSync = Sync;
  methods.xFileSize = FileSize;
  methods.xLock = Lock;
  methods.xUnlock = Unlock;
  methods.xCheckReservedLock = CheckReservedLock;
  methods.xFileControl = FileControl;
  methods.xSectorSize = SectorSize;
  methods.xDeviceCharacteristics = DeviceCharacteristics;
  // SQLite reads iVersion to learn which pointers exist, so the later ones are filled only from
  // their version on.
  if (version >= 2) {
    methods.xShmMap = ShmMap;
    methods.xShmLock = ShmLock;
    methods.xShmBarrier = ShmBarrier;
    methods.xShmUnmap = ShmUnmap;
  }
  if (version >= 3) {
    methods.xFetch = Fetch;
    methods.xUnfetch = Unfetch;
  }
  return methods;
}

bool Wrap() {
  underlying = sqlite3_vfs_find(nullptr);
  if (underlying == nullptr) return false;
  for (int version = 1; version <= 3; ++version) watchedMethods[version - 1] = MethodsOfVersion(version);
  // The copied functions are called with this table instead of the original, and find the same
  // pAppData in it.
  watched = *underlying;
  watched.zName = "plimbo-watched";
  // SQLite allocates szOsFile bytes per file, so this must cover the header and the real file's
  // state together.
  watched.szOsFile = static_cast<int>(sizeof(WatchedFile)) + underlying->szOsFile;
  watched.xOpen = Open;
  watched.xDelete = Delete;
  watched.pNext = nullptr;
  syncDelay = DelayFromEnvironment();
  // The 1 makes this the default layer, used by connections that name none.
  return sqlite3_vfs_register(&watched, 1) == SQLITE_OK;
}

}  // namespace

bool DiskSyncWatch::Install() {
  // The static runs Wrap once, even with several threads calling. A second run would find the
  // wrapper as the default and wrap it around itself, so its calls would never end.
  static const bool installed = Wrap();
  return installed;
}

long DiskSyncWatch::SyncsOnThisThread() { return syncsOnThisThread; }

long DiskSyncWatch::SyncsInAll() { return syncsInAll.load(std::memory_order_relaxed); }
