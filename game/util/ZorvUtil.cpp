/*
 * Gives the game its small static helpers: version gates for master rows, colour codes, text and
 * list handling, nearest-object search and identifiers. Version texts and comma lists are cut by
 * the same splitter and their numbers read by the same engine parser. Unreadable input is logged,
 * reported through the return value or thrown, depending on the function, so callers must know
 * which one they use. The game-day limit and the URL stamp follow ZorvTimeUtil::GetNow, not the
 * raw device clock.
 */
#include "game/util/ZorvUtil.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <regex>
#include <stdexcept>

#include <openssl/rand.h>
#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/Random.h"
#include "game/util/HtmlColor.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvTimeUtil.h"

namespace {

// A decimal integer as the classic culture reads one; anything else is a format error.
int ParseInt32(std::string_view text) {
  const auto value = engine::Numbers::ParseInt(text);
  if (!value) {
    throw std::invalid_argument("Input string was not in a correct format: '" + std::string(text) + "'");
  }
  return *value;
}

// The characters a URI data string keeps as they are (ASCII only, whatever the locale).
bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// The pieces are views into text, which must outlive them. Empty pieces are kept, so "1,,2" gives
// three, and an empty text gives one empty piece rather than none.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

std::string TwoDigits(int value) {
  char buffer[16];
  // The sign is written apart from the padding, because "%02d" counts it as part of the width: -5
  // gives "-05" here instead of "-5".
  std::snprintf(buffer, sizeof buffer, value < 0 ? "-%02d" : "%02d", value < 0 ? -value : value);
  return buffer;
}

std::array<unsigned char, 16> RandomUuidBytes() {
  std::array<unsigned char, 16> bytes{};
  // RAND_bytes returns 1 only on success. Going on after a failure could turn the zeroed buffer
  // into the same id again and again.
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system random source failed");
  }
  // Each mask clears the field before its marker is set: 0xff becomes 0x4f here and 0xbf in byte
  // 8.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  return bytes;
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0x0f]);
  }
  return out;
}

}  // namespace

bool ZorvUtil::IsUnlockRow(std::string_view Table, std::int64_t RowId, std::string_view Target) {
  // The condition tests whether there is an answer, not what it says: a readable target above the
  // app's version returns false here without a log line.
  if (const auto open = TryUnlockTargetAppVer(Target, ZorvAppVersion::GetAppVersion())) return *open;
  ZorvDebug::LogError("[Master] " + std::string(Table) + " row " + std::to_string(RowId) + ": the version \"" +
                      std::string(Target) + "\" cannot be read; the row stays locked");
  return false;
}

std::optional<bool> ZorvUtil::TryUnlockTargetAppVer(std::string_view Target, std::string_view AppVer) {
  // A target without two digits ("none", "5") is open to every version.
  static const std::regex kVersionLike("[0-9]..*[0-9]");
  const std::string target(Target);
  // The pattern wants a digit, at least one character and then another digit. "1.2" goes on to the
  // comparison, while "12" is as open as "none".
  if (target.empty() || target == "null" || !std::regex_search(target, kVersionLike)) return true;
  // Starting at zero makes a missing piece count as 0, so the target "1.2" is compared as 1.2.0.
  int a1 = 0, a2 = 0, a3 = 0;
  int t1 = 0, t2 = 0, t3 = 0;
  if (!TryParseVer(AppVer, a1, a2, a3) || !TryParseVer(Target, t1, t2, t3)) return std::nullopt;
  const std::array<std::pair<int, int>, 3> parts = {{{a1, t1}, {a2, t2}, {a3, t3}}};
  for (const auto& [app, wanted] : parts) {
    // The first differing part decides, compared as a number: app 1.10.0 passes target 1.9.5
    // because 10 > 9. Equal versions fall through the loop and pass.
    if (app != wanted) return app > wanted;
  }
  return true;
}

bool ZorvUtil::IsUnlockTargetAppVer(std::string_view Target, std::string_view AppVer) {
  if (const auto open = TryUnlockTargetAppVer(Target, AppVer)) return *open;
  ZorvDebug::LogError("the version \"" + std::string(Target) + "\" or \"" + std::string(AppVer) +
                      "\" cannot be read; taken as locked");
  return false;
}

