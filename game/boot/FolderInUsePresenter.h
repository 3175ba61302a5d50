#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "game/boot/BootFailure.h"

// The only thing a game started on a data folder that another game uses does in the window:
// it says so in the start-up failure dialog, whose one choice is to quit. The game itself never
// starts, so no file of the folder is touched.
class FolderInUsePresenter : public engine::Behaviour {
 public:
  // What the dialog says; set before the scene loads.
  static void SetFailure(BootFailure failure);

 protected:
  void Start() override;

 private:
  static std::optional<BootFailure>& Failure();
};
