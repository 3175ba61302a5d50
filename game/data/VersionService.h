#pragma once

#include <functional>

class ZorvDataManagerModel;

// Compares the app version, the versions the player record remembers and the version master:
// whether the app was updated, whether the local game master is old or should be fetched
// again, and whether the app is below the minimum version. Reads the model on every call.
class VersionService {
 public:
  using ModelSource = std::function<ZorvDataManagerModel*()>;

  // Over the data manager's model.
  VersionService();
  explicit VersionService(ModelSource model);

  bool IsAppVersionUp() const;
  // On a new app version: remembers it, re-arms the review prompt and writes the player record.
  void RefreshAppVersion() const;
  bool IsLocalGameMasterVersionOld() const;
  bool ShouldUpdateGameMaster() const;
  bool IsForceUpdateAppVersion() const;

 private:
  ZorvDataManagerModel& Model() const;

  ModelSource model_;
};
