#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/Tr.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popups/BasePopup.h"
#include "game/popups/StageProgress.h"

class StageEntity;

// The result dialog of a lost race, with three ways on: the yes button retries the stage with
// coins after a rewarded video ("coin_mfzs"), the no button skips it after one ("pass_mfzs"; it
// reads "Retry stage" while a road-map stage is replayed), and the close button gives up; it shows
// only after "show_gameover_close_btn_time" seconds. A button without a ready video is hidden.
// The screen that opens it writes the coin texts and wires what each way grants.
class GameOverPopup : public BasePopup {
 public:
  // After the coin mark of the give-up button.
  static constexpr const char* kGiveUpFormat = engine::TrNoop("{0} and give up");
  static constexpr const char* kRetryReplay = engine::TrNoop("Retry\nstage");

  using BasePopup::Init;
  void Init(int32_t currentStageNum, const StageEntity& stage);
  engine::Routine ShowCloseBtn();
  // The line that names what ended the race, over the progress; hidden when empty.
  void SetOutcome(const engine::LocalText& outcome);
  // A video that did not pay leaves the button to be pressed again.
  void RearmYes() { _isOk = false; }
  void RearmNo() { _isNo = false; }

  engine::Ref<engine::Text> CoinMultText;
  engine::Ref<engine::Text> GetCoinText;
  engine::Ref<engine::Text> EnoughText;
  engine::Ref<StageProgress> _stageProgress;
  engine::Ref<engine::Text> OutcomeText;
};
