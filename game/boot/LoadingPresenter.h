#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "game/boot/BootFailure.h"

// Drives the boot road on the loading screen: the game manager sets up the data layer (the
// key file is copied before the database opens), the time and master servers are asked when
// they are configured, the masters are imported and the caches built, a new player gets the
// default skin and item, an old save gets its missing clear records, and the race scene is
// loaded. The steps run one after the other as soon as the one before has finished, not after
// fixed delays. When the road cannot go on (a database
// that cannot be used, an error thrown on the way) it says why in a dialog instead of loading
// for ever; after a start that completed, a copy of the progress is kept for such a day.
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
  // The start cannot go on: says why and offers what the player can do (restore the last good
  // copy, or quit). After a restore the Loading scene starts again; otherwise waits for ever.
  engine::Routine ShowBootFailurePopup(BootFailure failure);

  // Why this boot stopped, once it has.
  const std::optional<BootFailure>& Failure() const { return failure_; }

 protected:
  void Start() override;

 private:
  static void StampGameStart();
  static void GiveNewPlayerDefaults();
  static void RebuildOldClearRecords();
  // The boot road, and what the player is told when it stops (also by an error thrown on the way).
  engine::Routine RunBoot();
  static BootFailure FailureOfDataLayer();
  // Reports the failure (log, boot progress) and keeps it for the dialog.
  void StopBoot(BootFailure failure);

  std::optional<BootFailure> failure_;
};
