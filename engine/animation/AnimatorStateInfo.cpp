/*
 * Matches by hash, not by text, and rejects the empty info of a layer without a state.
 */
#include "engine/animation/AnimatorStateInfo.h"

#include "engine/animation/AnimatorController.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  if (!valid()) return false;
  const int hash = AnimatorController::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

}  // namespace engine
