#pragma once

#include <ostream>
#include <string>

#include "engine/reactive/Disposable.h"
#include "game/data/SaveFailureReport.h"

// Writes what a headless run does to a stream as JSON lines, one object per line:
//   {"event":"boot_step","step":"InitSetting","gameTime":0.016666,"frame":1,"wallMs":4.2, ...details}
//   {"event":"scene_loaded","scene":"InGame","gameTime":0.05,"frame":3,"wallMs":61.5}
//   {"event":"first_frame","scene":"InGame","gameTime":0.066666,"frame":4,"wallMs":62.1}
//   {"event":"error","kind":"save_failed","reason":"SQLITE_FULL (13): database or disk is full",
//    "table":"player_info","gameTime":12.5,"frame":750,"wallMs":900.2}
// A boot step carries the numbers that tell a first start from a later one (skin rows, ...). A
// save failure is written once for a run of failed saves, as the player is told once.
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

 private:
  void WriteSceneLine(const char* event);
  void WriteSaveFailure(const SaveFailure& failure);

  std::ostream& out_;
  engine::Disposable steps_;
  engine::Disposable saveFailures_;
  int lastLoadCount_ = 0;
  std::string lastScene_;
};
