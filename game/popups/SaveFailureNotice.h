#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/data/SaveFailureReport.h"

// Tells the player in the game's message box that progress cannot be saved, and why. It sits on
// the popup manager's object and hears the data model's save failures, which come once for a run
// of failed saves.
class SaveFailureNotice : public engine::Behaviour {
 public:
  // What the player reads as the reason: the disk is full, the file may not be written, ...
  static std::string PlayerReason(int sqliteCode);

 protected:
  void Awake() override;

 private:
  void Show(const SaveFailure& failure);
};
