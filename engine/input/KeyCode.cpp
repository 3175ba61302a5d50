/*
 * Maps the control name of a keyboard path to a KeyCode without regard to case. Letters and digits
 * are computed as offsets from the first key of their run, so A to Z and Alpha0 to Alpha9 must
 * stay contiguous and in order in the enum. Other names are looked up one by one, and an unknown
 * or empty name gives nullopt.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// std::tolower is undefined for negative values other than EOF, which a non-ASCII char can be,
// hence the cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

constexpr std::array<std::pair<std::string_view, KeyCode>, 26> NamedKeys{{
    {"upArrow", KeyCode::UpArrow},
    {"downArrow", KeyCode::DownArrow},
    {"leftArrow", KeyCode::LeftArrow},
    {"rightArrow", KeyCode::RightArrow},
    {"space", KeyCode::Space},
    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"delete", KeyCode::Delete},
    {"leftShift", KeyCode::LeftShift},
    {"rightShift", KeyCode::RightShift},
    {"leftCtrl", KeyCode::LeftControl},
    {"rightCtrl", KeyCode::RightControl},
    {"leftAlt", KeyCode::LeftAlt},
    {"rightAlt", KeyCode::RightAlt},
    {"f1", KeyCode::F1},
    {"f2", KeyCode::F2},
    {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},
    {"f5", KeyCode::F5},
    {"f6", KeyCode::F6},
    {"f7", KeyCode::F7},
    {"f8", KeyCode::F8},
    {"f9", KeyCode::F9},
    {"f10", KeyCode::F10},
}};

}  // namespace

std::optional<KeyCode> KeyCodeFromControlName(std::string_view name) {
  if (name.size() == 1) {
    const char c = Lower(name[0]);
    // "w" and "W" both give offset 22, and A + 22 is W.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  // "digit7" gives Alpha0 + 7; "digit10" has seven characters, so it fails here and matches no
  // later name.
  if (name.size() == 6 && EqualsIgnoringCase(name.substr(0, 5), "digit") &&
      std::isdigit(static_cast<unsigned char>(name[5]))) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  }
  if (EqualsIgnoringCase(name, "f11")) return KeyCode::F11;
  if (EqualsIgnoringCase(name, "f12")) return KeyCode::F12;
  for (const auto& [keyName, key] : NamedKeys) {
    if (EqualsIgnoringCase(name, keyName)) return key;
  }
  return std::nullopt;
}

}  // namespace engine
