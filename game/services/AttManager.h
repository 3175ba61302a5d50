#pragma once

#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/routine/Routine.h"
#include "game/core/ZorvSingletonComponent.h"

enum class AttStatus { AUTHORIZED = 0, DENIED = 1, OTHER = 2 };

// What the tracking-consent request answered.
struct AttStatusDto {
  AttStatus attStatus = AttStatus::OTHER;
  bool isAuthorizationTriggered = false;
};

// The tracking-consent manager of the other mobile platform. Here tracking needs no consent,
// so every question has a fixed answer and a request answers as if the player had allowed it.
class AttManager : public ZorvSingletonComponent<AttManager> {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/AttManager";

  // The manager, made from its template and kept across scene loads when none exists yet.
  static AttManager* I();

  AttStatus GetAttStatus() const { return AttStatus::AUTHORIZED; }
  std::string GetIdfa() const { return ""; }
  int GetIosVersion() const { return 0; }
  void OpenTrackingSettings() {}
  // Answers at once with AUTHORIZED on AttPopupAsObservable.
  void OnAttRequest();
  // Ends after one frame.
  engine::Routine ShowAttPopup();

  engine::IObservable<AttStatusDto> AttPopupAsObservable() const { return attPopup_.AsObservable(); }
  AttStatus LastAnsweredStatus() const { return lastStatus_; }

 private:
  static AttStatus ParseStatus(const std::string& answer);

  engine::Subject<AttStatusDto> attPopup_;
  AttStatus lastStatus_ = AttStatus::OTHER;
};
