#include <CLI/CLI.hpp>

#include "engine/platform/Log.h"

int main(int argc, char** argv) {
  CLI::App app{"Plimbo Yard: a one-thumb lane-racing game"};
  bool headless = false;
  app.add_flag("--headless", headless, "Run without a window");
  CLI11_PARSE(app, argc, argv);
  engine::Log::Info("Plimbo Yard");
  return 0;
}
