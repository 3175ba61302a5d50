#pragma once

#include <optional>

#include "app/AppOptions.h"
#include "app/ScriptSession.h"
#include "app/window/WindowFrameCapture.h"
#include "engine/core/FrameHooks.h"

namespace engine {
class Runtime;
}
namespace render {
class WindowDriver;
}

// Plays a script (or the bot) in the window: before every frame, as headless. The game quits
// once the script has ended; its exit code is then known.
class WindowScript {
 public:
  // The plan of the script (or the bot) the options ask for, nothing when they ask for none; false,
  // with the reason printed on stderr, when the script is wrong.
  static bool PlanFor(const AppOptions& options, std::optional<ScriptSession::Plan>& plan);

  WindowScript(engine::Runtime& runtime, render::WindowDriver& window, ScriptSession::Plan plan);
  ~WindowScript();
  WindowScript(const WindowScript&) = delete;
  WindowScript& operator=(const WindowScript&) = delete;

  const std::optional<int>& exitCode() const { return exitCode_; }
  const BootReport& report() const { return session_.bootReport(); }

 private:
  void BeforeFrame();

  engine::Runtime& runtime_;
  WindowFrameCapture capture_;
  ScriptSession session_;
  engine::FrameHookId hook_ = 0;
  std::optional<int> exitCode_;
};
