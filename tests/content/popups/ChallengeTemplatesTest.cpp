// The roulette behind the goal, the challenge dialog and the max-power offer, built from their
// templates in a booted game and played through taps.
#include "content/popups/ChallengeTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Ui.h"
#include "game/core/GameReport.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGamePresenter.h"
#include "game/ingame/InGameView.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/MaxPowerPopup.h"
#include "game/popups/Roulette.h"
#include "game/popups/SelectBoxPopup.h"
#include "game/race/RaceEventChannel.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvUtil.h"
#include "tests/content/popups/DialogGame.h"

namespace {

// Loads the wheel's template by its resource path and places a copy in the active scene. The
// result is null when the template cannot be loaded or carries no Roulette, so a test has to check
// it before use.
Roulette* PlaceRoulette() {
  const auto prefab = engine::Resources::Load<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::ChallengePath) + "/" + ChallengeTemplates::kRouletteName));
  if (!prefab) return nullptr;
  return engine::Object::Instantiate(*prefab, {-2.0f, 0.0f, 60.0f}, {1, 0, 0, 0})->GetComponent<Roulette>();
}

// The user's character standing in the race scene.
PlayerCharacterPresenter* PlaceUser() {
  // The path has to match the name under which the booted game's content registers the character,
  // so this works only after a DialogGame exists.
  const auto prefab = engine::Resources::Load<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::CharacterPath) + "/Player"));
  if (!prefab) return nullptr;
  auto* user =
      engine::Object::Instantiate(*prefab, {0.0f, 0.0f, 0.0f}, {1, 0, 0, 0})->GetComponent<PlayerCharacterPresenter>();
  if (user) user->Init(1, Service::Player()->PlayerSkinId(), nullptr, nullptr);  // no race hears it
  return user;
}

// Null when no object named InGameCanvas is found. The dialogs made in the report test are hung
// under this transform.
engine::Transform* ScreenCanvas() {
  engine::GameObject* canvas = engine::GameObject::Find("InGameCanvas");
  return canvas ? canvas->transform() : nullptr;
}

// Hands the roulette a race's channel and counts the ends it tells there.
class ChallengeEnds {
 public:
  // Create it before the first Launch, because Init is what gives the roulette the channel counted
  // here. The handler holds this object's address, so the counter must stay where it was built for
  // as long as the subscription lives.
  explicit ChallengeEnds(Roulette& roulette) {
    roulette.Init(events_);
    subscription_ = events_->Receive().Subscribe([this](RaceEvent event) {
      if (event == RaceEvent::ChallengeEnd) ++count;
    });
  }
  // Ends the subscription before the members go, so no late event can write to a count that no
  // longer exists.
  ~ChallengeEnds() { subscription_.Dispose(); }
  int count = 0;

 private:
  std::shared_ptr<RaceEventChannel> events_ = std::make_shared<RaceEventChannel>();
  engine::Disposable subscription_;
};

