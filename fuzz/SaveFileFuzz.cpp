// Any bytes in a save file must give a clean error or a file whose text form loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto file = engine::SaveFile::FromJson(text, &error);
  if (!file) {
    if (error.empty()) std::abort();
    return 0;
  }
  const auto again = engine::SaveFile::FromJson(file->ToJson());
  if (!again || again->ToJson() != file->ToJson()) std::abort();
  return 0;
}
