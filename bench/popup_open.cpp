// What opening each race-end and race-time dialog costs, on the booted game in its race scene:
// the treasure chest (with its prize model and render texture), the challenge dialog, the
// max-power offer and the roulette with its wheel. Each case is the opening call and the frame
// that first shows it; BM_RaceFrame is that frame without a dialog, for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "DataBenchSupport.h"
#include "content/GameContent.h"
#include "content/popups/ChallengeTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Ui.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/MaxPowerPopup.h"
#include "game/popups/SelectBoxPopup.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"

namespace {

constexpr double kFrame = 1 / 60.0;

// The game booted to its race scene once per benchmark.
class BootedRace {
 public:
  BootedRace() {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetPersistentDataPath(folder_.Path());
    engine::Ui::SetScreenSize({540.0f, 960.0f});
    Nalvex::DesktopSdkSimulator::Install({});
    GameContent::Register();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 240 && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame;
         ++frame) {
      runtime_->Step(kFrame);
    }
    runtime_->Step(kFrame);
  }
  void Frame() { runtime_->Step(kFrame); }
  bool ok() const { return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame; }

 private:
  BenchDataFolder folder_;
  std::unique_ptr<engine::Runtime> runtime_;
};

engine::Transform* ScreenCanvas() {
  engine::GameObject* canvas = engine::GameObject::Find("InGameCanvas");
  return canvas ? canvas->transform() : nullptr;
}

std::optional<SkinEntity> FirstNormalSkin() {
  for (const SkinEntity& skin : GD::M()->SkinList) {
    if (skin.SkinType == SkinType::Normal) return skin;
  }
  return std::nullopt;
}

void BM_RaceFrame(benchmark::State& state) {
  BootedRace race;
  if (!race.ok()) state.SkipWithError("no race scene");
  for (auto _ : state) race.Frame();
}
BENCHMARK(BM_RaceFrame)->Unit(benchmark::kMicrosecond);

void BM_OpenTreasureChest(benchmark::State& state) {
  BootedRace race;
  const std::optional<SkinEntity> prize = state.range(0) ? FirstNormalSkin() : std::nullopt;
  for (auto _ : state) {
    SelectBoxPopup* chest = SelectBoxPopup::Open(prize);
    race.Frame();
    state.PauseTiming();
    engine::Object::Destroy(chest->gameObject());
    race.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTreasureChest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OpenChallengePopup(benchmark::State& state) {
  BootedRace race;
  for (auto _ : state) {
    engine::GameObject* object = ChallengeTemplates::InstantiateChallengePopup(ScreenCanvas());
    object->SetActive(true);
    auto* popup = object->GetComponent<ChallengePopup>();
    popup->Init();
    popup->Bind([] {}, [] {});
    race.Frame();
    state.PauseTiming();
    engine::Object::Destroy(object);
    race.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenChallengePopup)->Unit(benchmark::kMicrosecond);

void BM_OpenMaxPowerOffer(benchmark::State& state) {
  BootedRace race;
  PlayerCharacterPresenter* user = nullptr;  // the offer keeps the character it is given; none is enough to open it
  for (auto _ : state) {
    engine::GameObject* object = ChallengeTemplates::InstantiateMaxPowerPopup(ScreenCanvas());
    object->SetActive(true);
    auto* offer = object->GetComponent<MaxPowerPopup>();
    offer->Init(user);
    offer->Open();
    race.Frame();
    state.PauseTiming();
    offer->Close();
    engine::Object::Destroy(object);
    race.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenMaxPowerOffer)->Unit(benchmark::kMicrosecond);

void BM_BuildRoulette(benchmark::State& state) {
  BootedRace race;
  const auto prefab = engine::Resources::Load<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::ChallengePath) + "/" + ChallengeTemplates::kRouletteName));
  for (auto _ : state) {
    engine::GameObject* roulette = engine::Object::Instantiate(*prefab, {-2.0f, 0.0f, 60.0f}, {1, 0, 0, 0});
    race.Frame();  // the wheel is built before its first frame
    state.PauseTiming();
    engine::Object::Destroy(roulette);
    race.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildRoulette)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
