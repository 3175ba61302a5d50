#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

// Drives the boot road on the loading screen: the game manager sets up the data layer (the
// key file is copied before the database opens), the shipped masters are imported and the
// caches built, a new player gets the default skin and item, an old save gets its missing
// clear records, and the race scene is loaded. The steps run one after the other as soon as
// the one before has finished, not after fixed delays.
class LoadingPresenter : public engine::Behaviour {
 public:
  bool _isBoot = false;

  engine::Routine LoadingAppAsync();
  // The master load and what needs the masters, then the race scene.
  void InitInvoke();

 protected:
  void Start() override;

 private:
  static void StampGameStart();
  static void GiveNewPlayerDefaults();
  static void RebuildOldClearRecords();
};
