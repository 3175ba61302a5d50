#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"

// Starts the analytics SDK and reports every error and exception the game logs as the design
// event "Exception" (the message itself is not sent). Lives across scene loads.
class GAManager : public engine::Component {
 public:
  void TrackExceptionEvent(engine::LogLevel level, const std::string& message);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int receiver_ = -1;
  bool reporting_ = false;
};
