/*
 * Runs the sound manager inside a real engine runtime whose audio backend makes no sound but
 * records each clip it is given. The fixture installs that backend, builds a manager with short
 * clips and feeds pointer presses; the tests step frames at 60 per second and read the record to
 * see what played and in what order. Frame counts are chosen against clip lengths, so a 1.0 s clip
 * lasts 60 frames and changing either side can alter a test's meaning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/util/SoundManager.h"
#include "support/LogCapture.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(const char* name, double seconds) {
  // At 100 samples per second the sample count fixes the length: 0.5 s becomes 50 samples.
  return std::make_shared<engine::AudioClip>(name, 100, std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f));
}

class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() { engine::AudioBackend::Install(silent); }
  // The destructor body runs before the members are destroyed, so the global backend is taken out
  // while the runtime still exists.
  ~SoundManagerTest() override { engine::AudioBackend::Install(nullptr); }

  SoundManager* Create(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
    engine::GameObject* object = engine::GameObject::Create("SoundManager");
    // The object stays inactive until the clips are in place, so whatever the manager does on
    // activation or in its first frame finds the full list.
    object->SetActive(false);
    auto* manager = object->AddComponent<SoundManager>();
    manager->_audioClipList = std::move(clips);
    object->SetActive(true);
    runtime.Step(1 / 60.0);
    return manager;
  }
  SoundManager* CreateEngineSounds() {
    return Create(
        {Clip("speedUp", 1.0), Clip("constantSpeed", 1.0), Clip("speedDown", 1.0), Clip("hit", 0.5), Clip("bgm", 4.0)});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Step(1 / 60.0);
  }
  void Touch(bool down) {
    engine::Input::FeedPointer({100, 100}, down);
    runtime.Step(1 / 60.0);
  }
  std::vector<std::string> MainChannel() const {
    std::vector<std::string> played;
    for (const auto& record : silent->history()) {
      // The prefix test misses "constantSpeed", which is why it is named separately; "hit" and
      // "bgm" are left out.
      if (record.clipName.starts_with("speed") || record.clipName == "constantSpeed") played.push_back(record.clipName);
    }
    return played;
  }

  LogCapture log;
  std::shared_ptr<engine::SilentAudioBackend> silent = std::make_shared<engine::SilentAudioBackend>();
  engine::Runtime runtime;
};

TEST_F(SoundManagerTest, AQuickTapRevsUpThenWindsDownWithoutTheSteadySound) {
  CreateEngineSounds();
  Touch(true);
  // The press ends after 11 frames, about 0.18 s, well inside the 1.0 s rev. The 90 frames after
  // release outlast the 1.0 s wind-down clip, so it can still be sounding only because it loops.
  Frames(10);
  Touch(false);
  Frames(90);
  EXPECT_EQ(MainChannel(), (std::vector<std::string>{"speedUp", "speedDown"}));
  EXPECT_TRUE(silent->Last("speedDown")->loop);
  EXPECT_TRUE(silent->IsSounding("speedDown"));
}

TEST_F(SoundManagerTest, HoldingRunsSteadyAfterTheRevAndKeepsIt) {
  auto* manager = CreateEngineSounds();
  Touch(true);
  Frames(70);
  EXPECT_EQ(MainChannel(), (std::vector<std::string>{"speedUp", "constantSpeed"}));
  EXPECT_TRUE(silent->Last("constantSpeed")->loop);
  EXPECT_TRUE(manager->isPlayingSpeed);
  // Two more seconds are twice the length of the steady clip, yet its loops add no new record.
  Frames(120);
  EXPECT_EQ(MainChannel().size(), 2u) << "holding does not start the rev again";
  Touch(false);
  EXPECT_FALSE(manager->isPlayingSpeed);
  EXPECT_EQ(MainChannel().back(), "speedDown");
}

TEST_F(SoundManagerTest, ChannelsFollowTheirRules) {
  auto* manager = CreateEngineSounds();
  // The music call returns true when the clip was already playing, while the trigger call below
  // returns true when it starts one.
  EXPECT_FALSE(manager->PlayBgmSound("bgm", true)) << "started now";
  EXPECT_TRUE(manager->PlayBgmSound("bgm", true)) << "already playing";
  EXPECT_EQ(silent->PlayCount("bgm"), 1);

  EXPECT_TRUE(manager->PlayTriggerSound("hit"));
  EXPECT_FALSE(manager->PlayTriggerSound("hit")) << "the trigger channel still plays";
  // 40 frames are about 0.67 s, enough for the 0.5 s clip to end and free the channel.
  Frames(40);
  EXPECT_TRUE(manager->PlayTriggerSound("hit"));

  manager->isPlayingProps = true;
  EXPECT_TRUE(manager->PlayAudioSound("hit", false));
  EXPECT_FALSE(manager->PlayAudioSound("speedUp", false)) << "a prop sound is not interrupted";
  manager->isPlayingProps = false;

  manager->SetSouceVolume(false);
  for (const auto& record : silent->Sounding()) EXPECT_EQ(record.currentVolume, 0.0f) << record.clipName;
  manager->SetSouceVolume(true);

  manager->isCanPlay = false;
  EXPECT_TRUE(manager->PlayAudioSound("hit", false));
  // The call above still returns true with sound off; the effect is cut by the next frame, so one
  // step is needed before looking.
  Frames(1);
  EXPECT_FALSE(silent->IsSounding("hit")) << "effects stop while sound is off";
  EXPECT_TRUE(silent->IsSounding("bgm")) << "music goes on";
}

TEST_F(SoundManagerTest, AMissingOrDoubledClipListIsReported) {
  // No sound is asked for here: activation and one frame are enough to bring the report.
  Create({});
  EXPECT_TRUE(log.Contains("No sound effect of that name: check that the AudioClipList holds it"));
  // The different lengths show which of the two was kept: 0.5 s means the first.
  auto* manager = Create({Clip("hit", 0.5), Clip("hit", 2.0), Clip("bgm", 1.0)});
  EXPECT_TRUE(log.Contains("two clips named hit"));
  EXPECT_FLOAT_EQ(manager->GetClip("hit")->length(), 0.5f);
  EXPECT_NE(manager->GetClip("bgm"), nullptr) << "clips after the doubled one are kept";
  EXPECT_EQ(manager->GetClip("none"), nullptr);
  EXPECT_EQ(SoundManager::Instance.get(), manager);
}

}  // namespace
