#pragma once

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "game/data/ZorvDataManager.h"
#include "support/TempDir.h"

// One process start of the data layer over a data folder: a runtime with the data manager's
// object, and the start-up road of the data layer (key file, player tables, masters, caches).
class DataManagerStart {
 public:
  explicit DataManagerStart(const std::filesystem::path& data) {
    engine::Application::SetPersistentDataPath(data);
    engine::Resources::Clear();
    manager_ = engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
  }
  ~DataManagerStart() { engine::Application::SetPersistentDataPath({}); }
  DataManagerStart(const DataManagerStart&) = delete;
  DataManagerStart& operator=(const DataManagerStart&) = delete;

  ZorvDataManager& Manager() { return *manager_; }
  ZorvDataManagerModel& Model() { return *manager_->ZorvDataManagerModel(); }

  bool Boot() {
    if (!OpenPlayerTables()) return false;
    manager_->LoadMasterData({});
    return true;
  }

  // The start up to the masters: key file and player tables.
  bool OpenPlayerTables() {
    manager_->StartRoutine(manager_->CopyDataFile());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!manager_->IsDataFileCopyFinished() && std::chrono::steady_clock::now() < end) {
      runtime_.Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return manager_->InitPlayerDAO();
  }

 private:
  engine::Runtime runtime_;
  ZorvDataManager* manager_ = nullptr;
};
