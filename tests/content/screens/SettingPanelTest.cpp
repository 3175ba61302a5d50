/*
 * Drives the settings panel with clicks and pointer input on a booted game, then compares the
 * controls with what the settings act on: audio volumes, rumble pulses, render quality and the
 * saved player record. The volumes kept by the sliders and the volumes heard are checked apart,
 * because the sound switch changes only the latter. One test boots the game again on the same data
 * to see which state comes back, both before and after the panel is opened.
 */
#include "content/screens/SettingPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "game/core/GAM.h"
#include "game/core/Service.h"
#include "game/popups/SettingView.h"
#include "game/services/GameAudioVolumes.h"
#include "game/services/PlayerService.h"
#include "game/util/IVibrate.h"
#include "game/util/VibratorFactory.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvVibrateManager.h"
#include "tests/content/screens/ScreenTestScene.h"

namespace {

// A rumble back-end that counts the pulses that reach it.
class CountingVibrator : public IVibrate {
 public:
  // The count is shared with the fixture because each vibrator is handed over as a unique_ptr. It
  // also keeps one total when the provider makes several of them, for example after a restart.
  explicit CountingVibrator(std::shared_ptr<int> pulses) : pulses_(std::move(pulses)) {}
  void Initialize() override {}
  void PlayVibrate(VibrateType) override { ++*pulses_; }
  void Release() override {}

 private:
  std::shared_ptr<int> pulses_;
};

class SettingPanelTest : public ::testing::Test {
 protected:
  SettingPanelTest() {
    // The scene member is constructed before this body runs, so the game has already booted when
    // the provider is set. The lambda holds its own copy of the shared pointer and does not depend
    // on the fixture's lifetime.
    VibratorFactory::SetDeviceProvider([pulses = pulses] { return std::make_unique<CountingVibrator>(pulses); });
  }
  // This runs before the members are destroyed, so the counting provider is gone by the time the
  // game shuts down and does not carry over into other tests.
  ~SettingPanelTest() override { VibratorFactory::SetDeviceProvider({}); }

  SettingView& Open() {
    SettingView* view = SettingPanel::Build(scene.canvas());
    view->gameObject()->SetActive(true);
    scene.game->Step(2);
    return *view;
  }

  // Presses the slider `fraction` of the way along and lets go, as a finger would.
  void Drag(const char* slider, float fraction) {
    const engine::UiRect box = engine::GameObject::Find(slider)->GetComponent<engine::RectTransform>()->screenBounds();
    // The point is halfway up the slider and `fraction` across it: with a left edge at 100 and a
    // width of 200, a fraction of 0.25 presses at x = 150.
    const glm::vec2 at{box.min.x + box.width() * fraction, (box.min.y + box.max.y) / 2};
    engine::Input::FeedPointer(at, true);
    // Press and release each get a frame of their own; fed within one frame, the press could be
    // overwritten before the slider sees it.
    scene.game->Step();
    engine::Input::FeedPointer(at, false);
    scene.game->Step();
  }

  // The volumes in effect at the audio manager, as opposed to the slider values or the player's
  // saved ones.
  static float HeardSe() { return GAM::I()->SeVolume; }
  static float HeardBgm() { return GAM::I()->BgmVolume; }

