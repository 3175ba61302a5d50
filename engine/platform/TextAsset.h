#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

// A text or binary file shipped under the assets folder. `text` is the content as UTF-8 with
// any byte-order mark removed; `bytes()` is the file exactly as stored.
class TextAsset {
 public:
  TextAsset(std::string assetName, std::string fileContent);

  std::string name;
  std::string text;

  std::span<const std::uint8_t> bytes() const;

 private:
  std::string raw_;
};

}  // namespace engine
