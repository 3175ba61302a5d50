#pragma once

#include "engine/core/Ref.h"
#include "engine/text/Tr.h"
#include "engine/ui/Text.h"
#include "game/boot/BootFailure.h"
#include "game/popups/BasePopup.h"

// The dialog of a start that cannot go on: what is wrong, the file at fault, what the player can
// do, and the choices: restore the last good copy (when one exists) or quit. It cannot be
// dismissed otherwise, since nothing can go on behind it.
class BootFailurePopup : public BasePopup {
 public:
  static constexpr const char* kRestoreCaption = engine::TrNoop("Restore copy");
  static constexpr const char* kQuitCaption = engine::TrNoop("Quit");

  using BasePopup::Init;
  void Init(const BootFailure& failure);

  // Set by the dialog's template.
  engine::Ref<engine::Text> _file;
};
