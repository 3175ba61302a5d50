/*
 * Loads the window module at run time, finds its entry by name and runs the game through it. Each
 * way of getting no window ends in an empty result, on which the caller can go on headless.
 */
#include "app/WindowFrontEnd.h"

#include <dlfcn.h>

#include <iostream>
#include <utility>

#include "app/WindowModuleEntry.h"
#include "engine/platform/InstallLayout.h"

WindowFrontEnd::WindowFrontEnd(AppOptions options) : options_(std::move(options)) {}

std::filesystem::path WindowFrontEnd::ModulePath() {
  return engine::InstallLayout::Folder(engine::InstalledPart::Modules) / WindowModuleEntry::kFileName;
}

std::optional<int> WindowFrontEnd::Run() {
  const auto path = ModulePath();
  // Never closed: the module's code runs until the process exits (atexit handlers, threads).
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves the module's functions while loading, so a missing one ends up here and not
  // in the middle of a run.
  if (!module) {
    std::cerr << "plimbo: no window (the window module cannot be loaded: " << dlerror() << "); running headless\n";
    return std::nullopt;
  }
  // dlsym gives an untyped address: nothing checks that the module's function really has this
  // signature.
  const auto run = reinterpret_cast<WindowModuleEntry::Function>(dlsym(module, WindowModuleEntry::kSymbol));
  if (!run) {
    std::cerr << "plimbo: no window (" << path.string() << " has no " << WindowModuleEntry::kSymbol
              << "); running headless\n";
    return std::nullopt;
  }
  const int exitCode = run(options_, sizeof(AppOptions));
  if (exitCode == WindowModuleEntry::kNoWindow) return std::nullopt;
  return exitCode;
}
