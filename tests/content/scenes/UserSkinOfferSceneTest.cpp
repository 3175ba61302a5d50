// The offer during a race to try a locked normal skin, as the race scene makes it: it comes with
// the start button on odd stages from 3 on, stands the race still, and dresses the user's
// character in the skin it showed, free on stage 3 and after a watched video elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/scenes/InGameScene.h"
#include "content/screens/InGameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGamePresenter.h"
#include "game/ingame/InGameView.h"
#include "game/popups/UserSkinPopup.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/view/CharacterView.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "tests/support/BootedGame.h"
#include "tests/support/TempDir.h"

namespace {

// Clicks use this full path as a prefix because a plain "YesBtn" is not unique to this popup: the
// boot failure dialog has one too.
constexpr const char* kOffer = "InGameCanvas/UserSkinPopup";

// The simulated video lasts half a second, so stepping one second is enough to see its outcome.
Nalvex::DesktopSdkConfig VideoChannel(bool videoSucceeds = true) {
  Nalvex::DesktopSdkConfig sdk;
  sdk.channel = "vivo";
  sdk.videoSeconds = 0.5;
  sdk.videoSucceeds = videoSucceeds;
  return sdk;
}

// The game is held by pointer so that a test can replace it with one of another configuration over
// the same folder.
class UserSkinOfferSceneTest : public ::testing::Test {
 protected:
  // A fresh race scene at stage `stage`, started with the start button.
  void StartRaceAt(int stage) {
    while (Service::Player()->CurrentStageNum() < stage) Service::Player()->InCreaseCurrentStageNum();
    // The stage is set before the load because the offer depends on it. The loop above can only
    // raise the stage, so calls within one test must go upwards.
    game->LoadScene(GlobalSceneName::InGame);
    ASSERT_TRUE(game->Click(InGameScreen::kStartButtonName));
  }
  static bool OfferShown() {
    const engine::GameObject* offer = engine::GameObject::Find(kOffer);
    return offer && offer->activeInHierarchy();
  }
  static bool Shown(const std::string& inside) {
    const engine::GameObject* object = engine::GameObject::Find(std::string(kOffer) + "/" + inside);
    return object && object->activeInHierarchy();
  }
  // Needs the popup to be in the scene; OfferShown is the check that tolerates its absence.
  static UserSkinPopup& Offer() { return *engine::GameObject::Find(kOffer)->GetComponent<UserSkinPopup>(); }
  // The name of the skin object the user's character wears.
  static std::string UsersSkin() {
    // An empty result means that the character has no view or wears no skin object.
    auto* presenter = engine::GameObject::Find(InGameScene::kManagerName)->GetComponent<InGamePresenter>();
    const CharacterView* view = presenter->Model()->Player->GetComponent<CharacterView>();
    return view && view->skin() ? view->skin()->name() : "";
  }

  TempDir dir;
  std::unique_ptr<BootedGame> game = std::make_unique<BootedGame>(dir.path(), VideoChannel());
};

TEST_F(UserSkinOfferSceneTest, TheStartButtonOffersASkinOnOddStagesFromThreeOn) {
  ASSERT_TRUE(game->booted());
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    StartRaceAt(stage);
    // Over the seven stages this is true for 3, 5 and 7. Stage 1 is odd but too early, and 2, 4
    // and 6 are even.
    const bool offered = stage >= 3 && stage % 2 == 1;
    EXPECT_EQ(OfferShown(), offered);
    // Stage 4 follows the unanswered offer of stage 3, so the 1.0 expected there also shows that a
    // new race does not inherit the stopped clock.
    EXPECT_EQ(engine::Time::timeScale(), offered ? 0.0f : 1.0f) << "the race stands still while the offer is up";
    if (offered) {
      ASSERT_TRUE(Offer().skin.has_value()) << "the offer shows a locked normal skin";
      EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(Offer().skin->Id));
    }
  }
}

TEST_F(UserSkinOfferSceneTest, AWatchedVideoDressesTheUserInTheOfferedSkinForThisRaceOnly) {
  StartRaceAt(5);
  ASSERT_TRUE(OfferShown());
  // Copied, because the popup is closed by the time the skin is compared.
  const SkinEntity offered = *Offer().skin;
  EXPECT_TRUE(Shown("Window/YesBtn/FreeVideoUse"));
  EXPECT_FALSE(Shown("Window/YesBtn/FreeUse"));
  // Two quick taps ask for one video.
  ASSERT_TRUE(game->Click(std::string(kOffer) + "/Window/YesBtn"));
  game->Click(std::string(kOffer) + "/Window/YesBtn");
  // Time is stepped past the end of the video although the race's time scale is 0 while the offer
  // is up.
  game->StepSeconds(1.0);
  EXPECT_EQ(game->device().CallCount("openAd"), 1);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(UsersSkin(), offered.Name);
  const auto reported = game->device().PositionsOf("TJCustomEvent");
  // Other events may have been reported as well, so the list is searched and not compared whole.
  EXPECT_NE(std::find(reported.begin(), reported.end(), "ad_video_ready"), reported.end());
  EXPECT_FALSE(Service::Skin()->IsPlayerUnlock(offered.Id)) << "tried for this race, not given";
  EXPECT_NE(Service::Player()->PlayerSkinId(), offered.Id);
}

TEST_F(UserSkinOfferSceneTest, AVideoThatFailsLeavesTheOfferUpAndTheSkinAsItWas) {
  // The first game is destroyed before the second is built, so two never run over the same folder
  // at once.
  game.reset();
  game = std::make_unique<BootedGame>(dir.path(), VideoChannel(false));
  StartRaceAt(5);
  const std::string worn = UsersSkin();
  ASSERT_TRUE(game->Click(std::string(kOffer) + "/Window/YesBtn"));
  game->StepSeconds(1.0);
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(UsersSkin(), worn);
  // With the second already stepped this makes 2.5 s, past the 2 s wait. The wait cannot run on
  // scaled time, which stands still here.
  game->StepSeconds(1.5);
  ASSERT_TRUE(Shown("Window/NoBtn")) << "refusable after 2 s of real time";
  ASSERT_TRUE(game->Click(std::string(kOffer) + "/Window/NoBtn"));
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(UsersSkin(), worn);
}

TEST_F(UserSkinOfferSceneTest, OnStageThreeTheSkinIsFreeAndTheOfferCannotBeRefused) {
  StartRaceAt(3);
  ASSERT_TRUE(OfferShown());
  const SkinEntity offered = *Offer().skin;
  EXPECT_TRUE(Shown("Window/YesBtn/FreeUse"));
  EXPECT_FALSE(Shown("Window/YesBtn/FreeVideoUse"));
  // Three seconds is longer than the wait after which the refuse button appears on other stages,
  // so its absence here is not a matter of timing.
  game->StepSeconds(3.0);
  EXPECT_FALSE(Shown("Window/NoBtn"));
  ASSERT_TRUE(game->Click(std::string(kOffer) + "/Window/YesBtn"));
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(UsersSkin(), offered.Name);
  // The skin was put on without a video being asked for.
  EXPECT_EQ(game->device().CallCount("openAd"), 0);
}

}  // namespace
