/*
 * Checks the character model without physics or presenters: its starting values, the clamped item
 * count, state changes and the drop item pool. A kind must have its animator, move and transition
 * states registered before SetState or a named operation can switch to it; the model then points
 * at those states and notifies subscribers if the kind changed. The states here do nothing and
 * serve only as addresses to compare. They belong to the fixture, which has to outlive the models
 * that point at them.
 */
#include "game/race/character/CharacterModel.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/ServiceRegistry.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/ParameterEntity.h"
#include "game/race/gimmicks/IAnimatorState.h"
#include "game/race/gimmicks/IMoveState.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/services/ParameterService.h"

namespace {

struct NoAnimation : IAnimatorState {
  void ChangeState() override {}
  void Drag(glm::vec2) override {}
  void Tap(bool) override {}
};
// The interfaces differ: the move state's Drag takes an extra float, and only the transition state
// has Item, so one empty type per interface is needed.
struct NoMove : IMoveState {
  void ChangeState() override {}
  void Drag(glm::vec2, float) override {}
  void Tap(bool) override {}
};
struct NoTransition : ITransitionState {
  void Drag(glm::vec2) override {}
  void Tap(bool) override {}
  void Item(int32_t) override {}
};

class CharacterModelTest : public ::testing::Test {
 protected:
  static constexpr CharacterModelParameters kParameters{.maxStockItemCount = 20};

  // Returns a model that is already initialised with a limit of 20; tests that look at the state
  // before Init or need no stock build their own.
  static std::unique_ptr<CharacterModel> Model(int32_t playerId) {
    auto model = std::make_unique<CharacterModel>(playerId);
    model->Init(kParameters);
    return model;
  }

  // The slot picks one of two sets of states, so a test can tell by address which kind's set is
  // current.
  void Register(CharacterModel& model, GimmickType type, int slot) {
    model.SetAnimatorStates(type, &animations[slot]);
    model.SetMoveStates(type, &moves[slot]);
    model.SetTransitionStates(type, &transitions[slot]);
  }

