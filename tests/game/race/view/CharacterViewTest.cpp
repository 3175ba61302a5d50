/*
 * Drives a character's view partly by direct calls and partly through the model, whose state and
 * item count changes reach the view without a further call from the test. It checks the body's
 * size and shape, the smoke, the tutorial marker and the change of skin. What a view owns depends
 * on the stage and on who it belongs to when it is made, so the order of setup matters.
 */
#include "game/race/view/CharacterView.h"

#include <gtest/gtest.h>

#include "tests/game/race/RaceTestCourse.h"

namespace {

class CharacterViewTest : public ::testing::Test {
 protected:
  RaceTestCourse course;
};

// With 0.02 a item and a limit of 2 the body grows up to 50 items and keeps that size, while it
// goes on filling out with every item.
TEST_F(CharacterViewTest, TheBodyGrowsUpToItsLimitAndFillsOutWithEveryItem) {
  struct Case {
    int32_t count;
    float shownScale, weight;
  };
  CharacterView* view = course.MakeUser()->View();
  // With 60 items the skin stops at 2.0, yet BodyScale is 1 + 0.02 * 60 = 2.2, the height 4.4 and
  // the blend weight 100 - 60 = 40. The last case goes back to 20 items to show that the size also
  // shrinks.
  for (const Case& c :
       {Case{0, 1.0f, 100}, Case{10, 1.2f, 90}, Case{50, 2.0f, 50}, Case{60, 2.0f, 40}, Case{20, 1.4f, 80}}) {
    view->ChangeBodySize(c.count, GimmickType::Collect);
    EXPECT_NEAR(view->skin()->transform()->localScale().x, c.shownScale, 1e-5f) << c.count;
    EXPECT_FLOAT_EQ(view->body()->GetBlendShapeWeight(0), c.weight) << c.count;
    EXPECT_FLOAT_EQ(view->BodyScale(), 1 + 0.02f * c.count) << c.count;
    EXPECT_FLOAT_EQ(view->GetCharaHeight(), 2 * (1 + 0.02f * c.count)) << c.count;
  }
  // Starts from the 1.4 left by the last case, so reaching 2.0 is the work of this call.
  view->ChangeBodyToMax();
  EXPECT_FLOAT_EQ(view->skin()->transform()->localScale().y, 2.0f);
}

TEST_F(CharacterViewTest, ItemChangesPuffSmokeInEveryKindButSwim) {
  auto* user = course.MakeUser();
  CharacterView* view = user->View();
  user->Model->SetState(GimmickType::Swim);
  user->Model->SetItemCount(3);
  EXPECT_EQ(view->smoke(), nullptr);
  user->Model->SetState(GimmickType::Collect);
  user->Model->SetItemCount(4);
  ASSERT_NE(view->smoke(), nullptr);
  EXPECT_FALSE(view->smoke()->activeSelf()) << "the first change only makes it";
  user->Model->SetItemCount(5);
  EXPECT_TRUE(view->smoke()->activeSelf());
}

TEST_F(CharacterViewTest, TheTutorialMarkerShowsInCollectOnlyAndOnlyInEarlyStages) {
  // Set before the user is made: the user made in stage 2 below has no marker at all, not just a
  // hidden one.
  RaceTestCourse::SetStage(1);
  auto* user = course.MakeUser();
  ASSERT_NE(user->View()->marker(), nullptr);
  user->Model->SetState(GimmickType::Swim);
  EXPECT_FALSE(user->View()->marker()->activeSelf());
  user->Model->SetState(GimmickType::Collect);
  EXPECT_TRUE(user->View()->marker()->activeSelf());
  EXPECT_EQ(course.MakeRival(2, {3, 0, 0})->View()->marker(), nullptr) << "rivals carry none";
  RaceTestCourse::SetStage(2);
  EXPECT_EQ(course.MakeUser({-3, 0, 0})->View()->marker(), nullptr);
}

TEST_F(CharacterViewTest, ATriedSkinReplacesTheSkinAtTheStartSize) {
  auto* user = course.MakeUser();
  user->Model->SetItemCount(10);
  engine::GameObject* worn = user->View()->skin();
  user->CreateTempSkin(*Service::Skin()->GetSkinEntity(Service::Player()->PlayerSkinId()));
  EXPECT_NE(user->View()->skin(), worn);
  EXPECT_FLOAT_EQ(user->View()->BodyScale(), 1.0f);
  // The children are counted after a step, when the replaced skin has gone; the new skin and the
  // smoke from the item change make two.
  course.Step();
  EXPECT_EQ(user->View()->transform()->childCount(), 2u) << "the old skin is gone, the smoke stays";
}

}  // namespace
