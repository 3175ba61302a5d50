/*
 * Walks characters through tagged triggers and laid items, then checks the state, field number and
 * item count of their models. A lane from GimmickLane belongs to one character id, and the tests
 * pair it with its owner or with a stranger to show that ownership decides. Direction and movement
 * are set on the model first, then fixed steps carry the character about 0.1 units at a time, so a
 * step count is a distance. Tests that loop over cases build a new course per case, so counts and
 * items do not carry over.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "game/race/gimmicks/Gimmick.h"
#include "tests/game/race/RaceTestCourse.h"

namespace {

// Keeps the calls in order, so that a hide followed by a show differs from the reverse.
struct OfferLog : IInGamePresenter {
  void ShowMaxPowerPopup() override { calls.push_back("show"); }
  void HideMaxPowerPopup() override { calls.push_back("hide"); }
  std::vector<std::string> calls;
};

// A gimmick lane of `owner` at x with its Start at z = 2 and its End at z = 6.
Gimmick* GimmickLane(int32_t owner, float x) {
  engine::GameObject* root = engine::GameObject::Create("Gimmick");
  root->transform()->SetPosition({x, 0, 0});
  auto* gimmick = root->AddComponent<Gimmick>();
  gimmick->PlayerId = owner;
  for (auto [tag, z] : {std::pair{"Start", 2.0f}, std::pair{"End", 6.0f}}) {
    engine::GameObject* marker = root->AddChild(tag);
    marker->SetTag(tag);
    marker->transform()->SetLocalPosition({0, 1, z});
    // At 2 high around y = 1 the box reaches down to the ground at y = 0, and at 1.5 wide it
    // covers 0.75 to either side of the lane's x.
    auto* box = marker->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {1.5f, 2, 0.3f};
  }
  gimmick->Start = root->transform()->Find("Start")->gameObject();
  gimmick->End = root->transform()->Find("End")->gameObject();
  return gimmick;
}

class CharacterColliderGimmickTest : public ::testing::Test {
 protected:
  void Walk(CharacterPresenter* presenter) {
    presenter->Model->SetDirection({0, 1});
    presenter->Model->SetMove(true);
  }

  RaceTestCourse course;
  OfferLog offers;
};

TEST_F(CharacterColliderGimmickTest, PassingItsOwnEndTakesTheUserToTheNextFieldAndOffersMaxPower) {
  auto* user = course.MakeUser({0, 0, 0}, &offers);
  Gimmick* own = GimmickLane(1, 0);
  user->Model->SetItemCount(2);
  Walk(user);
  course.FixedSteps(20);  // 2 units: at the start
  EXPECT_EQ(offers.calls, std::vector<std::string>{"hide"});
  // Set by hand so that the return to Collect at the end marker is a real change of state.
  user->Model->SetState(GimmickType::Swim);
  course.FixedSteps(60);
  EXPECT_EQ(user->Model->FieldNum(), 2);
  EXPECT_EQ(user->Model->CurrentState.Value(), GimmickType::Collect);
  EXPECT_EQ(user->Model->LastStateChange(), StateChange::LeaveGimmick) << "past its end";
  EXPECT_FALSE(own->End->activeSelf()) << "each end counts once";
  EXPECT_EQ(offers.calls, (std::vector<std::string>{"hide", "show"}));
}

TEST_F(CharacterColliderGimmickTest, AnotherCharactersEndOrStartChangesNothing) {
  auto* rival = course.MakeRival(2, {0, 0, 0});
  Gimmick* users = GimmickLane(1, 0);
  rival->Model->SetItemCount(3);
  Walk(rival);
  // 80 steps are about 8 units, beyond both markers at 2 and 6, so the unchanged values do not
  // come from stopping short.
  course.FixedSteps(80);
  EXPECT_EQ(rival->Model->FieldNum(), 1);
  EXPECT_EQ(rival->Model->CurrentState.Value(), GimmickType::Collect);
  EXPECT_TRUE(users->End->activeSelf());
}

TEST_F(CharacterColliderGimmickTest, ARivalRunsIntoItsOwnGimmickOnlyWithSomethingToSpend) {
  for (int32_t items : {0, 1}) {
    RaceTestCourse fresh;
    auto* rival = fresh.MakeRival(2, {0, 0, 0});
    GimmickLane(2, 0);
    rival->Model->SetItemCount(items);
    Walk(rival);
    // About 2.5 units: past Start at 2 but well before End at 6, where the owner would go back to
    // Collect and hide the result.
    fresh.FixedSteps(25);
    EXPECT_EQ(rival->Model->CurrentState.Value(), items ? GimmickType::Run : GimmickType::Collect) << items;
  }
}

TEST_F(CharacterColliderGimmickTest, OnlyTheOwnerCollectsItsAvailableItemsWhileItHasRoom) {
  struct Case {
    int32_t owner;
    bool used;
    int32_t held;
    bool taken;
  };
  // In order: its own free item, another character's item, its own item already used, and its own
  // free item with the stock full. Only the first may be taken.
  for (const Case& c : {Case{1, false, 0, true}, Case{2, false, 0, false}, Case{1, true, 0, false},
                        Case{1, false, RaceTestCourse::kMaxStock, false}}) {
    RaceTestCourse fresh;
    auto* user = fresh.MakeUser();
    user->Model->SetItemCount(c.held);
    Item* item = RaceTestCourse::LayItem(c.owner, {0, 0.5f, 1.5f});
    item->IsUsed = c.used;
    user->Model->SetDirection({0, 1});
    user->Model->SetMove(true);
    fresh.FixedSteps(30);
    EXPECT_EQ(user->Model->ItemCount(), c.held + (c.taken ? 1 : 0)) << "owner " << c.owner << " used " << c.used;
    EXPECT_EQ(item->IsUsed, c.taken || c.used) << "an item it may not take stays as it was";
  }
}

// Of 40 items collected at a rate of 0.5 about half count; at 1 all do, at 0 none.
TEST_F(CharacterColliderGimmickTest, APickedUpItemCountsWithTheCharactersRate) {
  struct Case {
    float rate;
    int32_t low, high;
  };
  for (const Case& c : {Case{1.0f, 40, 40}, Case{0.5f, 12, 28}, Case{0.0f, 0, 0}}) {
    RaceTestCourse fresh;
    // A fixed seed makes the 0.5 case repeatable; its bounds of 12 and 28 lie 8 either side of the
    // expected 20.
    engine::Random::InitState(11);
    NPCEntity record = RaceTestCourse::Rival();
    record.GetItemRate = c.rate;
    record.OverItemCount = 100;
    // Both limits go to 100, above the 40 items laid, so that only the rate can hold the count
    // down. The stock limit is set before the rival is made because a model gets its limit at
    // Init.
    RaceTestCourse::SetParam("max_stock_item_count", 100);
    auto* rival = fresh.MakeRival(2, {0, 0, 0}, record);
    for (int i = 0; i < 40; ++i) RaceTestCourse::LayItem(2, {0, 0.5f, 1.0f + 0.5f * i});
    rival->Model->SetDirection({0, 1});
    rival->Model->SetMove(true);
    // 250 steps are about 25 units, and the last item lies at 1 + 0.5 * 39 = 20.5.
    fresh.FixedSteps(250);
    EXPECT_GE(rival->Model->ItemCount(), c.low) << c.rate;
    EXPECT_LE(rival->Model->ItemCount(), c.high) << c.rate;
  }
}

TEST_F(CharacterColliderGimmickTest, ANewFieldShowsTheCharactersOwnItemsOfItAndRemovesTheLastOnes) {
  auto* rival = course.MakeRival(2, {0, 0, 0});
  Item* left = RaceTestCourse::LayItem(2, {5, 0.5f, 0}, 1);
  Item* next = RaceTestCourse::LayItem(2, {5, 0.5f, 3}, 2);
  Item* others = RaceTestCourse::LayItem(3, {5, 0.5f, 6}, 1);
  next->IsUsed = true;
  // No step follows: the items must react within this call.
  rival->Model->SetFieldNum(2);
  EXPECT_FALSE(left->gameObject()->activeSelf());
  EXPECT_FALSE(next->IsUsed) << "shown again";
  EXPECT_TRUE(others->gameObject()->activeSelf());
}

}  // namespace
