/*
 * Converts between UTF-8 bytes and code points. Next does the decoding: the lead byte sets the
 * sequence length and the smallest value allowed for it, continuation bytes add six bits each, and
 * the result is then range-checked. Every call advances the index by at least one byte, so ForEach
 * and Decode finish on malformed input too.
 */
#include "engine/render/Utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The index must be below text.size(), because the lead byte is read without a check.
char32_t Utf8::Next(std::string_view text, size_t& index) {
  const auto lead = static_cast<unsigned char>(text[index]);
  int length = 0;
  char32_t codePoint = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, codePoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, codePoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, codePoint = lead & 0x07, smallest = 0x10000;
  } else {
    ++index;
    return Replacement;
  }
  for (int k = 1; k < length; ++k) {
    if (index + k >= text.size() || !IsContinuation(static_cast<unsigned char>(text[index + k]))) {
      // For the bytes E4 41, k is 1, so the next call starts at 41 and still yields "A".
      index += k;  // resynchronise on the byte that broke the sequence
      return Replacement;
    }
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index + k]) & 0x3F);
  }
  index += length;
  // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is rejected.
  const bool overlong = codePoint < smallest;
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (overlong || surrogate || codePoint > 0x10FFFF) return Replacement;
  return codePoint;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  ForEach(text, [&](char32_t c) { out.push_back(c); });
  return out;
}

std::string Utf8::Encode(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC: the top four bits, then two groups of six.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace engine
