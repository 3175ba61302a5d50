#pragma once

// What the user's character asks of the in-game presenter during the race: the max-power offer
// shows when the character leaves a gimmick and hides when it reaches the next one. The in-game
// presenter implements it; rivals have none.
class IInGamePresenter {
 public:
  virtual ~IInGamePresenter() = default;
  virtual void ShowMaxPowerPopup() = 0;
  virtual void HideMaxPowerPopup() = 0;
};
