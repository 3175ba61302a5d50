/*
 * Goes through the kinds of GimmickType and builds the three states of each from its table row, on
 * one bare character. The states are then registered with the model, and entering the kind must
 * leave all three current states set. WallLifting is the one kind that must have no row.
 */
#include "game/race/gimmicks/GimmickStateTable.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "tests/game/race/RaceTestWorld.h"

namespace {

// A kind added to GimmickType without its row (or with a row missing a state) shows here, before
// a character ever enters it.
TEST(GimmickStateTableTest, EveryKindButWallLiftingHasACompleteRowThatBuildsItsThreeStates) {
  RaceTestWorld world;
  engine::GameObject* character = engine::GameObject::Create("Character");
  auto* controller = character->AddComponent<engine::CharacterController>();
  const auto model = std::make_shared<CharacterModel>(1);
  const CharacterStateSetup setup{*character, controller, model};
  // The model is given plain pointers to the transition states, so this vector owns them and keeps
  // them alive while later kinds are entered.
  std::vector<std::unique_ptr<ITransitionState>> transitions;
  for (size_t index = 0; index < EnumNames<GimmickType>::Values.size(); ++index) {
    const auto kind = static_cast<GimmickType>(index);
    SCOPED_TRACE(GimmickTypeName(kind));
    const GimmickStateRow* row = GimmickStateTable::Find(kind);
    if (kind == GimmickType::WallLifting) {
      EXPECT_EQ(row, nullptr) << "no character state for it";
      continue;
    }
    // Stops the test here, because the lines below read the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, kind);
    ASSERT_TRUE(row->addAnimatorState && row->addMoveState && row->makeTransitionState);
    model->SetAnimatorStates(kind, row->addAnimatorState(setup));
    model->SetMoveStates(kind, row->addMoveState(setup));
    transitions.push_back(row->makeTransitionState(setup));
    model->SetTransitionStates(kind, transitions.back().get());
    model->SetState(kind);
    EXPECT_TRUE(model->NowAnimatorState && model->NowMoveState && model->NowTransitionState);
  }
  // Find returns a single row and cannot show a duplicate, so the rows are counted per kind.
  int rowsPerKind[EnumNames<GimmickType>::Values.size()] = {};
  for (const GimmickStateRow& row : GimmickStateTable::Rows()) ++rowsPerKind[static_cast<size_t>(row.kind)];
  for (int rows : rowsPerKind) EXPECT_LE(rows, 1) << "a kind has one row";
}

}  // namespace
