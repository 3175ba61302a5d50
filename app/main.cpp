#include <exception>
#include <iostream>

#include "app/CommandLine.h"
#include "app/HeadlessDriver.h"

int main(int argc, char** argv) {
  AppOptions options;
  if (const auto exitCode = CommandLine::Parse(argc, argv, options)) return *exitCode;
  try {
    if (!options.headless) {
      std::cerr << "plimbo: this build has no window; running headless\n";
    }
    return HeadlessDriver(options).Run();
  } catch (const std::exception& error) {
    std::cerr << "plimbo: fatal: " << error.what() << "\n";
    return 1;
  }
}