TEST(RouletteWheelTest, TheWheelHasASectorPerRowWithJackpotMarkSkullAndCounts) {
  DialogGame game;
  Roulette* roulette = PlaceRoulette();
  ASSERT_NE(roulette, nullptr);
  game.Step();
  const auto& rows = DialogGame::Model().RouletteList;
  ASSERT_EQ(roulette->Cells().size(), rows.size());
  // The parameter is a float while a row's Count is a whole number, so the count is converted
  // below before the two are compared.
  const float jackpot = Service::Param()->GetParam("roulette_jackpot_count");
  bool sawJackpot = false, sawSkull = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const RouletteCell& cell = *roulette->Cells()[i];
    SCOPED_TRACE("row " + std::to_string(rows[i].Id) + " count " + std::to_string(rows[i].Count));
    // The sectors share the circle equally: with eight rows each image would be filled to 0.125.
    EXPECT_FLOAT_EQ(cell._bg->fillAmount(), 1.0f / static_cast<float>(rows.size()));
    EXPECT_EQ(cell._bg->color(), ZorvUtil::GetColorFromCode(rows[i].Color));
    const bool isJackpot = static_cast<float>(rows[i].Count) == jackpot;
    EXPECT_EQ(cell._jackPotIcon->activeSelf(), isJackpot);
    EXPECT_EQ(cell._itemCountText->gameObject()->activeSelf(), !isJackpot);
    // The jackpot test comes first, so a jackpot row shows neither skull nor power icon, whatever
    // its sign. Of the others, a count of -3 shows the skull and "-3", while 3 shows the power
    // icon and "+3". Zero counts as a gain here and reads "+0".
    EXPECT_EQ(cell._skullIcon->gameObject()->activeSelf(), !isJackpot && rows[i].Count < 0);
    EXPECT_EQ(cell._powerIcon->gameObject()->activeSelf(), !isJackpot && rows[i].Count >= 0);
    if (!isJackpot) {
      EXPECT_EQ(cell._itemCountText->text(),
                rows[i].Count < 0 ? std::to_string(rows[i].Count) : "+" + std::to_string(rows[i].Count));
    }
    // Both flags must end up set. Without them the loop could pass on a table that has no jackpot
    // or no losing row, and those branches would go untested.
    sawJackpot |= isJackpot;
    sawSkull |= rows[i].Count < 0;
  }
  EXPECT_TRUE(sawJackpot && sawSkull) << "the shipped masters have both kinds of row";
}

TEST(RouletteWheelTest, ASpinStopsOnTheRowUnderThePointerAndEndsTheChallengeOnce) {
  DialogGame game;
  Roulette* roulette = PlaceRoulette();
  game.Step();
  const auto& rows = DialogGame::Model().RouletteList;
  ChallengeEnds ends(*roulette);
  // The same wheel turns three times, so the later rounds start from wherever the last one
  // stopped. The end count adds up over the rounds: spin - 1 while turning, spin once it has
  // stopped.
  for (int spin = 1; spin <= 3; ++spin) {
    roulette->Launch();
    roulette->Launch();  // a second launch while it turns changes nothing
    // The angle is already settled at launch, so it can be read before the wheel has moved and
    // used later to work out the expected row.
    const int turn = roulette->LastSpinDegrees();
    EXPECT_GE(turn, Roulette::kMinSpinDegrees);
    EXPECT_LT(turn, Roulette::kMaxSpinDegrees);
    game.StepSeconds(Service::Param()->GetParam("roulette_spin_time") * 0.5);
    EXPECT_EQ(ends.count, spin - 1) << "still turning";
    // Together with the first half this makes the full spin time plus 0.2 seconds, enough to get
    // past the last frame of the turn whatever the rounding to frames.
    game.StepSeconds(Service::Param()->GetParam("roulette_spin_time") * 0.5 + 0.2);
    EXPECT_EQ(ends.count, spin);
    // Whole turns do not change the row, so they are dropped: a spin of 1500 degrees lands where
    // one of 60 does.
    const int row = Roulette::RowIndexAt(static_cast<float>(turn % 360), static_cast<int>(rows.size()));
    EXPECT_EQ(roulette->ItemCount(), rows[row].Count);
    // The rotation read back has lost its whole turns, while turn still has them. The remainder
    // takes the nearest multiple of 360 off the difference, so 60 against 1500 gives 0, and 359.99
    // against 720 gives -0.01 instead of almost a full circle.
    const float shown = engine::tween::EulerAnglesOf(roulette->_roulettePanel->localRotation()).z;
    EXPECT_NEAR(std::remainder(shown - static_cast<float>(turn), 360.0f), 0.0f, 0.05f) << "the wheel stands there";
    // The prize is announced over the hub.
    ASSERT_TRUE(roulette->_prizeText->gameObject()->activeSelf());
    // The plus sign is added only above zero, since a negative number brings its own sign.
    EXPECT_EQ(roulette->_prizeText->text(), (rows[row].Count > 0 ? "+" : "") + std::to_string(rows[row].Count));
  }
  roulette->Leave();
  game.Step();
  EXPECT_FALSE(roulette->_board->gameObject()->activeSelf()) << "gone before the judge";
}

