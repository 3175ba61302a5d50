#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/text/LocalText.h"
#include "game/data/SkinType.h"
#include "game/data/entity/SkinEntity.h"

class StageEntity;
class StageOrderEntity;

class BasePopup;

// The race scene's result dialogs, each run to its end: it opens the dialog, wires what its
// buttons grant and books it through the services, and ends once the dialog has gone (at once
// when there is nothing to offer). The in-game screen keeps one on its object and waits for each
// routine in turn; the reward timers end with that object.
//
//   co_await results->ShowClearPanel(order, playTime);
//   co_await results->ShowNormalSkinPopup();
class ResultPopups : public engine::Behaviour {
 public:
  static constexpr const char* kSkinVideo = "skin_mfzs";
  static constexpr const char* kCoinRetryVideo = "coin_mfzs";
  static constexpr const char* kSkipVideo = "pass_mfzs";

  // Whether a reward gauge at `gauge` points stands at a whole multiple of its `step`.
  static bool PassesGaugeTest(int gauge, int step);
  // Play times are reported in whole seconds from 1 to 300.
  static int ReportedSeconds(double seconds);

  // `outcome` names how the race was won; empty shows no line.
  engine::Routine ShowClearPanel(const StageOrderEntity& order, float time, engine::LocalText outcome = {});
  engine::Routine ShowClearPanelTestA(float clearTime, int32_t muscleCount, const StageOrderEntity& order,
                                      const StageEntity& stage, engine::LocalText outcome = {});
  engine::Routine ShowNormalSkinPopup();
  engine::Routine ShowItemPopup();
  engine::Routine ShowSkinGaugePopup(float stageSkinParameter);
  // `outcome` names what ended the race ("掉进了坑里"); empty shows no line.
  engine::Routine ShowGameOverPanel(int32_t interstitialCount, const StageEntity& stage, const StageOrderEntity& order,
                                    int32_t clearTime, engine::LocalText outcome = {});

 private:
  engine::Routine ShowSkinRewardPopup(SkinType type);
  // Waits until the dialog has hidden (or gone with its scene).
  static engine::Routine WaitUntilHidden(BasePopup* popup);
  static void ReportPlayTime(double seconds);
  // The win of the stage number the clear has already raised, and the play time.
  static void ReportWin(double seconds);
  static void ReloadRace();
  static void Skip(int32_t interstitialCount, const StageOrderEntity& order, int32_t clearTime);
  static void GiveUp(const StageOrderEntity& order);
  static int32_t SkippedStageId(const StageOrderEntity& order);
};
