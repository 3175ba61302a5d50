/*
 * Emits progress by two routes that share one output stream. Boot steps are pushed: the
 * constructor subscribes and a line goes out as each step is announced. Scene loads are pulled:
 * the owner has to call CheckSceneLoaded between frames.
 */
#include "app/BootReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/BootProgress.h"

BootReport::BootReport(std::ostream& out) : out_(out) {
  steps_ = BootProgress::Steps().Subscribe([this](const BootStep& step) {
    nlohmann::ordered_json line;
    line["event"] = "boot_step";
    line["step"] = step.Name;
    line["gameTime"] = step.GameTime;
    line["frame"] = engine::Time::frameCount();
    line["wallMs"] = step.WallSeconds * 1000.0;
    for (const auto& [name, value] : step.Details) line[name] = value;
    out_ << line.dump() << '\n' << std::flush;
  });
}

// The subscription captures `this`, so it has to end before the object does.
BootReport::~BootReport() { steps_.Dispose(); }

bool BootReport::CheckSceneLoaded() {
  const int loads = engine::SceneManager::sceneLoadCount();
  // Comparing counts rather than names also catches a reload of the same scene; two loads between
  // calls give one line.
  if (loads == lastLoadCount_) return false;
  lastLoadCount_ = loads;
  lastScene_ = engine::SceneManager::GetActiveScene().name();
  nlohmann::ordered_json line;
  line["event"] = "scene_loaded";
  line["scene"] = lastScene_;
  line["gameTime"] = engine::Time::timeAsDouble();
  line["frame"] = engine::Time::frameCount();
  line["wallMs"] = BootProgress::WallSeconds() * 1000.0;
  out_ << line.dump() << '\n' << std::flush;
  return true;
}
