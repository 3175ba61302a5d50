#pragma once

#include <ostream>

#include "app/AppOptions.h"

// `plimbo --restore-backup`: puts the last good copy of the player's progress (kept after every
// start that completed) in the place of the database, without a window and without starting the
// game. The database it replaces is kept beside it under a new name. The outcome is one JSON
// line on `out` and one sentence on `err`.
class BackupRestore {
 public:
  explicit BackupRestore(AppOptions options);

  // 0 when the copy is in place, 1 when it could not be restored (nothing is changed then).
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  AppOptions options_;
};
