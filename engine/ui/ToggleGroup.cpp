/*
 * Keeps the list of toggles that exclude each other and switches the rest off when one reports
 * that it is on. The entries are references that may have gone empty, so each is checked before
 * use.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& toggle : toggles_) {
    if (Toggle* live = toggle.get(); live && live->isOn()) return live;
  }
  return nullptr;
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t.get() == toggle || !t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  const auto toggles = toggles_;  // switching one off may run listeners that change the group
  for (const Ref<Toggle>& other : toggles) {
    // Goes through SetIsOn, so the toggles that were on tell their own listeners.
    if (Toggle* live = other.get(); live && live != toggle) live->SetIsOn(false);
  }
}

}  // namespace engine
