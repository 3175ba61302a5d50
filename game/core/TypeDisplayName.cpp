/*
 * Turns the compiler's type names into readable ones for log lines.
 */
#include "game/core/TypeDisplayName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string TypeDisplayName::Demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

std::string TypeDisplayName::WithoutNamespace(const std::string& name) {
  const std::size_t templateStart = name.find('<');
  // Searching back from the first '<' ignores colons inside template arguments: "A::B<C::D>" gives
  // "B<C::D>". Without a '<' the whole name is searched.
  const std::size_t lastColon = name.rfind("::", templateStart);
  return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}
