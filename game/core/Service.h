#pragma once

#include "game/core/Checked.h"

class AdService;
class AnalyticsService;
class GDPRService;
class ParameterService;
class PlayerClearStageService;
class PlayerService;
class PushService;
class ReviewService;
class SkinService;
class StageService;
class VersionService;
class WordService;

// The services of the game manager, each the instance it holds right now. Call these at the
// point of use and keep nothing: building the caches replaces most services. Each is none when
// no game manager exists, or before the start-up step that creates it; reaching through none
// throws an error that names the accessor. A service entered in ServiceRegistry (a test's own)
// answers instead of the game manager's.
class Service {
 public:
  static Checked<ParameterService> Param();
  static Checked<WordService> Word();
  static Checked<VersionService> Version();
  static Checked<PlayerService> Player();
  static Checked<AdService> Ad();
  static Checked<AnalyticsService> Analytics();
  static Checked<ReviewService> Review();
  static Checked<PushService> Push();
  static Checked<SkinService> Skin();
  static Checked<StageService> Stage();
  static Checked<GDPRService> GDPR();
  static Checked<PlayerClearStageService> PlayerClearStage();
};
