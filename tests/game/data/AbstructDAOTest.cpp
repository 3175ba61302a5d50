/*
 * Checks the table operations of the DAO layer through a BaseDAO on a temporary encrypted
 * database: creating and widening a table, typed inserts, batches that succeed or fail as a whole,
 * and reads. Values go in as text, one list per column, and each column's SQL attribute decides
 * how its text is bound. They come back as a DataTable whose cells are variants, with
 * std::monostate for no value. Writes return 0 on success, and 1 for the failing batches tried
 * here.
 */
#include "game/data/AbstructDAO.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/data/BaseDAO.h"

namespace {

class AbstructDAOTest : public ::testing::Test {
 protected:
  // The order of these members matters: the database opens a file in the folder and the DAO uses
  // the database, and they are destroyed in reverse.
  TempDir folder_;
  std::shared_ptr<EncryptedDatabase> database_ = OpenTestDatabase(FileIn(folder_, "tmp.png"));
  BaseDAO dao_{database_};

  AbstructDAOTest() { dao_.SetTableName("sample"); }

  DataTable Select(const std::string& sql) { return dao_.ExecuteQuery(sql); }
};

// Names(3) gives id, c1, c2, so the last of 32 names is c31.
std::vector<std::string> Names(size_t count) {
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) names.push_back(i == 0 ? "id" : "c" + std::to_string(i));
  return names;
}

}  // namespace

TEST_F(AbstructDAOTest, CreateTableAppendsOnlyTheMissingTrailingColumns) {
  const auto names = Names(32);
  // SQLite adds a NOT NULL column to an existing table only if it has a default other than NULL,
  // so the default is needed for the widening below.
  std::vector<std::string> attributes(32, "INTEGER NOT NULL DEFAULT 7");
  attributes[0] = "INTEGER PRIMARY KEY NOT NULL";
  const std::vector<std::string> first30Names(names.begin(), names.begin() + 30);
  const std::vector<std::string> first30Attributes(attributes.begin(), attributes.begin() + 30);
  ASSERT_EQ(dao_.CreateTable(first30Attributes, first30Names), 0);
  ASSERT_EQ(dao_.InsertDataBySentence("id", "1"), 0);

  // The table has 30 columns and is asked for 32, so only c30 and c31 are added and the row from
  // before stays.
  EXPECT_EQ(dao_.CreateTable(attributes, names), 0);

  const DataTable table = dao_.GetAllData();
  ASSERT_EQ(table.Columns().size(), 32u);
  EXPECT_EQ(table.Columns()[31], "c31");
  EXPECT_EQ(std::get<int32_t>(table[0]["c31"]), 7) << "the old row receives the new column's default";
}

TEST_F(AbstructDAOTest, CreateTableWithNoColumnsCreatesNothing) {
  EXPECT_EQ(dao_.CreateTable({}, {}), 0);
  ASSERT_EQ(dao_.SQLiteOpen(), 0);
  EXPECT_EQ(dao_.IsExistTable(), ExistTableState::NOT_EXIST_TABLE);
  dao_.SQLiteClose();
}

TEST_F(AbstructDAOTest, InsertDataBindsEachCellByItsColumnAttribute) {
  const std::vector<std::string> names = {"id", "flag", "loose", "word", "ratio"};
  const std::vector<std::string> attributes = {"INTEGER PRIMARY KEY NOT NULL", "INTEGER NOT NULL", "INTEGER",
                                               "TEXT NOT NULL", "REAL NOT NULL"};
  ASSERT_EQ(dao_.CreateTable(attributes, names), 0);
  // The lists run by column, not by row: the first row is 1, True, 5, "it's; fine", 3. The quote
  // and the semicolon must come back unchanged.
  ASSERT_EQ(dao_.InsertData(attributes, names,
                            {{"1", "2"}, {"True", "False"}, {"5", "6"}, {"it's; fine", "x"}, {"3", "0.25"}}),
            0);

  const DataTable table = dao_.GetAllData();
  ASSERT_EQ(table.RowCount(), 2u);
  // The texts "True" and "False" in an INTEGER NOT NULL column are stored as 1 and 0.
  EXPECT_EQ(std::get<int32_t>(table[0]["flag"]), 1);
  EXPECT_EQ(std::get<int32_t>(table[1]["flag"]), 0);
  // "5" was given, but the plain INTEGER attribute is not one the insert knows, so the cell stays
  // without a value.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(table[0]["loose"])) << "an unknown attribute binds nothing";
  EXPECT_EQ(std::get<std::string>(table[0]["word"]), "it's; fine");
  EXPECT_EQ(std::get<double>(table[0]["ratio"]), 3.0);
  EXPECT_EQ(std::get<double>(table[1]["ratio"]), 0.25);
}

