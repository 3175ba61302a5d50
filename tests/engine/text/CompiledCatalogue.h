#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Compiles a .po text with msgfmt into <folder>/<code>/LC_MESSAGES/plimbo-yard.mo, as the build
// does, and returns the .mo file's path.
inline std::string CompileCatalogue(const std::filesystem::path& folder, const std::string& code,
                                    const std::string& poText) {
  const std::filesystem::path messages = folder / code / "LC_MESSAGES";
  std::filesystem::create_directories(messages);
  const std::filesystem::path po = folder / (code + ".po");
  std::ofstream(po, std::ios::binary) << poText;
  const std::filesystem::path mo = messages / "plimbo-yard.mo";
  const std::string command = "msgfmt -o '" + mo.string() + "' '" + po.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return mo.string();
}
