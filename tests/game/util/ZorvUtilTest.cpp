/*
 * Checks the general helpers for versions, colours, texts, collections, random draws and scene
 * lookups, largely by comparing small inputs with written-out results. Bad input is handled
 * differently by each family, and the tests pin this down: versions give no value or throw, number
 * lists skip the item and log it, and colours become transparent black. Random draws share the
 * engine's one generator, so the tests that rely on its sequence seed it first and give the same
 * result on each run.
 */
#include "game/core/ZorvAppVersion.h"
#include "game/util/ZorvUtil.h"

#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/util/LinqExt.h"
#include "tests/support/LogCapture.h"

namespace {

// A minimal table row for the version gate. The table name and the default id 7 come back in the
// log text "stage row 7".
struct UnlockRow {
  static constexpr const char* TableName = "stage";
  std::string VersionAndroid;
  std::string VersionIOS;
  int Id = 7;
};

enum class Weather { Sunny, Rainy };

class Marker : public engine::Component {};

}  // namespace

// The specialization stands outside the unnamed namespace because it has to join its primary
// template, and before the first use with Weather. The names follow the order of the enumerators.
template <>
struct EnumNames<Weather> {
  static constexpr std::array<std::string_view, 2> Values = {"Sunny", "Rainy"};
};

TEST(ZorvUtilTest, VersionGateAgainstTheAppVersion) {
  ASSERT_EQ(ZorvAppVersion::GetAppVersion(), "1.0.0") << "the cases below are written for the game's version 1.0.0";
  struct Case {
    const char* target;
    bool open;
  };
  const Case cases[] = {
      {"none", true}, {"null", true},   {"", true},    {"5", true},     {"1.0.0", true},   {"10.0.0", false},
      {"1.1", false}, {"1.0.1", false}, {"1.0", true}, {"0.2.0", true}, {"1.0.0.9", true}, {"0.99.99", true},
  };
  for (const auto& c : cases) {
    // The second version column holds a version that would stay locked, so an open result can come
    // only from the first.
    EXPECT_EQ(ZorvUtil::IsUnlock(UnlockRow{c.target, "99.0.0"}), c.open) << c.target;
  }
  // Numeric, not text, comparison.
  EXPECT_TRUE(ZorvUtil::IsUnlockTargetAppVer("1.9.9", "1.10.0"));
  EXPECT_FALSE(ZorvUtil::IsUnlockTargetAppVer("1.10.0", "1.9.9"));
}

TEST(ZorvUtilTest, AVersionTheGateCannotReadLocksItsRowAndSaysWhere) {
  // The long number overflows an int and has to count as unreadable, not wrap to some other
  // version.
  const char* const unreadable[] = {"1.2.0-beta", "1.x.3", "1..3", "v1.2.3", "1.2.3 rc", "99999999999.0.0", "1.2,3"};
  for (const char* target : unreadable) {
    // A fresh capture for each target keeps an earlier target's message from satisfying this one's
    // check.
    LogCapture log;
    EXPECT_EQ(ZorvUtil::TryUnlockTargetAppVer(target, "9.9.9"), std::nullopt) << target;
    EXPECT_FALSE(ZorvUtil::IsUnlock(UnlockRow{target, "1.0.0"})) << target;
    EXPECT_TRUE(log.Contains("stage row 7: the version \"" + std::string(target) + "\" cannot be read")) << target;
    EXPECT_FALSE(ZorvUtil::IsUnlockTargetAppVer(target, "9.9.9")) << target;
  }
  // Pieces after the third are not read, so a fourth one never makes a version unreadable.
  EXPECT_EQ(ZorvUtil::TryUnlockTargetAppVer("9.9.9.beta", "9.9.9"), true);
}

TEST(ZorvUtilTest, ParseVerFillsOnlyThePiecesPresent) {
  // The value -1 marks an output that was not written, as patch still shows after the two-piece
  // version.
  int major = -1, minor = -1, patch = -1;
  ZorvUtil::ParseVer("3.4", major, minor, patch);
  EXPECT_EQ(major, 3);
  EXPECT_EQ(minor, 4);
  EXPECT_EQ(patch, -1);
  ZorvUtil::ParseVer("1.2.3.4", major, minor, patch);
  EXPECT_EQ(patch, 3);
  EXPECT_THROW(ZorvUtil::ParseVer("1..3", major, minor, patch), std::invalid_argument);
  // 5 and 6 can be read before the x fails, yet major and minor keep 1 and 2. The outputs may
  // therefore be written only once the whole text has parsed.
  EXPECT_FALSE(ZorvUtil::TryParseVer("5.6.x", major, minor, patch));
  EXPECT_EQ(major, 1) << "a failed parse leaves every output as it was";
  EXPECT_EQ(minor, 2);
}

