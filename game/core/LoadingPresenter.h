#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

// Drives the boot road on the loading screen: the game manager sets up the data layer (the
// key file is copied before the database opens), the time and master servers are asked when
// they are configured, the masters are imported and the caches built, a new player gets the
// default skin and item, an old save gets its missing clear records, and the race scene is
// loaded. The steps run one after the other as soon as the one before has finished, not after
// fixed delays.
class LoadingPresenter : public engine::Behaviour {
 public:
  bool _isBoot = false;

  engine::Routine LoadingAppAsync();
  // The master load and what needs the masters, then the race scene.
  void InitInvoke();

  // The boot's dialogs, which the road above does not start (LoadingPresenterPopups.cpp).
  // Below the minimum app version: a notice whose yes opens the store page; waits for ever.
  engine::Routine ShowForceUpdateAppPopup();
  // The masters could not be fetched: a notice whose yes quits; waits for ever.
  engine::Routine ShowOfflinePopup();
  // In the consent region and the terms not yet agreed: the terms dialog; waits for the yes.
  engine::Routine ShowConfirmationOfTermsPopup();
  // In the consent region and data sharing not agreed: the consent settings; waits for the yes.
  engine::Routine ShowGDPRConfigPopup();

 protected:
  void Start() override;

 private:
  static void StampGameStart();
  static void GiveNewPlayerDefaults();
  static void RebuildOldClearRecords();
};
