/*
 * Tests how database cells become typed entity fields. Single cells go through ReadCell, whose
 * rules depend on the type of the target; whole rows go through EntityRowConverter::Read or the
 * model's ConvertToEntity, which returns nothing when a row does not fit and logs why. The rows
 * are built by hand, so column order, nulls and missing columns can be chosen freely. A last test
 * covers the model's ready flags, which have nothing to do with conversion.
 */
#include <gtest/gtest.h>

#include "game/data/EntityRowConverter.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/ParameterEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/data/entity/StageOrderEntity.h"
#include "support/LogCapture.h"

namespace {

// Columns and values are paired by position, so both lists must be in the same order and of the
// same length.
DataRow Row(const std::vector<std::string>& columns, std::vector<DbValue> values) {
  return DataRow(std::make_shared<const std::vector<std::string>>(columns), std::move(values));
}

// One cell and what reading it should give. When ok is false, expected is not looked at.
struct CellCase {
  const char* name;
  DbValue cell;
  bool ok;
  double expected;  // for the number, flag and integer rules
};

}  // namespace

TEST(EntityRowConverter, CellRules) {
  // Integers are strict: only an integer cell is taken. A null, the real 2.0 and the text 3 are
  // refused, although the last two could be converted without loss.
  const std::vector<CellCase> integerCases = {{"integer", int32_t{-5}, true, -5},
                                              {"null", std::monostate{}, false, 0},
                                              {"real", 2.0, false, 0},
                                              {"text", std::string("3"), false, 0}};
  for (const auto& c : integerCases) {
    int32_t out = 0;
    std::string error;
    EXPECT_EQ(EntityRowConverter::ReadCell(c.cell, out, error), c.ok) << "integer " << c.name;
    if (c.ok) {
      EXPECT_EQ(out, c.expected);
    }
  }
  // Numbers are more lenient: a null counts as 0, and text is parsed with a point as the decimal
  // sign and spaces allowed around it, so 1.5e1 gives 15. Text that is not wholly a number is
  // refused, as is a blob.
  const std::vector<CellCase> numberCases = {{"integer", int32_t{3}, true, 3},
                                             {"real", 0.25, true, 0.25},
                                             {"null", std::monostate{}, true, 0},
                                             {"text number", std::string(" 1.5e1 "), true, 15},
                                             {"text word", std::string("fast"), false, 0},
                                             {"comma decimal", std::string("1,5"), false, 0},
                                             {"blob", std::vector<uint8_t>{1}, false, 0}};
  for (const auto& c : numberCases) {
    // Starting at -1 shows that the null case really writes its 0 and does not just leave the
    // variable alone.
    float out = -1;
    std::string error;
    EXPECT_EQ(EntityRowConverter::ReadCell(c.cell, out, error), c.ok) << "number " << c.name;
    if (c.ok) {
      EXPECT_FLOAT_EQ(out, static_cast<float>(c.expected));
    }
  }
  // For a flag, a number other than zero is true, even 0.5. Text must be the word true or false in
  // upper or lower case; the text 1 is refused, though the integer 1 is taken.
  const std::vector<CellCase> flagCases = {{"one", int32_t{1}, true, 1},
                                           {"zero", int32_t{0}, true, 0},
                                           {"real", 0.5, true, 1},
                                           {"True", std::string("True"), true, 1},
                                           {"fALSE", std::string("fALSE"), true, 0},
                                           {"null", std::monostate{}, true, 0},
                                           {"yes", std::string("yes"), false, 0},
                                           {"digit text", std::string("1"), false, 0}};
  for (const auto& c : flagCases) {
    // Starting at true shows that zero, fALSE and null each write false.
    bool out = true;
    std::string error;
    EXPECT_EQ(EntityRowConverter::ReadCell(c.cell, out, error), c.ok) << "flag " << c.name;
    if (c.ok) {
      EXPECT_EQ(out, c.expected != 0);
    }
  }
  // A null overwrites the old text with an empty one and counts as success, while an integer is
  // not turned into text.
  std::string text = "x";
  std::string error;
  EXPECT_TRUE(EntityRowConverter::ReadCell(DbValue{}, text, error));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(EntityRowConverter::ReadCell(DbValue{int32_t{1}}, text, error));
}

TEST(EntityRowConverter, TextFormsAreTheShortClassicForms) {
  EXPECT_EQ(EntityRowConverter::Text(1.0f), "1");
  EXPECT_EQ(EntityRowConverter::Text(0.5f), "0.5");
  // The float nearest to 0.1 has more digits than this; the shortest form that stands for the same
  // float is expected.
  EXPECT_EQ(EntityRowConverter::Text(0.1f), "0.1");
  EXPECT_EQ(EntityRowConverter::Text(true), "True");
  EXPECT_EQ(EntityRowConverter::Text(int64_t{-7}), "-7");
  // An enum value is written as its number, not as a name.
  EXPECT_EQ(EntityRowConverter::Text(static_cast<SkinType>(9)), "9");
}

