/*
 * Sets up the result dialog of a lost race: it reports the loss, shows the progress and settles
 * which ways on are offered. The close button is hidden at once and comes back through a timed
 * routine, while the two video buttons depend on whether their own video is ready.
 */
#include "game/popups/GameOverPopup.h"

#include "engine/platform/Numbers.h"
#include "engine/routine/Wait.h"
#include "game/core/Service.h"
#include "game/popups/PopupControls.h"
#include "game/popups/RewardedVideo.h"
#include "game/sdk/NalvexManager.h"
#include "game/services/ParameterService.h"
#include "game/services/PlayerService.h"
#include "game/services/StageService.h"

void GameOverPopup::Init(int32_t currentStageNum, const StageEntity& stage) {
  if (NalvexManager* sdk = NalvexManager::instance.get()) {
    sdk->OnTjCustom("self_InGame", "result", "1");
    sdk->OnTjCustom("self_InGame", "level", engine::Numbers::Format(Service::Player()->CurrentStageNum()));
  }
  if (_stageProgress) _stageProgress->Init(currentStageNum, stage);
  // Hidden before the routine starts, so the routine's later show is what counts.
  PopupControls::SetShown(_closeBtn.get(), false);
  StartRoutine(ShowCloseBtn());
  if (Service::Stage()->RewardStageOrder != 0) PopupControls::SetText(_noTxt.get(), engine::TrText(kRetryReplay));
  // Readiness is asked once, here; the two videos are independent, so one button can remain
  // without the other.
  if (!RewardedVideo::IsReady("coin_mfzs")) PopupControls::SetShown(_yesBtn.get(), false);
  if (!RewardedVideo::IsReady("pass_mfzs")) PopupControls::SetShown(_noBtn.get(), false);
}

void GameOverPopup::SetOutcome(const engine::LocalText& outcome) { PopupControls::SetLine(OutcomeText.get(), outcome); }

engine::Routine GameOverPopup::ShowCloseBtn() {
  co_await engine::Wait::Seconds(Service::Param()->GetParam("show_gameover_close_btn_time"));
  PopupControls::SetShown(_closeBtn.get(), true);
}
