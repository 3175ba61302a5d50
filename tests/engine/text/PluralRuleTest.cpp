/*
 * Checks that a gettext plural header becomes a rule that turns a count into a form index. Header
 * strings go through PluralRule::Parse, and the accepted ones are then asked for a form with
 * FormFor. Accepted rules, refused headers, results outside the form count and extreme nesting
 * have separate cases.
 */
#include "engine/text/PluralRule.h"

#include <gtest/gtest.h>

using engine::PluralRule;

TEST(PluralRuleTest, RulesOfRealLanguagesPickTheirForms) {
  struct Case {
    const char* header;
    std::uint64_t n;
    int form;
  };
  // With the Russian rule, 12 ends in 2, but 12 % 100 is neither below 10 nor at least 20, so it
  // gets form 2. With the Arabic rule, 100 % 100 is 0 and misses both ranges, which leaves form 5.
  const Case cases[] = {
      {"nplurals=1; plural=0;", 5, 0},
      {"nplurals=2; plural=(n != 1);", 1, 0},
      {"nplurals=2; plural=(n != 1);", 0, 1},
      {"nplurals=2; plural=(n != 1);", 2, 1},
      {"nplurals=2; plural=(n > 1);", 0, 0},
      // Russian: one, few, many.
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 21, 0},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 12, 2},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);", 23, 1},
      // Arabic, six forms.
      {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);", 103, 3},
      {"nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);", 100, 5},
      {" nplurals = 2 ; plural = !(n == 1) ; ", 1, 0},
  };
  for (const Case& c : cases) {
    const auto rule = PluralRule::Parse(c.header);
    // Stops here on a refused header, because the next line dereferences the result.
    ASSERT_TRUE(rule) << c.header;
    EXPECT_EQ(rule->FormFor(c.n), c.form) << c.header << " n=" << c.n;
  }
}

TEST(PluralRuleTest, BrokenRulesAndFormsOutOfRangeAreRefused) {
  for (const char* header : {"", "nplurals=2;", "nplurals=0; plural=0;", "nplurals=2; plural=(n != 1;",
                             "nplurals=2; plural=n = 1;", "nplurals=2; plural=n ? 1;", "nplurals=x; plural=0;"}) {
    EXPECT_FALSE(PluralRule::Parse(header)) << header;
  }
  // A rule that answers a form the catalogue does not have falls back to the first.
  const auto rule = PluralRule::Parse("nplurals=2; plural=n;");
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->FormFor(7), 0);
  // Division by zero is no crash.
  EXPECT_EQ(PluralRule::Parse("nplurals=2; plural=n/0 + n%0;")->FormFor(3), 0);
}

TEST(PluralRuleTest, DeepNestingIsRefusedInsteadOfOverflowingTheStack) {
  // Apart from its depth the header is well formed, with balanced brackets around n, so the
  // nesting is what gets it refused.
  std::string header = "nplurals=2; plural=";
  for (int i = 0; i < 10000; ++i) header += "(";
  header += "n";
  for (int i = 0; i < 10000; ++i) header += ")";
  EXPECT_FALSE(PluralRule::Parse(header));
}