  engine::Runtime runtime;
  NoAnimation animations[2];
  NoMove moves[2];
  NoTransition transitions[2];
};

TEST_F(CharacterModelTest, StartsOnFieldOneInCollectWithNothing) {
  CharacterModel model(1);
  EXPECT_EQ(model.MaxStockItemCount, 0) << "no room for items before Init";
  model.Init(kParameters);
  EXPECT_EQ(model.MaxStockItemCount, 20);
  EXPECT_EQ(model.FieldNum(), 1);
  EXPECT_EQ(model.ItemCount(), 0);
  EXPECT_EQ(model.CurrentState.Value(), GimmickType::Collect);
  EXPECT_FALSE(model.IsMove);
  EXPECT_FLOAT_EQ(model.GetItemRate, 1.0f);
  EXPECT_TRUE(model.IsUser());
  // The id alone decides: 1 is the user, and 2 is not.
  EXPECT_FALSE(CharacterModel(2).IsUser());
}

TEST_F(CharacterModelTest, TheStockLimitIsTheParameterTruncatedAndNoneWithoutAParameterService) {
  auto* masters = engine::GameObject::Create("Masters")->AddComponent<ZorvDataManagerModel>();
  ParameterEntity stock;
  stock.Keyword = "max_stock_item_count";
  // The fraction is chosen so that rounding would give 100 and truncation gives 99.
  stock.Number = 99.9f;
  masters->ParameterList.push_back(stock);
  ServiceRegistry::Entry<ZorvDataManagerModel> mastersEntry(masters);
  ParameterService params;
  {
    // Registered for this block only, so the later lookup does not find this service.
    ServiceRegistry::Entry<ParameterService> entry(&params);
    EXPECT_EQ(CharacterModelParameters::FromService().maxStockItemCount, 99);
  }
  // A null entry leaves the lookup without a service; the limit is then 0, which means no room for
  // items, and nothing is thrown.
  ServiceRegistry::Entry<ParameterService> none(nullptr);
  EXPECT_EQ(CharacterModelParameters::FromService().maxStockItemCount, 0);
}

TEST_F(CharacterModelTest, CountsAreClampedAndSubscribersHearOnlyRealChanges) {
  struct Case {
    int32_t held, set, stored;
    std::vector<int32_t> heard;
  };
  // Read as held, set, stored, heard. From 5, -3 is stored as 0 and 25 as 20, and both are heard.
  // From 20, 25 is clamped to the value already held, so nobody is told; the same goes for -1 from
  // 0.
  const std::vector<Case> cases = {
      {5, -3, 0, {0}}, {5, 25, 20, {20}}, {20, 25, 20, {}}, {0, -1, 0, {}}, {5, 6, 6, {6}},
  };
  for (const Case& c : cases) {
    const auto model = Model(1);
    model->SetItemCount(c.held);
    std::vector<int32_t> heard;
    // Subscribing delivers the current value at once; Skip(1) drops it, so only changes made
    // afterwards are collected.
    model->ItemCountReactiveProperty().Skip(1).Subscribe([&](int32_t n) { heard.push_back(n); });
    model->SetItemCount(c.set);
    EXPECT_EQ(model->ItemCount(), c.stored) << "from " << c.held << " set " << c.set;
    EXPECT_EQ(heard, c.heard) << "from " << c.held << " set " << c.set;
  }
}

TEST_F(CharacterModelTest, ARepeatedStateRefreshesTheStatesWithoutANotification) {
  CharacterModel model(1);
  Register(model, GimmickType::Collect, 0);
  Register(model, GimmickType::Swim, 1);
  std::vector<GimmickType> heard;
  model.CurrentState.SkipLatestValueOnSubscribe().Subscribe([&](GimmickType t) {
    heard.push_back(t);
    // Runs inside the notification: the model must swap its state pointers before it publishes the
    // new kind, or subscribers would act on the old states.
    EXPECT_EQ(model.NowMoveState, &moves[1]) << "subscribers already see the new states";
  });
  // A new model is already in Collect but has no current states yet. Setting the same kind fills
  // in the pointers and stays silent.
  model.SetState(GimmickType::Collect);
  EXPECT_EQ(model.NowAnimatorState, &animations[0]);
  EXPECT_TRUE(heard.empty());
  model.SetState(GimmickType::Swim);
  // The repeat must not be heard, so the list holds Swim once.
  model.SetState(GimmickType::Swim);
  EXPECT_EQ(heard, std::vector<GimmickType>{GimmickType::Swim});
}

// What the triggers, the collider, the transitions and the goal call: each operation lands in its
// kind and is remembered, so a change made around the operations (SetState) shows as Direct.
TEST_F(CharacterModelTest, EachNamedOperationSwitchesToItsKindAndIsRemembered) {
  struct Case {
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*operation)(CharacterModel&);
    GimmickType kind;
    StateChange remembered;
  };
  const Case cases[] = {
      {[](CharacterModel& m) { m.StartInCollect(); }, GimmickType::Collect, StateChange::StartInCollect},
      {[](CharacterModel& m) { m.EnterGimmick(GimmickType::Weight); }, GimmickType::Weight, StateChange::EnterGimmick},
      {[](CharacterModel& m) { m.TurnBack(); }, GimmickType::Collect, StateChange::TurnBack},
      {[](CharacterModel& m) { m.LeaveGimmick(); }, GimmickType::Collect, StateChange::LeaveGimmick},
      {[](CharacterModel& m) { m.RunOn(); }, GimmickType::Run, StateChange::RunOn},
      {[](CharacterModel& m) { m.FallDown(); }, GimmickType::FallDown, StateChange::FallDown},
      {[](CharacterModel& m) { m.GetUp(); }, GimmickType::Collect, StateChange::GetUp},
      {[](CharacterModel& m) { m.DanceAtGoal(); }, GimmickType::Dance, StateChange::DanceAtGoal},
      {[](CharacterModel& m) { m.SetState(GimmickType::Run); }, GimmickType::Run, StateChange::Direct},
  };
  for (const Case& c : cases) {
    CharacterModel model(2);
    for (GimmickType kind : {GimmickType::Collect, GimmickType::Swim, GimmickType::Weight, GimmickType::Run,
                             GimmickType::FallDown, GimmickType::Dance}) {
      // One set serves all kinds here, since only the kind and the remembered change are checked.
      Register(model, kind, 0);
    }
    // Starting from Swim makes an operation that lands in Collect a real change, and leaves
    // EnterGimmick remembered, which SetState must then replace with Direct.
    model.EnterGimmick(GimmickType::Swim);
    c.operation(model);
    EXPECT_EQ(model.CurrentState.Value(), c.kind) << GimmickTypeName(c.kind);
    EXPECT_EQ(model.LastStateChange(), c.remembered) << GimmickTypeName(c.kind);
  }
}

