#pragma once

#include <stdexcept>
#include <string>

#include "app/ScriptText.h"

// A script that cannot be read or run, with the one-line reason the driver prints (it names the
// script and the line). Script text in the reason shows its control characters escaped.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& reason) : std::runtime_error(ScriptText::Printable(reason)) {}
};
