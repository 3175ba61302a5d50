// Opening the road map of a player at stage 10,000 (10,000 clear records): the map is laid out
// for every order, opened, scrolled to the current stage, and its first frame runs and is
// painted into the UI paint list. The target is one frame, 16.7 ms. For comparison, the cost of
// building one cell object per order, which the map avoids by building only the cells in view.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/DataBenchSupport.h"
#include "content/screens/RoadMapPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "engine/render/UiPaintList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/boot/LoadingPresenter.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GAM.h"
#include "game/core/GD.h"
#include "game/core/GlobalSceneName.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/popups/RoadMapCell.h"
#include "game/popups/RoadMapPopup.h"
#include "game/util/ZorvAudioManager.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr int32_t kStage = 10000;
constexpr double kFrame = 1.0 / 60.0;

// The game booted on a fresh folder up to the race scene, with a player at stage 10,000 who
// cleared every order before it.
class FarPlayer {
 public:
  FarPlayer() {
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetPersistentDataPath(folder_.Path());
    engine::PlayerPrefs::Reload();
    RegisterManagersOnlyScenes();
    RoadMapPanel::Register();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    for (int frame = 0; frame < 600 && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame;
         ++frame) {
      runtime_->Step(kFrame);
    }
    ready_ = engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame;
    if (!ready_) return;
    auto& records = GD::M()->PlayerClearStageList;
    for (int32_t order = 1; order < kStage; ++order) {
      PlayerClearStageEntity record;
      record.Id = records.CreateIndex();
      record.OrderId = order;
      record.StageId = 1 + order % 24;
      record.ItemCount = 5 + order % 20;
      record.ClearTime = 20 + order % 30;
      records.Add(record);
    }
    GD::M()->PlayerEntity.Value().CurrentStageNum = kStage;
    canvas_ = engine::GameObject::Create("Canvas");
    canvas_->AddComponent<engine::Canvas>();
    canvas_->AddComponent<engine::CanvasScaler>();
    canvas_->AddComponent<engine::RectTransform>();
  }
  ~FarPlayer() {
    runtime_.reset();
    engine::Application::SetPersistentDataPath({});
  }

  bool ready() const { return ready_; }
  engine::Runtime& runtime() { return *runtime_; }
  engine::GameObject& canvas() { return *canvas_; }

 private:
  BenchDataFolder folder_;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::GameObject* canvas_ = nullptr;
  bool ready_ = false;
};

void BM_OpenRoadMapAtStage10000(benchmark::State& state) {
  FarPlayer player;
  if (!player.ready()) {
    state.SkipWithError("the boot did not reach the race scene");
    return;
  }
  engine::UiPaintList list;
  size_t cells = 0;
  for (auto _ : state) {
    RoadMapPopup* map = RoadMapPanel::Build(player.canvas());
    map->CreateRoadMap(kStage, [](int32_t) {});
    map->gameObject()->SetActive(true);
    map->SetScrollPos();
    player.runtime().Step(kFrame);
    list.Clear();
    engine::Ui::PaintAll(list, {540, 960});
    benchmark::DoNotOptimize(list.size());
    cells = map->BuiltCells().size();
    state.PauseTiming();
    engine::Object::Destroy(map->gameObject());
    player.runtime().Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["cells_built"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenRoadMapAtStage10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One cell object per order, as a list that builds all its rows would.
void BM_BuildEveryCellAtStage10000(benchmark::State& state) {
  FarPlayer player;
  if (!player.ready()) {
    state.SkipWithError("the boot did not reach the race scene");
    return;
  }
  const auto cellTemplate = engine::Resources::Load<engine::Prefab>(RoadMapPanel::kCellPath);
  for (auto _ : state) {
    engine::GameObject* content = player.canvas().AddChild("Content");
    for (int32_t order = 1; order <= kStage + 10; ++order) {
      engine::GameObject* cell = engine::Object::Instantiate(*cellTemplate, content->transform());
      cell->GetComponent<RoadMapCell>()->Init(order, [](int32_t) {});
    }
    state.PauseTiming();
    engine::Object::Destroy(content);
    player.runtime().Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildEveryCellAtStage10000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
