#include "app/web/WebGame.h"

#include <emscripten/html5.h>

#include <iostream>
#include <string>
#include <utility>

#include "app/web/SaveFolder.h"
#include "app/window/FolderInUseScreen.h"
#include "app/window/ShippedTexts.h"
#include "engine/platform/Application.h"

WebGame::WebGame(AppOptions options) : options_(std::move(options)), boot_(options_), driver_(runtime_) {}

WebGame::~WebGame() { emscripten_set_visibilitychange_callback(this, false, nullptr); }

bool WebGame::Start() {
  std::optional<ScriptSession::Plan> plan;
  if (!WindowScript::PlanFor(options_, plan)) return false;
  // The canvas is as large as the page lays it out; the drawable has the screen's pixels.
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  render::WindowRunOptions window;
  window.framesPacedByHost = true;
  window.size = {cssWidth > 0 ? static_cast<int>(cssWidth) : options_.width,
                 cssHeight > 0 ? static_cast<int>(cssHeight) : options_.height};
  std::string why;
  if (!driver_.Open(window, why)) {
    std::cerr << "plimbo: no canvas (" << why << ")\n";
    return false;
  }
  if (!boot_.Prepare()) {
    folderInUseExit_ = FolderInUseScreen::Show(boot_);
    return true;
  }
  engine::Application::SetHeadless(false);
  ShippedTexts::AddToTheFont();
  if (plan) script_.emplace(runtime_, driver_, std::move(*plan));
  emscripten_set_visibilitychange_callback(this, false,
                                           [](int, const EmscriptenVisibilityChangeEvent* event, void* game) {
                                             static_cast<WebGame*>(game)->OnPageShown(!event->hidden);
                                             return EM_FALSE;
                                           });
  boot_.LoadFirstScene();
  return true;
}

bool WebGame::Frame(double elapsedSeconds) {
  if (ended_) return false;
  if (!shown_) return true;
  if (driver_.RunFrame(elapsedSeconds)) return true;
  ended_ = true;
  runtime_.SendApplicationQuit();
  SaveFolder::WriteBack();
  return false;
}

int WebGame::exitCode() const {
  if (folderInUseExit_) return *folderInUseExit_;
  const int exitCode = script_ && script_->exitCode() ? *script_->exitCode() : 0;
  return HeadlessDriver::CheckNothingUnsaved(script_ ? &script_->report() : nullptr, exitCode);
}

void WebGame::OnPageShown(bool shown) {
  if (shown == shown_ || ended_) return;
  shown_ = shown;
  // A hidden page is a phone's "gone to the background": the race stands still and the game
  // saves, and the saved files go to the browser's storage before the tab may be closed.
  runtime_.SendApplicationFocus(shown);
  runtime_.SendApplicationPause(!shown);
  if (!shown) SaveFolder::WriteBack();
}