// Drives the dialog alone, with counters in place of the race's answers: spins goes up when the
// dialog asks for a spin, ends when it asks to finish. No wheel turns here, so a test calls
// OfferRetry itself to play the losing result.
class ChallengePopupTest : public ::testing::Test {
 protected:
  // Can be called again within one test for a fresh game. The counters are not cleared, so a test
  // that compares them after a second Start has to reset them. A failed ASSERT leaves only this
  // function, not the test that called it.
  void Start(Nalvex::DesktopSdkConfig device = {}) {
    game.reset();  // one game at a time: the old one ends before the new one boots
    game = std::make_unique<DialogGame>(std::move(device));
    // The race screen holds its copy of the dialog; that is the one a player sees.
    const InGameView* view = engine::Object::FindObjectOfType<InGameView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_challengePopup);
    popup = view->_challengePopup.get();
    engine::GameObject* object = popup->gameObject();
    object->SetActive(true);
    popup->Init();
    popup->Bind([this] { ++spins; }, [this] { ++ends; });
    game->Step();
  }
  // Looks at the whole chain of parents, so a button also counts as hidden when the dialog around
  // it is switched off.
  bool Shown(const engine::Ref<engine::Button>& button) const { return button->gameObject()->activeInHierarchy(); }

  std::unique_ptr<DialogGame> game;
  ChallengePopup* popup = nullptr;
  int spins = 0;
  int ends = 0;
};

TEST_F(ChallengePopupTest, TheStartButtonPulsesAndSpinsOnce) {
  Start();
  EXPECT_TRUE(Shown(popup->StartBtn));
  EXPECT_FALSE(Shown(popup->RewardBtn));
  EXPECT_FALSE(Shown(popup->CloseBtn));
  game->StepSeconds(0.5);
  // Half a second falls inside the pulse at a moment when the button is visibly larger than its
  // normal scale of 1.
  EXPECT_GT(popup->StartBtn->transform()->localScale().x, 1.05f);
  ASSERT_TRUE(engine::Ui::Click("InGameCanvas/ChallengePopup/StartBtn"));
  EXPECT_FALSE(Shown(popup->StartBtn));
  // The button is gone after the first tap, so the second finds nothing to press and spins stays
  // at 1.
  EXPECT_FALSE(engine::Ui::Click("InGameCanvas/ChallengePopup/StartBtn"));
  EXPECT_EQ(spins, 1);
}

TEST_F(ChallengePopupTest, AfterALosingSpinTheRetryIsOfferedAndTheCloseButtonFollows) {
  Start();
  engine::Ui::Click("InGameCanvas/ChallengePopup/StartBtn");
  popup->OfferRetry();
  EXPECT_TRUE(Shown(popup->RewardBtn));
  EXPECT_FALSE(Shown(popup->CloseBtn));
  const double delay = Service::Param()->GetParam("show_challenge_popup_close_btn_time");
  // Checks both sides of the delay: 0.2 seconds before it the button is still hidden, and 0.4
  // seconds later, 0.2 past the delay, it is there.
  game->StepSeconds(delay - 0.2);
  EXPECT_FALSE(Shown(popup->CloseBtn));
  game->StepSeconds(0.4);
  EXPECT_TRUE(Shown(popup->CloseBtn));
  ASSERT_TRUE(engine::Ui::Click("InGameCanvas/ChallengePopup/CloseBtn"));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_EQ(spins, 1);
}

