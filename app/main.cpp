#include <exception>
#include <iostream>

#include "app/BackupRestore.h"
#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"
#include "app/QuitSignals.h"
#include "app/WindowFrontEnd.h"
#include "engine/platform/Log.h"
#include "game/data/ZorvDataManager.h"

int main(int argc, char** argv) {
  AppOptions options;
  if (const auto exitCode = CommandLine::Parse(argc, argv, options)) return *exitCode;
  if (options.verbose) engine::Log::SetConsoleLevel(engine::LogLevel::Info);
  QuitSignals::Install();
  // The disk is written beside the frames, never in them.
  ZorvDataManager::SavesOnAWriterThread = true;
  try {
    if (options.restoreBackup) return BackupRestore(options).Run(std::cout, std::cerr);
    if (!options.headless) {
      if (const auto exitCode = WindowFrontEnd(options).Run()) return *exitCode;
      // A screenshot that cannot be drawn is a failure, not a headless run.
      if (!options.screenshotPath.empty()) return ExitCode::kFatal;
    }
    return HeadlessDriver(options).Run();
  } catch (const std::exception& error) {
    std::cerr << "plimbo: fatal: " << error.what() << "\n";
    return ExitCode::kFatal;
  }
}
