/*
 * Turns the boot's progress and failures into JSON lines. Boot steps, failed saves and boot
 * failures arrive through subscriptions made in the constructor, while scene lines are written
 * only when the driver asks, between frames. A boot failure is also kept, and the driver's loop
 * reads it to stop the run.
 */
#include "app/BootReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/boot/BootProgress.h"

// The handlers hold `this`, so the object must stay where it is, and the stream must outlive it.
BootReport::BootReport(std::ostream& out) : out_(out) {
  steps_ = BootProgress::Steps().Subscribe([this](const BootStep& step) {
    nlohmann::ordered_json line;
    line["event"] = "boot_step";
    line["step"] = step.Name;
    // Game and wall time come from the step itself; the frame number is read when the line is
    // written.
    line["gameTime"] = step.GameTime;
    line["frame"] = engine::Time::frameCount();
    line["wallMs"] = step.WallSeconds * 1000.0;
    // Details become fields of the line itself, so one named like a field above would replace that
    // field.
    for (const auto& [name, value] : step.Details) line[name] = value;
    out_ << line.dump() << '\n' << std::flush;
  });
  saveFailures_ = SaveFailureReport::Failures().Subscribe(
      [this](const SaveFailure& failure) { WriteSaveFailure(failure, "save_failed"); });
  failures_ = BootProgress::Failures().Subscribe([this](const BootFailure& failure) {
    bootFailure_ = failure;
    ReportFailure(failure);
  });
}

BootReport::~BootReport() {
  steps_.Dispose();
  saveFailures_.Dispose();
  failures_.Dispose();
}

void BootReport::ReportUnsavedProgress(const SaveFailure& failure) const {
  WriteSaveFailure(failure, "unsaved_progress");
}

void BootReport::WriteSaveFailure(const SaveFailure& failure, const char* kind) const {
  nlohmann::ordered_json line;
  line["event"] = "error";
  line["kind"] = kind;
  line["reason"] = failure.Reason;
  line["table"] = failure.Table;
  WriteStamped(line);
}

void BootReport::ReportFailure(const BootFailure& failure) const {
  nlohmann::ordered_json line;
  line["event"] = "error";
  line["kind"] = failure.kind;
  line["reason"] = failure.reason;
  line["advice"] = failure.advice;
  if (!failure.file.empty()) line["file"] = failure.file;
  line["canRestore"] = failure.canRestore;
  WriteStamped(line);
}

// Compares load counts rather than names, so loading the same scene again is reported too. If the
// count goes from 1 to 3 between two calls, one line is written, for the scene active now.
bool BootReport::CheckSceneLoaded() {
  const int loads = engine::SceneManager::sceneLoadCount();
  if (loads == lastLoadCount_) return false;
  lastLoadCount_ = loads;
  lastScene_ = engine::SceneManager::GetActiveScene().name();
  WriteSceneLine("scene_loaded");
  return true;
}

void BootReport::ReportFirstFrame() { WriteSceneLine("first_frame"); }

void BootReport::WriteSceneLine(const char* event) {
  nlohmann::ordered_json line;
  line["event"] = event;
  line["scene"] = engine::SceneManager::GetActiveScene().name();
  WriteStamped(line);
}

// The stamp is added last, and ordered_json keeps that order, so these fields close the line. Wall
// time is turned from seconds to milliseconds: 0.0402 becomes 40.2.
void BootReport::WriteStamped(nlohmann::ordered_json& line) const {
  line["gameTime"] = engine::Time::timeAsDouble();
  line["frame"] = engine::Time::frameCount();
  line["wallMs"] = BootProgress::WallSeconds() * 1000.0;
  // A text from a damaged file may hold bytes that are not UTF-8; they must not end the report.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n' << std::flush;
}