TEST_F(ChallengePopupTest, TwoQuickTapsOnTheRetryPayOneSpinAndAFailedVideoNone) {
  for (const bool watched : {true, false}) {
    // Start leaves the counter alone, so the first round's spins would otherwise be added to the
    // second's.
    spins = 0;
    Start(Device("vivo", watched));
    engine::Ui::Click("InGameCanvas/ChallengePopup/StartBtn");
    popup->OfferRetry();
    ASSERT_TRUE(engine::Ui::Click("InGameCanvas/ChallengePopup/RewardBtn"));
    // The button still takes this tap, as the video has not answered yet. The dialog itself has to
    // keep the two taps from paying twice.
    ASSERT_TRUE(engine::Ui::Click("InGameCanvas/ChallengePopup/RewardBtn"));
    game->StepSeconds(2.5);  // the video answers both taps, and the close button is due
    // The start button's spin is already counted, so a paid retry makes 2 and a failed video
    // leaves 1.
    EXPECT_EQ(spins, watched ? 2 : 1);
    EXPECT_EQ(game->RewardsSent("Challenge"), watched ? 1 : 0);
    EXPECT_EQ(game->VideoRewardsReported("rotary_mfzs"), watched ? 1 : 0);
    EXPECT_EQ(Shown(popup->RewardBtn), !watched) << "a failed video leaves the offer as it was";
    EXPECT_EQ(Shown(popup->CloseBtn), !watched);
  }
}

TEST_F(ChallengePopupTest, WithoutAVideoNoRetryIsOfferedOnlyTheCloseButton) {
  Nalvex::DesktopSdkConfig device = Device("vivo");
  // An empty set means that no ad position has a video ready, which is different from leaving the
  // setting at its default.
  device.readyPositions = std::set<std::string>{};
  Start(device);
  engine::Ui::Click("InGameCanvas/ChallengePopup/StartBtn");
  popup->OfferRetry();
  // Waits past the moment the close button is due, so the retry button is checked at the end of
  // the wait and not just at its start.
  game->StepSeconds(Service::Param()->GetParam("show_challenge_popup_close_btn_time") + 0.1);
  EXPECT_FALSE(Shown(popup->RewardBtn));
  EXPECT_TRUE(Shown(popup->CloseBtn));
}

class MaxPowerPopupTest : public ::testing::Test {
 protected:
  // The waiting period is set before StartTimer, so the timer runs with 5 seconds rather than the
  // character's own value. The dialog object is active from here on, yet the offer counts as open
  // only when IsOpen says so.
  void Start(Nalvex::DesktopSdkConfig device = {}) {
    game.reset();  // one game at a time: the old one ends before the new one boots
    game = std::make_unique<DialogGame>(std::move(device));
    user = PlaceUser();
    ASSERT_NE(user, nullptr);
    const InGameView* view = engine::Object::FindObjectOfType<InGameView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->_maxPowerPopup);
    popup = view->_maxPowerPopup.get();
    engine::GameObject* object = popup->gameObject();
    user->waiteTime = 5.0f;
    popup->StartTimer(user);
    object->SetActive(true);
    popup->Init(user);
    game->Step();
  }
  bool NoShown() const { return popup->_noBtn->gameObject()->activeInHierarchy(); }

  std::unique_ptr<DialogGame> game;
  PlayerCharacterPresenter* user = nullptr;
  MaxPowerPopup* popup = nullptr;
};

TEST_F(MaxPowerPopupTest, TheOfferStopsTheRaceAndItsRefuseButtonAppearsAfterTwoRealSeconds) {
  Start();
  EXPECT_TRUE(user->isStartTimer);
  EXPECT_FALSE(popup->IsOpen());
  // With the one frame already stepped in Start this comes to about 4.92 seconds, just short of
  // the 5.
  game->StepSeconds(4.9);
  EXPECT_FALSE(popup->IsOpen());
  // Steps frame by frame for at most half a second and stops on the frame that opens the offer, so
  // the two seconds measured next are counted from the opening itself.
  for (int frame = 0; frame < 30 && !popup->IsOpen(); ++frame) game->Step();
  ASSERT_TRUE(popup->IsOpen()) << "after the character's period of game time";
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  game->StepSeconds(1.9);
  EXPECT_FALSE(NoShown());
  game->StepSeconds(0.2);
  EXPECT_TRUE(NoShown()) << "two seconds of real time, the race standing still";
  ASSERT_TRUE(engine::Ui::Click("InGameCanvas/MaxPowerPopup/Panel/Window/NoBtn"));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(user->Model->ItemCount(), 0);
  // Refusing starts the period afresh: the clock runs again and 5.1 seconds exceed the 5.
  game->StepSeconds(5.1);
  EXPECT_TRUE(popup->IsOpen()) << "the offer comes back";
}

