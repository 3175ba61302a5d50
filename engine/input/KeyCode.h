#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keys of the keyboard the game and the debug pages read.
// The keys stay grouped a row a kind.
// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Space, Return, Escape, Backspace, Tab, Delete,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

// The key named by the control part of a keyboard binding path ("w", "upArrow", "space", "1").
std::optional<KeyCode> KeyCodeFromControlName(std::string_view name);

}  // namespace engine