TEST(ZorvDataManagerModel, ConversionsOfMasterRows) {
  LogCapture log;
  ZorvDataManagerModel model;
  const auto parameter = model.ConvertToEntity<ParameterEntity>(
      Row({"id", "keyword", "number"}, {int32_t{1}, std::string("move_speed"), std::monostate{}}));
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->Number, 0.0f);
  // The log gathers messages for the whole test, so this count has to be taken before the rows
  // below that are meant to fail.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);

  const std::vector<std::string> orderColumns = {"id",          "coin",    "normal_skin_parameter", "item_parameter",
                                                 "is_show_ads", "stage_id"};
  // The flag column may hold the word or the number; both must give the same entity.
  for (const DbValue& flag : {DbValue{std::string("True")}, DbValue{int32_t{1}}}) {
    const auto order = model.ConvertToEntity<StageOrderEntity>(
        Row(orderColumns, {int32_t{1}, int32_t{10}, int32_t{2}, int32_t{3}, flag, int32_t{4}}));
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->IsShowAds);
  }

  // The null coin refuses the whole row, because coin is an integer column. The null in
  // version_ios is not the cause, since text columns take null as empty.
  const auto skin = model.ConvertToEntity<SkinEntity>(
      Row({"id", "name", "skin_type", "sort_order", "release_order", "coin", "version_ios", "version_android"},
          {int32_t{4}, std::string("Skin04"), int32_t{7}, int32_t{1}, int32_t{1}, std::monostate{}, std::monostate{},
           std::string("1.0.0")}));
  EXPECT_FALSE(skin);
  EXPECT_TRUE(log.Contains("ConvertToEntity<T>: converting to SkinEntity failed: column coin:"));

  // The version_ios column is left out altogether here, which is different from a null in it, and
  // the row still converts.
  const auto weird = model.ConvertToEntity<SkinEntity>(
      Row({"id", "name", "skin_type", "sort_order", "release_order", "coin", "version_android"},
          {int32_t{4}, std::string("Skin04"), int32_t{7}, int32_t{1}, int32_t{1}, int32_t{100}, std::string("1.2.0")}));
  ASSERT_TRUE(weird);
  EXPECT_EQ(static_cast<int32_t>(weird->SkinType), 7) << "an unnamed skin kind keeps its number";
  EXPECT_EQ(weird->Version(), "1.2.0");
  EXPECT_EQ(weird->VersionIOS, "") << "a missing text column reads as empty";

  // A type the model does not know still compiles; it is refused at run time, with a message in
  // the log.
  struct Unknown {};
  EXPECT_FALSE(model.ConvertToEntity<Unknown>(Row({"id"}, {int32_t{1}})));
  EXPECT_TRUE(log.Contains(" is not a known entity"));
}

TEST(EntityRowConverter, ARowIsReadByPositionOnlyWhenItsColumnsAreInTableOrder) {
  std::string error;
  const DataRow inOrder = Row({"id", "order_id", "stage_id", "item_count", "clear_time"},
                              {int32_t{7}, int32_t{8}, int32_t{3}, int32_t{40}, int32_t{25}});
  const auto clear = EntityRowConverter::Read<PlayerClearStageEntity>(inOrder, error);
  ASSERT_TRUE(clear) << error;
  EXPECT_EQ(clear->Id, 7);
  EXPECT_EQ(clear->ClearTime, 25);
  // The same row asked about another table's columns gets its own answer, not the one kept
  // for the first table: read by position, the order_id cell would pass for a skin id.
  EXPECT_FALSE(EntityRowConverter::Read<PlayerSkinEntity>(inOrder, error));
  EXPECT_NE(error.find("skin_id"), std::string::npos) << error;
  // Both tables start with id, but the second column here is order_id where the skin table has
  // skin_id, so the prefix does not match.
  EXPECT_FALSE(inOrder.BeginsWith(EntityRowConverter::ColumnNameViews<PlayerSkinEntity>()));
  EXPECT_TRUE(inOrder.BeginsWith(EntityRowConverter::ColumnNameViews<PlayerClearStageEntity>()));

  // The same five cells under the same names in another order. They have to be found by name, and
  // the result must equal the entity read by position.
  const DataRow shuffled = Row({"clear_time", "id", "item_count", "stage_id", "order_id"},
                               {int32_t{25}, int32_t{7}, int32_t{40}, int32_t{3}, int32_t{8}});
  const auto byName = EntityRowConverter::Read<PlayerClearStageEntity>(shuffled, error);
  ASSERT_TRUE(byName) << error;
  EXPECT_TRUE(EntityRowConverter::SameFields(*clear, *byName));
}

TEST(ZorvDataManagerModel, ReadyFlagBits) {
  ZorvDataManagerModel model;
  model.SetReady(DownloadTypes::Game);
  EXPECT_TRUE(model.IsReady(DownloadTypes::Game));
  // The value 3 must stay off while only Game is set, so the flags do not run into each other.
  // SetAllReady then turns it on without naming it.
  EXPECT_FALSE(model.IsReady(static_cast<DownloadTypes>(3)));
  model.SetAllReady();
  EXPECT_TRUE(model.IsReady(static_cast<DownloadTypes>(3)));
  model.InitReady();
  EXPECT_FALSE(model.IsReady(DownloadTypes::Game));
}
