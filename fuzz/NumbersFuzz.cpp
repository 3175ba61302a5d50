// Parsing never crashes, and every finite number the parser accepts prints back to a text that
// parses to the same value in fixed form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto whole = engine::Numbers::ParseInt64(text)) {
    if (engine::Numbers::ParseInt64(engine::Numbers::Format(*whole)) != whole) std::abort();
  }
  engine::Numbers::ParseInt(text);
  engine::Numbers::ParseFloat(text);
  if (const auto real = engine::Numbers::ParseDouble(text); real && std::isfinite(*real)) {
    engine::Numbers::FormatFloat(*real);
    const auto fixed = engine::Numbers::ParseDouble(engine::Numbers::FormatFixed(*real, 2));
    if (!fixed || std::fabs(*fixed - *real) > 0.005 * (1 + 1e-9) + std::fabs(*real) * 1e-15) std::abort();
  }
  return 0;
}
