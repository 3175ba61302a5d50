#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/IObservable.h"
#include "game/boot/BootFailure.h"

// One step of the boot road as it happened: its name, the game time it ran at, and the few
// numbers that tell a first start from a later one.
struct BootStep {
  std::string Name;
  double GameTime = 0.0;
  // Wall-clock seconds since the process started (measured from static initialisation).
  double WallSeconds = 0.0;
  std::vector<std::pair<std::string, int64_t>> Details;
};

// The boot road's steps as they happen, for the headless report and for tests.
class BootProgress {
 public:
  static void Report(std::string name, std::vector<std::pair<std::string, int64_t>> details = {});
  static engine::IObservable<BootStep> Steps();
  // The boot road cannot go on, and why.
  static void Fail(const BootFailure& failure);
  static engine::IObservable<BootFailure> Failures();
  // Wall-clock seconds since the process started.
  static double WallSeconds();
};