bool ZorvUtil::TryParseVer(std::string_view BaseStr, int& Major, int& Minor, int& Patch) {
  const auto pieces = SplitAt(BaseStr, '.');
  // Values are gathered in a copy and written out only once the pieces have parsed, which keeps
  // the outputs untouched on failure. Pieces after the third are not read, so "1.2.3.beta" gives
  // 1, 2 and 3.
  std::array<int, 3> parsed = {Major, Minor, Patch};
  for (std::size_t i = 0; i < parsed.size() && i < pieces.size(); ++i) {
    const auto value = engine::Numbers::ParseInt(pieces[i]);
    if (!value) return false;
    parsed[i] = *value;
  }
  Major = parsed[0];
  Minor = parsed[1];
  Patch = parsed[2];
  return true;
}

void ZorvUtil::ParseVer(std::string_view BaseStr, int& Major, int& Minor, int& Patch) {
  const auto pieces = SplitAt(BaseStr, '.');
  const std::array<int*, 3> outputs = {&Major, &Minor, &Patch};
  // The outputs are written piece by piece, so unlike TryParseVer a throw can leave some changed:
  // for "1.x" Major is already 1 when the second piece throws.
  for (std::size_t i = 0; i < outputs.size() && i < pieces.size(); ++i) {
    *outputs[i] = ParseInt32(pieces[i]);
  }
}

glm::vec4 ZorvUtil::GetColorFromCode(std::string_view ColorCode) {
  try {
    // An unparsable code and an exception both end in the zero colour, but only the exception is
    // logged here.
    return HtmlColor::Parse(ColorCode).value_or(glm::vec4(0.0f));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Exception occured at ZorvUtil.GEtColorFromCode:") + e.what());
    return glm::vec4(0.0f);
  }
}

std::string ZorvUtil::SetColor(std::string_view Source, std::string_view Color) {
  return "<color=" + std::string(Color) + ">" + std::string(Source) + "</color>";
}

std::string ZorvUtil::GetRGBHexFromColor(const glm::vec4& c) {
  // ToByte keeps each channel within 255, hence two digits, so six digits and the terminator fit.
  // Alpha is left out.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
  return buffer;
}

std::uint8_t ZorvUtil::ToByte(float f) {
  // NaN is replaced first, since converting it to an integer has no defined result. The product
  // below is truncated, not rounded: 0.5 gives 127 and 1.0 gives 255.
  const float clamped = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(clamped * 255.0f);
}

std::string ZorvUtil::ConvertSecondToTimeString(int second) {
  // Minutes are not carried into hours: 3725 seconds give "62:05".
  return TwoDigits(second / 60) + ":" + TwoDigits(second % 60);
}

std::int64_t ZorvUtil::GetNextDate() {
  constexpr int kGameDayStartHour = 4;
  DateTime t = ZorvTimeUtil::GetDateTime(ZorvTimeUtil::GetNow());
  // Hours 0 to 3 still belong to the previous game day, whose end is today's 04:00.
  if (t.Hour() >= kGameDayStartHour) t = t.AddDays(1);
  // Date() drops the time of day before the 4 hours are added. At 02:00 on the 10th the result is
  // 04:00 on the 10th; from 04:00 on that day it is 04:00 on the 11th.
  return ZorvTimeUtil::GetUnixTime(t.Date().AddHours(kGameDayStartHour));
}

std::string ZorvUtil::GetTimeStampUrl(std::string_view Url) {
  std::string url(Url);
  url += url.find('?') != std::string::npos ? "&" : "?";
  return url + "t=" + std::to_string(ZorvTimeUtil::GetNow());
}

std::string ZorvUtil::GetUrlEncodedText(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    // char may be signed, and a byte above 0x7f would then give a negative index into kDigits.
    // Text is escaped byte by byte, so a two-byte UTF-8 character becomes two escapes, such as
    // "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(c)) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kDigits[byte >> 4]);
      out.push_back(kDigits[byte & 0x0f]);
    }
  }
  return out;
}

std::vector<int> ZorvUtil::CommaToArray(std::string_view CommaStr) {
  std::vector<int> numbers;
  // Numbers after a skipped piece move forward: "1,x,3" gives {1, 3}, so a position in the result
  // need not match the position in the text.
  for (std::string_view piece : SplitAt(CommaStr, ',')) {
    if (const auto value = engine::Numbers::ParseInt(piece)) {
      numbers.push_back(*value);
    } else {
      ZorvDebug::LogError("the list \"" + std::string(CommaStr) + "\" holds \"" + std::string(piece) +
                          "\", which is not a whole number; it is left out");
    }
  }
  return numbers;
}