TEST(ZorvUtilTest, ColourCodes) {
  LogCapture log;
  EXPECT_EQ(ZorvUtil::GetColorFromCode("#FF8000"), glm::vec4(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  // In the short form each digit stands for a doubled one, so c is cc, 204 / 255 = 0.8 alpha.
  EXPECT_EQ(ZorvUtil::GetColorFromCode("#f00c"), glm::vec4(1.0f, 0.0f, 0.0f, 0.8f));
  EXPECT_EQ(ZorvUtil::GetColorFromCode("teal"), glm::vec4(0.0f, 128 / 255.0f, 128 / 255.0f, 1.0f));
  // "FF0000" fails for want of its "#": without it the text is looked up as a colour name.
  for (const char* bad : {"", "#12345", "#GG0000", "notacolour", "FF0000"}) {
    EXPECT_EQ(ZorvUtil::GetColorFromCode(bad), glm::vec4(0.0f)) << bad;
  }
  // 0.5 * 255 = 127.5 is cut to 127, which is 7F; 2.0 is held at FF, and alpha has no place in the
  // result.
  EXPECT_EQ(ZorvUtil::GetRGBHexFromColor(glm::vec4(1.0f, 0.5f, 2.0f, 0.0f)), "FF7FFF");
  EXPECT_EQ(ZorvUtil::ToByte(-1.0f), 0);
  EXPECT_EQ(ZorvUtil::SetColor("金", "#FFD700"), "<color=#FFD700>金</color>");
}

TEST(ZorvUtilTest, TextHelpers) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes do not roll over into hours: 6000 s are 100 minutes.
  for (const auto& c : {Case{59, "00:59"}, Case{125, "02:05"}, Case{0, "00:00"}, Case{6000, "100:00"}}) {
    EXPECT_EQ(ZorvUtil::ConvertSecondToTimeString(c.seconds), c.text) << c.seconds;
  }
  EXPECT_EQ(ZorvUtil::GetArrangeTermStr("2021-3-5 4:00:00"), "2021/3/5 4:00");
  EXPECT_EQ(ZorvUtil::GetArrangeTermStr("ab"), "");
  // The letter ä is two bytes in UTF-8, C3 and A4, and each is escaped by itself. A space becomes
  // %20 rather than a plus sign.
  EXPECT_EQ(ZorvUtil::GetUrlEncodedText("a b&c=ä~"), "a%20b%26c%3D%C3%A4~");
  EXPECT_EQ(ZorvUtil::CommaToArray("7"), (std::vector<int>{7}));
  EXPECT_EQ(ZorvUtil::CommaToArray("1,2,3"), (std::vector<int>{1, 2, 3}));
  LogCapture log;
  EXPECT_EQ(ZorvUtil::CommaToArray("1,,3"), (std::vector<int>{1, 3}));
  EXPECT_EQ(ZorvUtil::CommaToArray("x"), (std::vector<int>{}));
  EXPECT_TRUE(log.Contains("the list \"1,,3\" holds \"\", which is not a whole number"));
  // The text version keeps the empty item that the number version skips, so positions are
  // preserved.
  EXPECT_EQ(ZorvUtil::CommaToArrayStr("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ZorvUtilTest, CollectionHelpers) {
  EXPECT_TRUE(ZorvUtil::IsContainNumbers({4, 5}, {1, 5}));
  EXPECT_FALSE(ZorvUtil::IsContainNumbers({}, {1, 5}));
  EXPECT_TRUE(ZorvUtil::IsContainEnum<Weather>("Rainy"));
  EXPECT_FALSE(ZorvUtil::IsContainEnum<Weather>("rainy"));
  // Values keep the order of their first appearance: 3 and 1 from the first list, then 2 from the
  // second.
  EXPECT_EQ(ZorvUtil::GetUnionList<int>({{3, 1, 3}, {2, 1}, {}}), (std::vector<int>{3, 1, 2}));

  const auto original = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  auto copy = ZorvUtil::CloneDeep(original);
  copy->push_back(3);
  EXPECT_EQ(original->size(), 2u);
  EXPECT_EQ(ZorvUtil::CloneDeep(std::shared_ptr<int>()), nullptr);

  int calls = 0;
  // Calling an empty std::function directly would throw std::bad_function_call; the helper does
  // nothing instead.
  ZorvUtil::SafeCall(std::function<void(int, int)>{}, 1, 2);
  ZorvUtil::SafeCall(std::function<void(int, int)>([&](int a, int b) { calls += a + b; }), 1, 2);
  EXPECT_EQ(calls, 3);
}

TEST(ZorvUtilTest, UuidsAreRandomVersionFour) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string hyphenated = ZorvUtil::CreateUuid();
    // The size is asserted first because the next lines index into the text. Position 14 holds the
    // version digit, and position 19 holds the variant, whose top bits 10 allow only 8, 9, a or b.
    ASSERT_EQ(hyphenated.size(), 36u);
    EXPECT_EQ(hyphenated[14], '4');
    EXPECT_NE(std::string("89ab").find(hyphenated[19]), std::string::npos);
    seen.insert(hyphenated);
    const std::string compact = ZorvUtil::GenerateUUIDv4();
    EXPECT_EQ(compact.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(compact.size(), 32u);
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST(LinqExtTest, ChunksKeepOrderAndPutTheRemainderLast) {
  std::vector<int> thirteen(13);
  for (int i = 0; i < 13; ++i) thirteen[i] = i;
  // 13 items in groups of 6 make 6, 6 and 1, so the last group holds only the value 12.
  const auto groups = LinqExt::Chunks(thirteen, 6);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].size(), 6u);
  EXPECT_EQ(groups[1].front(), 6);
  EXPECT_EQ(groups[2], (std::vector<int>{12}));
  EXPECT_TRUE(LinqExt::Chunks(std::vector<int>{}, 6).empty());
  EXPECT_EQ(LinqExt::Chunks(std::vector<int>{1, 2}, 2).size(), 1u);
  // With a group size of 0 the split could never advance, so it is refused.
  EXPECT_THROW(LinqExt::Chunks(thirteen, 0), std::invalid_argument);
}

TEST(ZorvUtilTest, UserIdsUseOnlyTheUnambiguousAlphabet) {
  engine::Random::InitState(7);
  // Without i, j, l, o, I, O, 0 and 1 there remain 22 small letters, 24 capitals and 8 digits, 54
  // in all.
  const std::string alphabet = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  ASSERT_EQ(alphabet.size(), 54u);
  for (int length : {0, 1, 8, 32}) {
    EXPECT_EQ(ZorvUtil::GenerateUserID(length).size(), static_cast<std::size_t>(length));
  }
  std::set<char> seen;
  // 400 ids of 8 are 3200 draws, about 59 for each letter, so a letter that never turns up points
  // to a wrong range and not to bad luck.
  for (int i = 0; i < 400; ++i) {
    for (char c : ZorvUtil::GenerateUserID(8)) seen.insert(c);
  }
  EXPECT_EQ(seen, std::set<char>(alphabet.begin(), alphabet.end())) << "every letter drawn, no other";
  engine::Random::InitState(99);
  const std::string first = ZorvUtil::GenerateUserID(12);
  engine::Random::InitState(99);
  EXPECT_EQ(ZorvUtil::GenerateUserID(12), first) << "repeatable with a seed";
}

TEST(LinqExtTest, RandomAtDrawsEveryElementAndNothingFromAnEmptySequence) {
  engine::Random::InitState(3);
  const std::vector<int> values = {10, 20, 30};
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(LinqExt::RandomAt(values));
  EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));

  EXPECT_EQ(LinqExt::RandomAt(std::vector<std::shared_ptr<int>>{}), nullptr);
  // A plain draw from an empty int list could not be told from a drawn 0, so this form returns an
  // optional; the next line shows that a real 0 counts as a value.
  EXPECT_FALSE(LinqExt::RandomAtOrNone(std::vector<int>{}).has_value());
  EXPECT_EQ(LinqExt::RandomAtOrNone(std::vector<int>{0}), std::optional<int>(0));
}

