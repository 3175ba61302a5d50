#include "app/window/WindowScript.h"

#include <iostream>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

WindowScript::WindowScript(engine::Runtime& runtime, render::WindowDriver& window, ScriptSession::Plan plan)
    : runtime_(runtime), capture_(window), session_(std::move(plan), std::cout, &capture_) {
  hook_ = runtime_.AddFrameHook(engine::FramePhase::BeginFrame, [this] { BeforeFrame(); });
}

WindowScript::~WindowScript() { runtime_.RemoveFrameHook(hook_); }

void WindowScript::BeforeFrame() {
  if (exitCode_) return;
  exitCode_ = session_.BeforeFrame();
  if (exitCode_) engine::Application::Quit();
}
