#include "app/WindowFrontEnd.h"

#include <dlfcn.h>

#include <iostream>
#include <system_error>
#include <utility>

#include "app/WindowModuleEntry.h"

WindowFrontEnd::WindowFrontEnd(AppOptions options) : options_(std::move(options)) {}

std::filesystem::path WindowFrontEnd::ModulePath() {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return WindowModuleEntry::kFileName;
  const auto folder = executable.parent_path();
  // In the build tree the module sits beside the executable; installed, the executable is in
  // bin/ and the module in lib/plimbo-yard/.
  const auto beside = folder / WindowModuleEntry::kFileName;
  const auto installed = folder.parent_path() / WindowModuleEntry::kInstalledFolder / WindowModuleEntry::kFileName;
  return std::filesystem::exists(beside, error) || !std::filesystem::exists(installed, error) ? beside : installed;
}

std::optional<int> WindowFrontEnd::Run() {
  const auto path = ModulePath();
  // Never closed: the module's code runs until the process exits (atexit handlers, threads).
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::cerr << "plimbo: no window (the window module cannot be loaded: " << dlerror() << "); running headless\n";
    return std::nullopt;
  }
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
