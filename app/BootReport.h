#pragma once

#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reactive/Disposable.h"
#include "game/boot/BootFailure.h"
#include "game/data/SaveFailureReport.h"

// Writes what a headless run does to a stream as JSON lines, one object per line:
//   {"event":"boot_step","step":"InitSetting","gameTime":0.016666,"frame":1,"wallMs":4.2, ...details}
//   {"event":"scene_loaded","scene":"InGame","gameTime":0.05,"frame":3,"wallMs":61.5}
//   {"event":"first_frame","scene":"InGame","gameTime":0.066666,"frame":4,"wallMs":62.1}
//   {"event":"error","kind":"save_failed","reason":"SQLITE_FULL (13): database or disk is full",
//    "table":"player_info","gameTime":12.5,"frame":750,"wallMs":900.2}
// A boot step carries the numbers that tell a first start from a later one (skin rows, ...). A
// save failure is written once for a run of failed saves, as the player is told once.
// A boot that cannot go on writes an error line with what is wrong and what the player can do:
//   {"event":"error","kind":"boot_failed","reason":"Your saved game ... is damaged ...","advice":"...",
//    "file":".../tmp.png","canRestore":true,"gameTime":0.016666,"frame":1,"wallMs":40.2}
class BootReport {
 public:
  explicit BootReport(std::ostream& out);
  ~BootReport();
  BootReport(const BootReport&) = delete;
  BootReport& operator=(const BootReport&) = delete;

  // Reports the scene that became active since the last call, if any; true when one did.
  bool CheckSceneLoaded();
  // Reports that the active scene has run its first frame.
  void ReportFirstFrame();
  const std::string& lastScene() const { return lastScene_; }
  // Why the boot stopped, once it has.
  const std::optional<BootFailure>& bootFailure() const { return bootFailure_; }
  // Writes an error line for a failure found outside the game (a run that ended before its boot).
  void ReportFailure(const BootFailure& failure) const;
  // Writes the error line of a run that ends with progress its saves could not write:
  //   {"event":"error","kind":"unsaved_progress","reason":"SQLITE_FULL (13): ...","table":"",...}
  void ReportUnsavedProgress(const SaveFailure& failure) const;

 private:
  void WriteSceneLine(const char* event);
  // Adds the game time, frame and wall time to `line` and writes it.
  void WriteStamped(nlohmann::ordered_json& line) const;
  void WriteSaveFailure(const SaveFailure& failure, const char* kind) const;

  std::ostream& out_;
  engine::Disposable steps_;
  engine::Disposable saveFailures_;
  engine::Disposable failures_;
  std::optional<BootFailure> bootFailure_;
  int lastLoadCount_ = 0;
  std::string lastScene_;
};
