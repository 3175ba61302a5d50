#pragma once

#include <string_view>

// The distribution channel the build runs on. The SDK reports it as the enumerator's name.
enum class ChanelType { sucai = 0, common = 1, vivo = 2, oppo = 3, xiaomi = 4 };

// "sucai", "common", ...
std::string_view ChanelTypeName(ChanelType type);
