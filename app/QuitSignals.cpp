#include "app/QuitSignals.h"

#include <signal.h>

#include "engine/platform/Application.h"

namespace {

// Only sets the quit request (a lock-free atomic): the main loop sees it after the frame.
void RequestQuit(int) { engine::Application::Quit(); }

}  // namespace

void QuitSignals::Install() {
  engine::Application::IsQuitRequested();  // its state exists before a signal can touch it
  struct sigaction action {};
  action.sa_handler = RequestQuit;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
