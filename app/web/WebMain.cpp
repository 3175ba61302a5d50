// The browser build's entry: the page hands the URL's query parameters over as the command
// line's options, the game boots into the canvas and then runs one frame per animation frame.
#include <emscripten.h>

#include <exception>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/web/WebGame.h"
#include "game/data/ZorvDataManager.h"

namespace {

std::unique_ptr<WebGame> game;
double previousFrame = 0.0;

void RunFrame() {
  const double now = emscripten_get_now();
  const double elapsed = previousFrame > 0.0 ? (now - previousFrame) / 1000.0 : 1.0 / 60.0;
  previousFrame = now;
  try {
    if (game->Frame(elapsed)) return;
    std::cout << std::flush;
    emscripten_cancel_main_loop();
    EM_ASM(
        {
          if (Module.plimboEnded) Module.plimboEnded($0);
        },
        game->exitCode());
  } catch (const std::exception& error) {
    std::cerr << "plimbo: fatal: " << error.what() << "\n";
    emscripten_cancel_main_loop();
  }
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  if (const auto exitCode = CommandLine::Parse(argc, argv, options)) return *exitCode;
  // The saves stay on the caller's thread here: the folder is written back to the browser's
  // storage between frames, when no commit may be under way.
  ZorvDataManager::SavesOnAWriterThread = false;
  try {
    game = std::make_unique<WebGame>(options);
    if (!game->Start()) return 1;
  } catch (const std::exception& error) {
    std::cerr << "plimbo: fatal: " << error.what() << "\n";
    return 1;
  }
  // The browser calls the frame at its own rate; main returns and the game lives on.
  emscripten_set_main_loop(RunFrame, 0, false);
  return 0;
}
