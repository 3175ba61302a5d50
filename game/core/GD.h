#pragma once

class ZorvDataManager;
class ZorvDataManagerModel;

// Short paths to the data manager and its model.
class GD {
 public:
  // Null, with an error in the log, when no data manager exists.
  static ZorvDataManager* I();
  // The data manager's model; null when there is no data manager.
  static ZorvDataManagerModel* M();
};
