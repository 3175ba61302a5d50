#pragma once

#include <ostream>
#include <string>

#include "engine/reactive/Disposable.h"

// Writes what a headless run does to a stream as JSON lines, one object per line:
//   {"event":"boot_step","step":"InitSetting","gameTime":0.016666,"frame":1,"wallMs":4.2, ...details}
//   {"event":"scene_loaded","scene":"InGame","gameTime":0.05,"frame":3,"wallMs":61.5}
// A boot step carries the numbers that tell a first start from a later one (skin rows, ...).
class BootReport {
 public:
  explicit BootReport(std::ostream& out);
  ~BootReport();
  BootReport(const BootReport&) = delete;
  BootReport& operator=(const BootReport&) = delete;

  // Reports the scene that became active since the last call, if any; true when one did.
  bool CheckSceneLoaded();
  const std::string& lastScene() const { return lastScene_; }

 private:
  std::ostream& out_;
  engine::Disposable steps_;
  int lastLoadCount_ = 0;
  std::string lastScene_;
};
