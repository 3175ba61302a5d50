#include "game/services/AdService.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "engine/reactive/Observable.h"
#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/SdkIdsEntity.h"
#include "game/services/DebugService.h"
#include "game/services/GameAudioVolumes.h"
#include "game/services/ParameterService.h"
#include "game/util/ZorvTimeUtil.h"

bool AdService::CanShowFullScreenAd() {
  if (!ShouldShowFullScreenAd) return false;
  ShouldShowFullScreenAd = false;
  // Drawn before the clock is asked: whether the wall clock lets an advertisement through must
  // never shift the game's random numbers, or a seeded run would play differently (the roulette
  // included) depending on how fast the machine ran it.
  const int draw = engine::Random::Range(1, 100);

  const std::int64_t now = ZorvTimeUtil::GetNow();
  const auto& record = GD::M()->PlayerEntity.Value();
  const auto quietPeriod = static_cast<std::int64_t>(Service::Param()->GetParam("fullscreen_ad_show_game_start_time"));
  if (record.GameStartedAt > 0 && now < record.GameStartedAt + quietPeriod) return false;
  const auto interval = static_cast<std::int64_t>(Service::Param()->GetParam("fullscreen_ad_interval"));
  if (record.LastFullScreenAdWatchedAt > 0 && now < record.LastFullScreenAdWatchedAt + interval) return false;
  return static_cast<float>(draw) / 100.0f <= Service::Param()->GetParam("fullscreen_ad_rate");
}

void AdService::ShowFullScreenAd(const Action& callback) {
  // The debug switch is tested first, so with advertisements removed the one-shot permission is
  // not consumed.
  if (!DebugService::IsDebugRemoveAdMode() && CanShowFullScreenAd()) {
    ShowFullScreenAd(
        [callback] {
          GameAudioVolumes::RestoreFromPlayerSettings();
          if (callback) callback();
        },
        nullptr);
    return;
  }
  if (callback) callback();
}

void AdService::ShowFullScreenAd(const Action& /*onSuccess*/, const Action& /*onFailed*/) {
  _onAdStarted = [] { GameAudioVolumes::Mute(); };
}

void AdService::ShowRewardVideoAd(const Action& onSuccess, const Action& /*onFailed*/) {
  const double timeout = Service::Param()->GetParam("reward_video_ad_result_timeout");
  // An earlier pending time-out is replaced, not cancelled: it still fires and restores audio.
  std::weak_ptr<engine::Disposable> slot = _timeoutDisposable;
  *_timeoutDisposable = engine::Observable::Timer(timeout).Subscribe([slot](const std::int64_t&) {
    // The timer holds the slot weakly, so the lock fails once the service is gone; the audio is
    // restored either way.
    if (const auto stored = slot.lock()) {
      stored->Dispose();
      *stored = engine::Disposable();
    }
    GameAudioVolumes::RestoreFromPlayerSettings();
  });
  // With the debug switch on, the timer started above stays pending and restores the audio once
  // more when it fires.
  if (!DebugService::IsDebugRemoveAdMode()) return;
  GameAudioVolumes::RestoreFromPlayerSettings();
  if (onSuccess) onSuccess();
  GameAudioVolumes::RestoreFromPlayerSettings();
}

std::string AdService::GetSdkId(const std::string& key) const {
  const auto& ids = GD::M()->SdkIdsList;
  const auto found =
      std::find_if(ids.begin(), ids.end(), [&key](const SdkIdsEntity& row) { return row.Keyword == key; });
  return found == ids.end() ? std::string() : found->Android;
}