TEST_F(CharacterModelTest, AKindWithoutStatesOrRegisteredTwiceIsRefused) {
  CharacterModel model(1);
  Register(model, GimmickType::Collect, 0);
  model.SetState(GimmickType::Collect);
  // WallLifting was never registered. The checks after it show that the kind and the current
  // states survive the exception.
  EXPECT_THROW(model.SetState(GimmickType::WallLifting), std::out_of_range);
  EXPECT_EQ(model.CurrentState.Value(), GimmickType::Collect);
  EXPECT_EQ(model.NowTransitionState, &transitions[0]) << "a refused kind changes nothing";
  // A second registration for a kind throws instead of replacing the first.
  EXPECT_THROW(model.SetMoveStates(GimmickType::Collect, &moves[1]), std::invalid_argument);
}

TEST_F(CharacterModelTest, ThePoolGivesFreeDropItemsFirstAndGrowsByOneWhenAllAreOut) {
  CharacterModel model(2);
  engine::GameObject* character = engine::GameObject::Create("NPC");
  int made = 0;
  model.DropItemFactory = [&](engine::Transform* parent) {
    ++made;
    engine::GameObject* item = engine::GameObject::Create("DropItem", parent);
    // Inactive means free to the pool, so a new item has to start that way.
    item->SetActive(false);
    return item;
  };
  for (int i = 0; i < 2; ++i) model.DropItems.emplace_back(model.DropItemFactory(character->transform()));
  // Filling the pool went through the factory too; from here on the counter shows only growth.
  made = 0;

  // Handing an item out activates it, which is what marks it as taken, so the next call moves on
  // to the second entry.
  engine::GameObject* first = model.GetDropItem(character->transform());
  engine::GameObject* second = model.GetDropItem(character->transform());
  EXPECT_EQ(first, model.DropItems[0].get());
  EXPECT_EQ(second, model.DropItems[1].get());
  EXPECT_TRUE(first->activeSelf() && second->activeSelf());
  EXPECT_EQ(made, 0);

  // Both entries are active, so the pool calls the factory once, keeps the new item as its third
  // entry and returns it active under the given parent.
  engine::GameObject* third = model.GetDropItem(character->transform());
  EXPECT_EQ(made, 1);
  ASSERT_EQ(model.DropItems.size(), 3u);
  EXPECT_EQ(third, model.DropItems[2].get());
  EXPECT_TRUE(third->activeSelf());
  EXPECT_EQ(third->transform()->parent(), character->transform());

  // Deactivating is all it takes to give an item back; the next request finds it at the front and
  // the size stays at 3.
  first->SetActive(false);
  EXPECT_EQ(model.GetDropItem(character->transform()), first) << "a free one again before growing";
  EXPECT_EQ(model.DropItems.size(), 3u);
}

}  // namespace
