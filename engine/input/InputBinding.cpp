/*
 * Answers questions about a binding's text fields by slicing them in place, without copying.
 */
#include "engine/input/InputBinding.h"

#include <cctype>

namespace engine {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char may hold, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

bool InputBinding::InGroup(std::string_view group) const {
  std::string_view rest = groups;
  while (true) {
    const size_t split = rest.find(';');
    const std::string_view piece = rest.substr(0, split);
    // Skipping empty pieces means ";Gamepad" belongs to "Gamepad" but not to the group "".
    if (!piece.empty() && EqualsIgnoringCase(piece, group)) return true;
    if (split == std::string_view::npos) return false;
    rest.remove_prefix(split + 1);
  }
}

// The view points into `path`, so it lasts only until the binding is changed or destroyed.
std::string_view InputBinding::deviceLayout() const {
  const std::string_view text = path;
  if (text.empty() || text.front() != '<') return {};
  const size_t close = text.find('>');
  return close == std::string_view::npos ? std::string_view{} : text.substr(1, close - 1);
}

}  // namespace engine