TEST(ZorvUtilTest, NearestChildSkipsItselfUnlessAskedAndKeepsTheFirstOfATie) {
  engine::Runtime runtime;
  auto* parent = engine::GameObject::Create("Lanes");
  auto place = [parent](const char* name, glm::vec3 at) {
    auto* child = parent->AddChild(name);
    child->transform()->SetPosition(at);
    return child->transform();
  };
  auto* self = place("Self", {0, 0, 0});
  // Left and Right are both 2 away from Self, and Left wins because it was added first.
  auto* left = place("Left", {-2, 0, 0});
  place("Right", {2, 0, 0});
  place("Far", {0, 0, 9});
  EXPECT_EQ(ZorvUtil::GetNearObject(parent->transform(), self, false), left);
  EXPECT_EQ(ZorvUtil::GetNearObject(parent->transform(), self, true), self);
  EXPECT_EQ(ZorvUtil::GetNearObject(std::vector<engine::Transform*>{self}, self, false), nullptr);

  // The first call adds the component and the second finds the same one, so the object never holds
  // two.
  auto* marker = ZorvUtil::GetComponentAlways<Marker>(parent);
  EXPECT_EQ(ZorvUtil::GetComponentAlways<Marker>(parent), marker);
  EXPECT_EQ(parent->GetComponents<Marker>().size(), 1u);
}