TEST_F(AbstructDAOTest, OneBadCellRollsTheWholeBatchBack) {
  const std::vector<std::string> names = {"id", "ratio"};
  const std::vector<std::string> attributes = {"INTEGER PRIMARY KEY NOT NULL", "REAL NOT NULL"};
  ASSERT_EQ(dao_.CreateTable(attributes, names), 0);
  ASSERT_EQ(dao_.InsertData(attributes, names, {{"9"}, {"1.5"}}), 0);

  // The rows are (1, 0.5), (2, fast) and (3, 2). The second cannot be read as a number, so the
  // first, though valid, is not kept either and only row 9 remains.
  EXPECT_EQ(dao_.InsertData(attributes, names, {{"1", "2", "3"}, {"0.5", "fast", "2"}}), 1);
  EXPECT_EQ(dao_.CountAllData(), 1);

  // The shared connection is usable again after the rollback.
  EXPECT_EQ(dao_.InsertData(attributes, names, {{"1"}, {"0.5"}}), 0);
  EXPECT_EQ(dao_.CountAllData(), 2);
}

TEST_F(AbstructDAOTest, IntegersBeyond32BitsAreReadTruncated) {
  ASSERT_EQ(dao_.CreateTable({"INTEGER PRIMARY KEY NOT NULL", "INTEGER NOT NULL"}, {"id", "big"}), 0);
  ASSERT_EQ(
      dao_.InsertData({"INTEGER PRIMARY KEY NOT NULL", "INTEGER NOT NULL"}, {"id", "big"}, {{"1"}, {"4294967301"}}), 0);
  // 4294967301 is 2^32 + 5, so the low 32 bits that are kept hold 5.
  EXPECT_EQ(std::get<int32_t>(dao_.GetAllData()[0]["big"]), 5);
}

TEST_F(AbstructDAOTest, ReadsOfAMissingTableAreEmpty) {
  // Points the DAO at a table that was never created: reads answer with empty results, and
  // DropTable reports false.
  dao_.SetTableName("nowhere");
  EXPECT_TRUE(dao_.GetAllData().Empty());
  EXPECT_TRUE(dao_.GetDataById("1").Empty());
  EXPECT_EQ(dao_.CountAllData(), 0);
  EXPECT_FALSE(dao_.HasAnyRow());
  EXPECT_FALSE(dao_.DropTable());
}

TEST_F(AbstructDAOTest, HasAnyRowTellsAnEmptyTableFromOneWithRows) {
  const std::vector<std::string> names = {"id"};
  const std::vector<std::string> attributes = {"INTEGER PRIMARY KEY NOT NULL"};
  ASSERT_EQ(dao_.CreateTable(attributes, names), 0);
  EXPECT_FALSE(dao_.HasAnyRow());
  ASSERT_EQ(dao_.InsertData(attributes, names, {{"4", "7"}}), 0);
  EXPECT_TRUE(dao_.HasAnyRow());
}

TEST_F(AbstructDAOTest, RebuildTableIsAllOrNothing) {
  const std::vector<std::string> names = {"id", "number"};
  const std::vector<std::string> attributes = {"INTEGER PRIMARY KEY NOT NULL", "REAL NOT NULL"};
  // No table exists yet, so a rebuild also serves as the first creation.
  ASSERT_EQ(dao_.RebuildTable(attributes, names, {{"1", "2"}, {"1", "2"}}), 0);

  EXPECT_EQ(dao_.RebuildTable(attributes, names, {{"5"}, {"not a number"}}), 1);
  EXPECT_EQ(dao_.CountAllData(), 2) << "a failed rebuild keeps the old rows";

  // A successful rebuild replaces both columns and rows: the two old rows are gone, and the one
  // new row has three columns.
  EXPECT_EQ(dao_.RebuildTable({"INTEGER PRIMARY KEY NOT NULL", "TEXT NOT NULL", "REAL NOT NULL"},
                              {"id", "label", "number"}, {{"5"}, {"five"}, {"5.5"}}),
            0);
  const DataTable table = dao_.GetAllData();
  ASSERT_EQ(table.RowCount(), 1u);
  EXPECT_EQ(table.Columns().size(), 3u);
}

TEST(DataTable, RowsMustMatchTheColumnCount) {
  DataTable table;
  table.AddColumn("id");
  // Two cells against one column: the row is refused with an exception.
  EXPECT_THROW(table.AddRow({1, std::string("x")}), std::invalid_argument);
  table.AddRow({int32_t{4}});
  // An unknown column name reads as a cell without a value instead of throwing.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(table[0]["missing"]));
}
