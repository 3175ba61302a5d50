/*
 * Finds the audio manager, making it from its template when the scenes hold none, so callers need
 * not set it up first.
 */
#include "game/core/GAM.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvDebug.h"

Checked<ZorvAudioManager> GAM::I() {
  if (engine::Object::FindObjectOfType<ZorvAudioManager>() == nullptr) {
    // Read by its bare path: the audio manager's template is not under "BuildIn".
    if (auto audioTemplate = engine::Resources::Load<engine::Prefab>(kTemplatePath)) {
      engine::Object::Instantiate(*audioTemplate);
    } else {
      ZorvDebug::LogError(std::string("Cannot load ") + kTemplatePath + ": no such resource");
    }
  }
  // Asked for only after the step above, so that a manager made there can be returned; without
  // one, the result is none.
  return {ZorvAudioManager::Instance(), "GAM::I()", "with no audio manager and no template to make one"};
}
