/*
 * Exports the module's entry with C linkage, so its symbol is the plain name the executable looks
 * up. An absent exit code is turned into kNoWindow, since the entry returns a bare int.
 */
#include <cstddef>
#include <iostream>

#include "app/WindowModuleEntry.h"
#include "app/window/WindowedGame.h"

extern "C" __attribute__((visibility("default"))) int plimbo_window_run(const AppOptions& options,
                                                                        std::size_t optionsSize) {
  // Compared before any field of options is read.
  if (optionsSize != sizeof(AppOptions)) {
    std::cerr << "plimbo: no window (" << WindowModuleEntry::kFileName
              << " was built with another version of the game); running headless\n";
    return WindowModuleEntry::kNoWindow;
  }
  const auto exitCode = WindowedGame(options).Run();
  return exitCode ? *exitCode : WindowModuleEntry::kNoWindow;
}