  std::shared_ptr<int> pulses = std::make_shared<int>(0);
  ScreenTestScene scene;
};

TEST_F(SettingPanelTest, AFirstStartHasTheSoundOnAtFullVolume) {
  SettingView& view = Open();
  // The default of -1 tells a key that was never written from a stored 1, so the first start must
  // have saved the switch itself.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameAudioVolumes::kSoundSwitchKey, -1), 1);
  EXPECT_EQ(view.soundButton->GetComponent<engine::Image>()->sprite(), view.soundOnIcon);
  EXPECT_FLOAT_EQ(HeardSe(), 1.0f);
  EXPECT_FLOAT_EQ(HeardBgm(), 1.0f);
  EXPECT_FLOAT_EQ(view._bgmVolumeSlider->value(), 1.0f);
  EXPECT_TRUE(view._vibeToggle->isOn());
  EXPECT_FALSE(view._lightModeToggle->isOn());
  EXPECT_FALSE(view._markMyItemsToggle->isOn());
}

// Off silences both; on brings back what the sliders say, which the switch never changed.
TEST_F(SettingPanelTest, TheSoundSwitchSilencesTheSlidersWithoutForgettingThem) {
  SettingView& view = Open();
  Drag("BgmVolumeSlider", 0.25f);
  EXPECT_NEAR(view._bgmVolumeSlider->value(), 0.25f, 0.02f);
  EXPECT_NEAR(HeardBgm(), 0.25f, 0.02f);
  EXPECT_NEAR(scene.game->SavedRecord().BgmVolume, 0.25f, 0.02f) << "saved when the finger lets go";
  Drag("SeVolumeSlider", 0.75f);
  EXPECT_NEAR(HeardSe(), 0.75f, 0.02f);

  ASSERT_TRUE(engine::Ui::Click("SoundButton"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GameAudioVolumes::kSoundSwitchKey), 0);
  EXPECT_EQ(view.soundButton->GetComponent<engine::Image>()->sprite(), view.soundOffIcon);
  EXPECT_FLOAT_EQ(HeardSe(), 0.0f);
  EXPECT_FLOAT_EQ(HeardBgm(), 0.0f);
  // The player's own volume is still 0.25 while 0 is heard, so the switch mutes the output without
  // overwriting the setting.
  EXPECT_NEAR(Service::Player()->BgmVolume(), 0.25f, 0.02f);
  Drag("SeVolumeSlider", 0.5f);
  EXPECT_FLOAT_EQ(HeardSe(), 0.0f) << "a slider moved while the sound is off stays silent";

  ASSERT_TRUE(engine::Ui::Click("SoundButton"));
  EXPECT_NEAR(HeardBgm(), 0.25f, 0.02f);
  // The slider moved to 0.5 while muted, so that value is heard now and not the 0.75 from before.
  EXPECT_NEAR(HeardSe(), 0.5f, 0.02f);
}

TEST_F(SettingPanelTest, VibrationOffSilencesTheRumbleAndLightModeReachesTheRenderSettings) {
  Open();
  ZorvVibrateManager::Instance()->PlayVibrate(VibrateType::Heavy);
  // One pulse first proves that the counting back-end is reached; otherwise an unchanged count
  // after the switch would prove nothing.
  EXPECT_EQ(*pulses, 1);
  ASSERT_TRUE(engine::Ui::Click("VibeToggle"));
  ZorvVibrateManager::Instance()->PlayVibrate(VibrateType::Heavy);
  ZorvVibrateManager::Instance()->PlayVibrate(VibrateType::Medium);
  EXPECT_EQ(*pulses, 1);
  EXPECT_FALSE(scene.game->SavedRecord().EnableVibe);

  ASSERT_TRUE(engine::Ui::Click("LightModeToggle"));
  // This is a reference, not a copy. After the second click the same object is read again, so the
  // checks rely on the quality being updated in place.
  const auto& quality = engine::RenderSettings::CurrentQuality();
  EXPECT_LT(quality.resolutionScale, 1.0f);
  EXPECT_FALSE(quality.shadows);
  EXPECT_FALSE(quality.particles);
  ASSERT_TRUE(engine::Ui::Click("LightModeToggle"));
  EXPECT_FLOAT_EQ(quality.resolutionScale, 1.0f);
  EXPECT_TRUE(quality.particles);
}

TEST_F(SettingPanelTest, EverySettingSurvivesARestart) {
  Open();
  Drag("BgmVolumeSlider", 0.4f);
  Drag("SeVolumeSlider", 0.6f);
  ASSERT_TRUE(engine::Ui::Click("SoundButton"));
  ASSERT_TRUE(engine::Ui::Click("VibeToggle"));
  ASSERT_TRUE(engine::Ui::Click("LightModeToggle"));
  ASSERT_TRUE(engine::Ui::Click("MarkMyItemsToggle"));

  // Drops the running game and boots it on the same folder. The view opened above must not be used
  // after this, which is why its result was not kept.
  scene.Restart();
  // The panel is not open yet, so these settings must have been applied by the boot itself and not
  // by the controls when they appear.
  EXPECT_FALSE(ZorvVibrateManager::IsEnabled());
  EXPECT_TRUE(engine::RenderSettings::IsLightMode());
  EXPECT_FLOAT_EQ(HeardBgm(), 0.0f) << "the sound is still off";
  ZorvVibrateManager::Instance()->PlayVibrate(VibrateType::Heavy);
  EXPECT_EQ(*pulses, 0);
  SettingView& view = Open();
  EXPECT_NEAR(view._bgmVolumeSlider->value(), 0.4f, 0.02f);
  EXPECT_NEAR(view._seVolumeSlider->value(), 0.6f, 0.02f);
  EXPECT_FALSE(view._vibeToggle->isOn());
  EXPECT_TRUE(view._lightModeToggle->isOn());
  EXPECT_TRUE(view._markMyItemsToggle->isOn());
  EXPECT_TRUE(Service::Player()->MarkMyItems());
  EXPECT_EQ(view.soundButton->GetComponent<engine::Image>()->sprite(), view.soundOffIcon);

  // The volume was saved as 0.4 although the game was closed while muted, so switching the sound
  // on after the restart brings it back.
  ASSERT_TRUE(engine::Ui::Click("SoundButton"));
  EXPECT_NEAR(HeardBgm(), 0.4f, 0.02f);
}

TEST_F(SettingPanelTest, ChannelButtonsShowOnTheirChannelsAndTheCloseButtonHidesThePanel) {
  SettingView& view = Open();
  EXPECT_TRUE(view._userFeedbackButton->gameObject()->activeSelf()) << "the fixture plays the vivo channel";
  EXPECT_FALSE(view._moreGameButton->gameObject()->activeSelf());
  EXPECT_FALSE(view._oppoQQText->gameObject()->activeSelf());
  ASSERT_TRUE(engine::Ui::Click("UserFeedbackButton"));
  EXPECT_TRUE(view._userFeedbackPanel->activeSelf());
  ASSERT_TRUE(engine::Ui::Click("UserFeedbackCloseButton"));
  EXPECT_FALSE(view._userFeedbackPanel->activeSelf());
  ASSERT_TRUE(engine::Ui::Click("PrivacyButton"));
  EXPECT_EQ(scene.device->CallCount("openPrivacyPolicy"), 1);
  // Closing only deactivates the panel, so the view can still be read afterwards.
  ASSERT_TRUE(engine::Ui::Click("SettingCloseButton"));
  EXPECT_FALSE(view.gameObject()->activeSelf());
}

}  // namespace
