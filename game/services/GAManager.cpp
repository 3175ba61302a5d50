/*
 * Starts the analytics SDK and reports logged errors to it through a log receiver registered in
 * Start and removed in OnDestroy.
 */
#include "game/services/GAManager.h"

#include "engine/core/GameObject.h"
#include "game/services/platform/AnalyticsSdk.h"

void GAManager::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void GAManager::Start() {
  AnalyticsSdk::Current().Initialize();
  // The receiver captures this, so it must be removed before the component goes away.
  receiver_ = engine::Log::AddReceiver(
      [this](engine::LogLevel level, const std::string& message) { TrackExceptionEvent(level, message); });
}

void GAManager::OnDestroy() {
  if (receiver_ >= 0) engine::Log::RemoveReceiver(receiver_);
  // The reset makes a second call remove nothing.
  receiver_ = -1;
}

void GAManager::TrackExceptionEvent(engine::LogLevel level, const std::string& /*message*/) {
  if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) return;
  // A back-end that logs an error while reporting must not report itself for ever.
  if (reporting_) return;
  // Set around the report because a log line written during it would call back into this method.
  reporting_ = true;
  AnalyticsSdk::Current().NewDesignEvent("Exception");
  reporting_ = false;
}
