#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// The message of the std::logic_error that `reach` throws, or "nothing thrown".
inline std::string ThrownBy(const std::function<void()>& reach) {
  try {
    reach();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "nothing thrown";
}
