#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Nalvex {

// A string map as the device side receives it (a hash map filled with "put").
using NativeMap = std::map<std::string, std::string>;
// One argument or result of a call into the device side: nothing, a bool, an int, a string or a
// string map, which is all the bridge's methods take and give.
using NativeValue = std::variant<std::monostate, bool, int, std::string, NativeMap>;
using NativeArgs = std::vector<NativeValue>;

}  // namespace Nalvex
