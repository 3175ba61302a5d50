#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Exceptions that escape game code (callbacks, routine steps, delayed calls, subscriptions) must
// not stop the game: they are written once to the log as exceptions and the frame goes on.
class ExceptionReport {
 public:
  // Logs "<where>: <what>" through Log::Exception.
  static void Write(std::string_view where, const std::exception_ptr& error);
  static std::string Describe(const std::exception_ptr& error);
  // Readable name of a dynamic type ("game::Goal"), for the "where" part of a report.
  static std::string TypeName(const std::type_info& type);

  // Runs fn; an escaping exception is reported with where() (only built on failure).
  // Returns false when fn threw.
  template <class Where, class Fn>
  static bool Guard(Where&& where, Fn&& fn) noexcept {
    try {
      fn();
      return true;
    } catch (...) {
      WriteCaught(where, std::current_exception());
      return false;
    }
  }

 private:
  template <class Where>
  static void WriteCaught(Where& where, const std::exception_ptr& error) noexcept {
    try {
      if constexpr (std::is_invocable_v<Where&>) {
        Write(where(), error);
      } else {
        Write(std::string_view(where), error);
      }
    } catch (...) {
      // Nothing more can be done if even the report fails (out of memory).
    }
  }
};

}  // namespace engine
