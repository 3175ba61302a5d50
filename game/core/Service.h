#pragma once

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
// point of use and keep nothing: building the caches replaces most services. Each is null when
// no game manager exists, or before the start-up step that creates it.
class Service {
 public:
  static ParameterService* Param();
  static WordService* Word();
  static VersionService* Version();
  static PlayerService* Player();
  static AdService* Ad();
  static AnalyticsService* Analytics();
  static ReviewService* Review();
  static PushService* Push();
  static SkinService* Skin();
  static StageService* Stage();
  static GDPRService* GDPR();
  static PlayerClearStageService* PlayerClearStage();
};
