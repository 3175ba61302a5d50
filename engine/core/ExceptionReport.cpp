/*
 * Turns a caught exception into one log line of the form "where: what". Describe rethrows the
 * pointer to find its type, so thrown strings give their text too, while other types become
 * "unknown exception".
 */
#include "engine/core/ExceptionReport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {

std::string ExceptionReport::Describe(const std::exception_ptr& error) {
  if (!error) return "no exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (const std::string& text) {
    return text;
  } catch (const char* text) {
    return text ? text : "unknown exception";
  } catch (...) {
    return "unknown exception";
  }
}

void ExceptionReport::Write(std::string_view where, const std::exception_ptr& error) {
  std::string message(where);
  message += ": ";
  message += Describe(error);
  Log::Exception(message);
}

std::string ExceptionReport::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter; on failure the
  // raw type name is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine
