#pragma once

#include "game/core/Checked.h"

class ZorvDataManager;
class ZorvDataManagerModel;

// Short paths to the data manager and its model.
class GD {
 public:
  // None, with an error in the log, when no data manager exists.
  static Checked<ZorvDataManager> I();
  // The data manager's model; none when there is no data manager.
  static Checked<ZorvDataManagerModel> M();
  // The model when a data manager exists, else null; silent either way.
  static ZorvDataManagerModel* ModelIfAny();
};