// The offer would otherwise open over the result dialog and stop the clock its close button waits on.
TEST_F(MaxPowerPopupTest, ALostRaceEndsTheOfferAndItsTimer) {
  // Both endings have to stop the timer, and each gets its own game, because the first round
  // leaves its race finished.
  for (const RaceEvent ending : {RaceEvent::NPCClear, RaceEvent::GameOver}) {
    SCOPED_TRACE(std::string(RaceEventName(ending)));
    Start();
    ASSERT_TRUE(engine::Ui::Click("StartBtn"));
    game->StepSeconds(1.0);
    const auto* race = engine::Object::FindObjectOfType<InGamePresenter>();
    ASSERT_TRUE(race && race->Model());
    race->Model()->RaceEvents().Publish(ending);
    // With the second before the ending this makes 7 seconds, so a timer still running would have
    // opened the offer by now.
    game->StepSeconds(6.0);
    EXPECT_FALSE(popup->IsOpen()) << "the character's period has passed";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(MaxPowerPopupTest, AWatchedVideoFillsTheCharacterOnceAndAFailedOneLeavesTheOfferOpen) {
  for (const bool watched : {true, false}) {
    Start(Device("vivo", watched));
    // Opens the offer directly instead of waiting out the period, which stops the clock at once.
    popup->Open();
    ASSERT_TRUE(engine::Ui::Click("InGameCanvas/MaxPowerPopup/Panel/Window/YesBtn"));
    ASSERT_TRUE(engine::Ui::Click("InGameCanvas/MaxPowerPopup/Panel/Window/YesBtn"));
    // The simulated video lasts one second and has to answer while the game's time scale is 0.
    game->StepSeconds(1.5);
    EXPECT_EQ(user->Model->ItemCount(), watched ? user->Model->MaxStockItemCount : 0);
    EXPECT_EQ(popup->IsOpen(), !watched);
    EXPECT_EQ(engine::Time::timeScale(), watched ? 1.0f : 0.0f);
    EXPECT_EQ(game->VideoRewardsReported("buff_mfzs"), watched ? 1 : 0);
  }
}

}  // namespace

namespace {

// The headless driver's popup lines come from these reports.
TEST(DialogReportTest, EachDialogIsReportedWhenItShowsAndWhenItHides) {
  // The order of the steps is what is tested: the expected list holds one show and one hide per
  // dialog, in the order they happen.
  DialogGame game;
  std::vector<std::string> seen;
  engine::Disposable reports = GameReport::Popups().Subscribe(
      [&seen](const PopupChange& change) { seen.push_back(change.Name + (change.Shown ? " show" : " hide")); });
  engine::GameObject* challenge = ChallengeTemplates::InstantiateChallengePopup(ScreenCanvas());
  challenge->SetActive(true);
  challenge->SetActive(false);
  auto* offer = ChallengeTemplates::InstantiateMaxPowerPopup(ScreenCanvas())->GetComponent<MaxPowerPopup>();
  // Activating the object is not reported for this dialog. Its show line comes from Open, which is
  // why the list has just one.
  offer->gameObject()->SetActive(true);
  offer->Open();
  offer->Close();
  SelectBoxPopup* chest = SelectBoxPopup::Open(std::nullopt);
  // Lets the chest finish opening before it is hidden, and the frames after Hide let it finish
  // closing.
  game.Step(30);
  chest->Hide();
  game.Step(30);
  // Ends the listening before the comparison, so reports made while the game is torn down are not
  // added to the list.
  reports.Dispose();
  const std::vector<std::string> expected{"ChallengePopup show", "ChallengePopup hide", "MaxPowerPopup show",
                                          "MaxPowerPopup hide",  "SelectBoxPopup show", "SelectBoxPopup hide"};
  EXPECT_EQ(seen, expected);
}

}  // namespace
