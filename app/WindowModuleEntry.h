#pragma once

#include <cstddef>

#include "app/AppOptions.h"

// The window front-end (SDL, OpenGL and the renderer) is a module of its own beside the
// executable, loaded only when a window or a screenshot is asked for, so a headless run never
// maps the display libraries. This is the one function the module hands the executable.
namespace WindowModuleEntry {

inline constexpr const char* kFileName = "plimbo-window.so";
inline constexpr const char* kSymbol = "plimbo_window_run";
// What the entry returns when no window can be had here; the reason has been printed.
inline constexpr int kNoWindow = -1;

// `optionsSize` is the caller's sizeof(AppOptions): a module left over from another build is
// refused instead of reading options laid out differently.
using Function = int (*)(const AppOptions& options, std::size_t optionsSize);

}  // namespace WindowModuleEntry