std::vector<std::string> ZorvUtil::CommaToArrayStr(std::string_view CommaStr) {
  std::vector<std::string> pieces;
  // Empty pieces stay, so positions are kept, and an empty text gives a list holding one empty
  // string.
  for (std::string_view piece : SplitAt(CommaStr, ',')) pieces.emplace_back(piece);
  return pieces;
}

std::string ZorvUtil::GetArrangeTermStr(std::string_view TermStr) {
  std::string text(TermStr);
  std::replace(text.begin(), text.end(), '-', '/');
  // Drops the seconds (":ss"); a text shorter than that has nothing left to show.
  text.resize(text.size() >= 3 ? text.size() - 3 : 0);
  return text;
}

bool ZorvUtil::IsContainNum(int Num, const std::vector<int>& Array) {
  return std::find(Array.begin(), Array.end(), Num) != Array.end();
}

bool ZorvUtil::IsContainStr(std::string_view Str, const std::vector<std::string>& Array) {
  return std::find(Array.begin(), Array.end(), Str) != Array.end();
}

bool ZorvUtil::IsContainNumbers(const std::vector<int>& A, const std::vector<int>& B) {
  return std::any_of(A.begin(), A.end(), [&B](int a) { return IsContainNum(a, B); });
}

// A difference equal to the threshold still counts as equal; NaN on either side gives false.
bool ZorvUtil::SafeEquals(float Self, float Obj, float Threshold) { return std::fabs(Self - Obj) <= Threshold; }

engine::Transform* ZorvUtil::GetNearObject(const engine::Transform* TargetParent, const engine::Transform* SelfObject,
                                           bool IsTargetContainSelf) {
  std::vector<engine::Transform*> children;
  // A null parent ends the loop before childCount is read and leads to a null result. SelfObject
  // must be valid even then, because the other overload reads its position before it looks at the
  // targets.
  for (std::size_t i = 0; TargetParent != nullptr && i < TargetParent->childCount(); ++i) {
    children.push_back(TargetParent->GetChild(i));
  }
  return GetNearObject(children, SelfObject, IsTargetContainSelf);
}

engine::Transform* ZorvUtil::GetNearObject(const std::vector<engine::Transform*>& Targets,
                                           const engine::Transform* SelfObject, bool IsTargetContainSelf) {
  engine::Transform* nearest = nullptr;
  float nearestDistance = 0.0f;
  const glm::vec3 origin = SelfObject->position();
  for (engine::Transform* target : Targets) {
    if (target == nullptr || (target == SelfObject && !IsTargetContainSelf)) continue;
    const glm::vec3 offset = target->position() - origin;
    // The squared distance orders targets as the real one does and needs no root: an offset of (3,
    // 4, 0) gives 25 instead of 5.
    const float distance = glm::dot(offset, offset);
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = target;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void ZorvUtil::ShowStopwatch(std::string_view Tag, const std::function<void()>& CB) {
  // The steady clock is not moved by changes to the system time. An empty callback is skipped but
  // still logged, while one that throws leaves no log line.
  const auto start = std::chrono::steady_clock::now();
  SafeCall(CB);
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  engine::Log::Info(std::string(Tag) + " : " + std::to_string(elapsed.count()) + "ms");
}

std::string ZorvUtil::CreateUuid() {
  const std::string hex = GenerateUUIDv4();
  // The 32 digits are cut into groups of 8, 4, 4, 4 and 12, the last being all that remains from
  // position 20.
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

std::string ZorvUtil::GenerateUUIDv4() {
  const auto bytes = RandomUuidBytes();
  return Hex(bytes.data(), bytes.size());
}

std::string ZorvUtil::GenerateUserID(int Length) {
  // Letters and digits that cannot be mistaken for one another when read aloud or copied.
  static constexpr std::string_view kAlphabet = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string id;
  // A Length of zero or less skips the loop and gives an empty text. Nothing here checks whether
  // an id is already taken.
  for (int i = 0; i < Length; ++i) {
    id.push_back(kAlphabet[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kAlphabet.size())))]);
  }
  return id;
}
