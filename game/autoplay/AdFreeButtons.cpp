#include "game/autoplay/AdFreeButtons.h"

#include <algorithm>

namespace {

// The user-skin offer on the player's stage 3 is free: its yes button plays no video and the
// offer cannot be refused there.
constexpr int kFreeSkinOfferStage = 3;

}  // namespace

std::optional<size_t> AdFreeButtons::Choose(const std::vector<Control>& pressable, int currentStageNum) {
  std::optional<size_t> chosen;
  int chosenRank = 0;
  for (size_t i = 0; i < pressable.size(); ++i) {
    const std::optional<int> rank = Rank(pressable[i], currentStageNum);
    if (rank && (!chosen || *rank < chosenRank)) {
      chosen = i;
      chosenRank = *rank;
    }
  }
  return chosen;
}

bool AdFreeButtons::Within(const Control& control, const char* dialogNamePart) {
  return std::any_of(control.ancestors.begin(), control.ancestors.end(), [dialogNamePart](const std::string& name) {
    return name.find(dialogNamePart) != std::string::npos;
  });
}

std::optional<int> AdFreeButtons::Rank(const Control& control, int currentStageNum) {
  const std::string& name = control.name;
  // The race's start and the challenge's spin.
  if (name == "StartBtn") return 0;
  // A treasure box costs a key, not a video.
  if (name.starts_with("Box") && Within(control, "SelectBoxPopup")) {
    return control.pressedBefore ? std::nullopt : std::optional<int>(1);
  }
  if (name == "YesBtn") {
    // A message box's OK, and the one free skin offer; every other yes plays a video.
    if (Within(control, "CommonPopup") || Within(control, "CmnPopup")) return 1;
    if (Within(control, "UserSkin") && currentStageNum == kFreeSkinOfferStage) return 1;
    return std::nullopt;
  }
  if (name == "NoBtn") {
    // Refusing an offer is free, but on the game-over dialog "no" is the skip after a video.
    if (Within(control, "GameOver")) return std::nullopt;
    return 2;
  }
  if (name == "CloseBtn" || name == "CloseButton" || name == "closeBtn") return 3;
  return std::nullopt;
}
