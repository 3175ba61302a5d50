#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Every JSON text that comes from outside the program (shipped or downloaded masters, files of
// the data folder, server answers) is parsed through here. The parser copes with any depth, but
// copying, comparing or printing a value recurses once per level, so a text nested tens of
// thousands of levels deep would overflow the stack later on. No file of ours comes anywhere near
// kMaxDepth levels, so deeper texts are refused before they are parsed.
class JsonLimits {
 public:
  static constexpr std::size_t kMaxDepth = 256;

  // The deepest nesting of arrays and objects, counted outside strings; counting stops at the
  // first level above `limit`, so the answer is at most limit + 1 whatever the text's size.
  static std::size_t NestingDepth(std::string_view text, std::size_t limit = kMaxDepth);

  // One JSON value, or nothing for a text that is not JSON or is nested deeper than kMaxDepth;
  // `error` then says why in words safe to log: a position, never a piece of the text (which may
  // hold a key).
  template <class Json = nlohmann::json>
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr) {
    if (NestingDepth(text) > kMaxDepth) {
      SetError(error, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
      return std::nullopt;
    }
    try {
      return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
      SetError(error, "not valid JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const nlohmann::json::exception&) {
      SetError(error, "holds a number too large to read");
    }
    return std::nullopt;
  }

  // A whole number that fits Int, or nothing. A float, a string, or an integer outside Int's range
  // is refused here: converting it with get<Int>() would be undefined behaviour.
  template <class Int, class Json>
  static std::optional<Int> Integer(const Json& value) {
    if (value.is_number_unsigned()) {
      const auto number = value.template get<std::uint64_t>();
      if (!std::in_range<Int>(number)) return std::nullopt;
      return static_cast<Int>(number);
    }
    if (value.is_number_integer()) {
      const auto number = value.template get<std::int64_t>();
      if (!std::in_range<Int>(number)) return std::nullopt;
      return static_cast<Int>(number);
    }
    return std::nullopt;
  }

 private:
  static void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
  }
};

}  // namespace engine
