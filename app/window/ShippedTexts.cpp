/*
 * Gathers the shipped JSON files and feeds their contents to the font.
 */
#include "app/window/ShippedTexts.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/render/FontGlyphs.h"

void ShippedTexts::AddToTheFont() {
  const std::filesystem::path data = engine::Application::dataPath();
  std::vector<std::filesystem::path> files{data / "JsonData.json"};
  std::error_code error;
  // With an error_code, a missing folder gives an empty range instead of an exception, and
  // JsonData.json is still read.
  for (const auto& entry : std::filesystem::directory_iterator(data / "BuildIn" / "Master", error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    // The file goes in unparsed, keys and punctuation included; one that cannot be opened is
    // skipped.
    if (in) engine::FontGlyphs::AddGlyphText(std::string(std::istreambuf_iterator<char>(in), {}));
  }
}
