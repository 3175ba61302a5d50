/*
 * Plays a script inside the window's frame loop, through a hook at the beginning of each frame.
 * The hook advances the session until it yields an exit code, keeps that code and makes the
 * application quit.
 */
#include "app/window/WindowScript.h"

#include <iostream>
#include <utility>

#include "app/ScriptError.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

bool WindowScript::PlanFor(const AppOptions& options, std::optional<ScriptSession::Plan>& plan) {
  // Having no script is not an error: plan is left untouched.
  if (!options.scripted()) return true;
  try {
    plan = ScriptSession::PlanFor(options);
    return true;
  } catch (const ScriptError& failure) {
    std::cerr << "plimbo: " << failure.what() << "\n";
    return false;
  }
}

WindowScript::WindowScript(engine::Runtime& runtime, render::WindowDriver& window, ScriptSession::Plan plan)
    : runtime_(runtime), capture_(window), session_(std::move(plan), std::cout, &capture_) {
  hook_ = runtime_.AddFrameHook(engine::FramePhase::BeginFrame, [this] { BeforeFrame(); });
}

// The hook captures this, so it must not outlive the object.
WindowScript::~WindowScript() { runtime_.RemoveFrameHook(hook_); }

void WindowScript::BeforeFrame() {
  // Frames may still begin after the script's end; the first exit code stands.
  if (exitCode_) return;
  exitCode_ = session_.BeforeFrame();
  // The script is over: nobody is there to answer a question.
  if (exitCode_) engine::Application::QuitWithoutAsking();
}
