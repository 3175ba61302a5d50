/*
 * Boots the Loading scene against a local HTTP server and checks which source wins: the server's
 * time or the device clock, downloaded masters or shipped ones. A test registers its routes,
 * points the URL globals at them and calls Boot, which steps the runtime until the race scene is
 * active. The results are then read from the live caches, the recorded boot steps, the captured
 * log and the server's request list. The URLs, clock offset, device clock, time-out and data path
 * are process-wide, so they must be set before Boot, and TearDown puts them back.
 */
#include "game/boot/LoadingPresenter.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"
#include "game/boot/BootProgress.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GAM.h"
#include "game/core/GD.h"
#include "game/core/GlobalParameter.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/core/URL.h"
#include "game/data/AesCbc.h"
#include "game/data/Base64.h"
#include "game/data/HexBytes.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/ServerTimeRequest.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/NPCNameEntity.h"
#include "game/data/entity/SkinEntity.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvTimeUtil.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

namespace {

constexpr double kFrame = 1 / 60.0;
constexpr std::int64_t kServerTime = 1700000000;
// The game clock runs at UTC+9, so a successful sync must stamp 1700000000 + 32400 = 1700032400.
constexpr std::int64_t kServerUtcPlusNine = kServerTime + 9 * 3600;

// A file that cannot be opened gives an empty string, on which the JSON parse in ShippedMaster
// throws.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The ordered JSON type keeps the keys in file order, so a changed and dumped master still lists
// its columns as the shipped text does.
nlohmann::ordered_json ShippedMaster(const char* name) {
  return nlohmann::ordered_json::parse(
      ReadFile(engine::Application::dataPath() / "BuildIn" / "Master" / (std::string(name) + ".json")));
}

// The shipped masters with one value changed each, so a downloaded master shows in the caches.
std::string DownloadedVersionMaster() {
  auto master = ShippedMaster("version");
  // The first two entries of a table are not data rows, so index 2 is the first row, the one
  // GameVersion() and FirstNpcName() read back.
  master["gameMaster"]["version_info"][2]["game_version"] = 77;
  return master.dump();
}
std::string DownloadedGameMaster() {
  auto master = ShippedMaster("game");
  master["gameMaster"]["npc_name"][2]["name"] = "Downloaded";
  return master.dump();
}

// A time-server answer encrypted with the packaged key file's server-time key.
std::string EncryptedAnswer(const std::string& seconds) {
  const auto keyFile = engine::Application::dataPath() / "Data" / "Data.bytes";
  const auto key = HexBytes::Decode(SaveFileUtility::ReadKeyEntry(keyFile, "ServerTimeKey"), AesCbc::KeySize);
  const auto iv = HexBytes::Decode(SaveFileUtility::ReadKeyEntry(keyFile, "ServerTimeIV"), AesCbc::IvSize);
  const auto cipher = AesCbc::Encrypt(std::vector<uint8_t>(seconds.begin(), seconds.end()), *key, *iv);
  // "st" carries the seconds as decimal text, encrypted and then Base64 encoded; "mn" is the
  // maintenance flag, off here.
  return R"({"st": ")" + Base64::Encode(*cipher) + R"(", "mn": false})";
}

// The boot road of the Loading scene with time and master servers on 127.0.0.1. The device clock
// stands still, so the game clock shows exactly whether the server's time was taken.
class LoadingPresenterServersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir.path());
    ZorvTimeUtil::SetDeviceClock([this] { return device; });
    // One second lets the late route of the first test, which answers after 3 s, run into the
    // time-out without a long wait.
    ServerTimeRequest::TimeoutSeconds = 1;
    // Subscribed once for the whole test and not per runtime, so the steps of several boots in a
    // row are all seen.
    steps_ = BootProgress::Steps().Subscribe([this](const BootStep& step) { stepsSeen.push_back(step); });
  }
  void TearDown() override {
    // The runtime goes first, so nothing in the scene still runs while the globals below are taken
    // back.
    runtime_.reset();
    steps_.Dispose();
    URL::SERVER_TIME_URL.clear();
    URL::MASTER_URL.clear();
    ServerTimeRequest::TimeoutSeconds = GlobalParameter::TimeOutSeconds;
    // The clock set in SetUp captures the fixture, so it has to be replaced before the fixture is
    // destroyed.
    ZorvTimeUtil::SetDeviceClock({});
    ZorvTimeUtil::DiffTimeFromServer = 0;
    engine::Application::SetPersistentDataPath({});
  }

  // Boots to the race scene as a new process would, letting wall-clock time pass for the servers.
  void Boot() {
    // Dropped explicitly, because the assignment below would build the new runtime while the old
    // one still lived.
    runtime_.reset();
    engine::PlayerPrefs::Reload();
    // Without this, StepDetail could answer with a step of an earlier boot.
    stepsSeen.clear();
    runtime_ = std::make_unique<engine::Runtime>();
    RegisterManagersOnlyScenes();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame &&
           std::chrono::steady_clock::now() < deadline) {
      // Each pass moves the game by 1/60 s but takes at least 1 ms of real time, which the server
      // needs to answer.
      runtime_->Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal failure leaves only this helper; the calling test carries on with its own checks.
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), GlobalSceneName::InGame) << "the boot did not finish";
  }

  // The detail of a boot step, or -1 when the step or the detail did not happen.
  int64_t StepDetail(const std::string& step, const std::string& detail) const {
    // The first matching step that has the detail decides. As -1 differs from 0, a check against 0
    // also proves that the step ran.
    for (const auto& seen : stepsSeen) {
      if (seen.Name != step) continue;
      for (const auto& [name, value] : seen.Details) {
        if (name == detail) return value;
      }
    }
    return -1;
  }

  // These three read the live caches, so they mean something only after Boot has reached the race
  // scene.
  static std::int64_t GameStartedAt() { return GD::M()->PlayerEntity.Value().GameStartedAt; }
  static std::string FirstNpcName() { return GD::M()->NpcNameList.at(0).Name; }
  static int32_t GameVersion() { return GD::M()->VersionEntity.GameVersion; }

  // This instant lies months after kServerTime, so a stamp cannot match both clocks.
  const DateTime device = DateTime::FromParts(2024, 5, 1, 12, 0, 0);
  LogCapture log;
  TempDir dir;
  TestHttpServer server;
  std::vector<BootStep> stepsSeen;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  engine::Disposable steps_;
};

}  // namespace

// Seven boots that differ only in the time route: one good answer, then six that must each leave
// the device clock in charge and log their own reason.
TEST_F(LoadingPresenterServersTest, TheGameStartIsStampedWithTheServersClockOrTheDeviceClockWhenItFails) {
  server.SetRoute("/time", {200, EncryptedAnswer(std::to_string(kServerTime))});
  // The answer itself is good, but it comes after 3 s against a limit of 1 s, so lateness alone
  // makes it fail.
  server.SetRoute("/slow", {200, EncryptedAnswer(std::to_string(kServerTime)), std::chrono::milliseconds(3000)});
  server.SetRoute("/garbage", {200, "<html>not a time</html>", {}, "text/html"});
  // Sixteen bytes that no key of ours encrypted.
  server.SetRoute("/foreign", {200, R"({"st": "QUJDREVGR0hJSktMTU5PUA==", "mn": false})"});
  // This text decrypts and parses as a number, so it gets as far as the plausibility check, which
  // logs it as -1E+15.
  server.SetRoute("/ancient", {200, EncryptedAnswer("-1000000000000000")});
  // 1 << 20 puts 1048576 blanks before a good answer. Leading blanks are valid JSON, so only the
  // limit of 4096 bytes can refuse it.
  server.SetRoute("/huge", {200, std::string(1 << 20, ' ') + EncryptedAnswer(std::to_string(kServerTime))});
  const std::int64_t deviceSeconds = ZorvTimeUtil::GetUnixTime(device);

  struct Case {
    const char* path;
    std::int64_t stamped;
    const char* logged;
  };
  for (const Case& c :
       {Case{"/time", kServerUtcPlusNine, "Server time: 1700000000"},
        Case{"/missing", deviceSeconds, "Server time request failed: "},
        Case{"/slow", deviceSeconds, "Server time request failed: timeout"},
        Case{"/garbage", deviceSeconds, "the server-time answer was not applied"},
        Case{"/foreign", deviceSeconds, "the server-time answer was not applied"},
        Case{"/ancient", deviceSeconds, "the server time -1E+15 is not plausible"},
        Case{"/huge", deviceSeconds, "Server time request failed: the answer is larger than 4096 bytes"}}) {
    SCOPED_TRACE(c.path);
    URL::SERVER_TIME_URL = server.url(c.path);
    // The first case leaves a server offset behind; without the reset the failing cases would
    // still stamp the server's time.
    ZorvTimeUtil::DiffTimeFromServer = 0;
    log.Clear();
    Boot();
    EXPECT_EQ(GameStartedAt(), c.stamped);
    EXPECT_TRUE(log.Contains(c.logged));
    // The stamp, the step's "synced" detail and the fallback log line must all tell the same story
    // for each route.
    const bool synced = c.stamped == kServerUtcPlusNine;
    EXPECT_EQ(StepDetail("SyncServerTime", "synced"), synced ? 1 : 0);
    EXPECT_EQ(log.Contains("the game clock follows the device clock"), !synced);
  }
  // One request each: neither a good answer nor a time-out is followed by a second try.
  EXPECT_EQ(server.RequestCount("/time"), 1);
  EXPECT_EQ(server.RequestCount("/slow"), 1);
}

TEST_F(LoadingPresenterServersTest, DownloadedMastersAreImportedInsteadOfTheShippedOnes) {
  server.SetRoute("/time", {200, EncryptedAnswer(std::to_string(kServerTime))});
  server.SetRoute("/master/version", {200, DownloadedVersionMaster()});
  server.SetRoute("/master/game", {200, DownloadedGameMaster()});
  URL::SERVER_TIME_URL = server.url("/time");
  // The {1} is filled with the master's name, which gives /master/version and then /master/game.
  URL::MASTER_URL = server.url("/master/{1}");
  Boot();
  EXPECT_EQ(FirstNpcName(), "Downloaded");
  EXPECT_EQ(GameVersion(), 77);
  EXPECT_EQ(StepDetail("DownloadMasterData", "downloaded"), 1);
  // The clock was set first, so the download addresses carry the server's time.
  const std::string stamp = "t=" + std::to_string(kServerUtcPlusNine);
  // Comparing the whole list checks the order as well as the number of requests.
  EXPECT_EQ(server.RequestTargets(),
            (std::vector<std::string>{"/time", "/master/version?" + stamp, "/master/game?" + stamp}));
}

// The folders fail at different points: "good" at its missing second file, "bad" at a version text
// that does not parse, "huge" at the size limit.
TEST_F(LoadingPresenterServersTest, AFailedMasterDownloadFallsBackToTheShippedMasters) {
  server.SetRoute("/good/version", {200, DownloadedVersionMaster()});
  server.SetRoute("/good/game", {404, "no such master"});
  server.SetRoute("/bad/version", {200, "not a master text"});
  server.SetRoute("/bad/game", {200, DownloadedGameMaster()});
  // 3 << 20 is 3145728 blanks, already above the limit of 2097152 bytes, before a master that is
  // otherwise good.
  server.SetRoute("/huge/version", {200, std::string(3 << 20, ' ') + DownloadedVersionMaster()});
  const std::string shippedName = ShippedMaster("game")["gameMaster"]["npc_name"][2]["name"];
  const int shippedVersion = ShippedMaster("version")["gameMaster"]["version_info"][2]["game_version"];

  for (const char* folder : {"good", "bad", "huge"}) {
    SCOPED_TRACE(folder);
    URL::MASTER_URL = server.url("/" + std::string(folder) + "/{1}");
    log.Clear();
    Boot();
    // A downloaded version master is not kept beside a shipped game master.
    EXPECT_EQ(GameVersion(), shippedVersion);
    EXPECT_EQ(FirstNpcName(), shippedName);
    EXPECT_EQ(StepDetail("DownloadMasterData", "downloaded"), 0);
    EXPECT_TRUE(log.Contains("could not be downloaded; the shipped masters are used"));
  }
  EXPECT_EQ(server.RequestCount("/bad/game"), 0) << "a failed version master ends the download";
  // The log is cleared at the start of each pass, so this line can only come from the last folder,
  // "huge".
  EXPECT_TRUE(log.Contains("[Master] download failed: network error [the answer is larger than 2097152 bytes]"));
}

TEST_F(LoadingPresenterServersTest, ServersThatNeverAnswerHoldTheBootOnlyForTheirTimeOuts) {
  // Replaces the one second from SetUp with the game's own time-out. The time request and the
  // master request wait one after the other, so both waits together must fit into Boot's 15 s.
  ServerTimeRequest::TimeoutSeconds = GlobalParameter::TimeOutSeconds;
  server.SetRoute("/time", {200, EncryptedAnswer(std::to_string(kServerTime)), std::chrono::seconds(60)});
  server.SetRoute("/master/version", {200, DownloadedVersionMaster(), std::chrono::seconds(60)});
  URL::SERVER_TIME_URL = server.url("/time");
  URL::MASTER_URL = server.url("/master/{1}");
  Boot();  // within its deadline of 15 s, which the former 30 s of each server broke
  EXPECT_TRUE(log.Contains("Server time request failed: timeout"));
  EXPECT_TRUE(log.Contains("[Master] download failed: timed out [timeout]"));
  EXPECT_EQ(GameStartedAt(), ZorvTimeUtil::GetUnixTime(device));
  EXPECT_EQ(StepDetail("DownloadMasterData", "downloaded"), 0);
}

// Each case spoils one value of a master that also carries the name "Downloaded". That name must
// not appear afterwards, which shows that the master is refused as a whole and not table by table.
TEST_F(LoadingPresenterServersTest, DownloadedMastersWithValuesTheGameCannotUseAreRefusedForTheShippedOnes) {
  using Master = nlohmann::ordered_json;
  struct Case {
    const char* what;
    std::function<void(Master&)> spoil;
    const char* logged;
  };
  // The logged row counts from 1 and leaves out the two entries ahead of the data: index 4 is row
  // 4 - 2 + 1 = 3, and index 2 is row 1. The huge price fits the JSON number but not a 32-bit
  // integer, whose maximum is 2147483647.
  const Case cases[] = {
      {"negative price", [](Master& m) { m["skin"][4]["coin"] = -500; }, "table skin, row 3, coin = -500 is below 0"},
      {"huge price", [](Master& m) { m["skin"][4]["coin"] = 10000000000LL; },
       "table skin, row 3, coin = 10000000000 is above 2147483647"},
      {"empty table",
       [](Master& m) {
         // Keeps just the two entries ahead of the data, so the table is present but has no rows.
         m["stage"] = Master::array({m["stage"][0], m["stage"][1]});
       },
       "table stage has no rows"},
      {"wrong type", [](Master& m) { m["box_coin"][2]["coin"] = Master::array({20}); },
       "table box_coin: row 1, \"coin\": a cell is an array"},
  };
  const auto shipped = ShippedMaster("game");
  int served = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto master = nlohmann::ordered_json::parse(DownloadedGameMaster());
    c.spoil(master["gameMaster"]);
    // A folder of its own for each case (/bad1, /bad2 and so on), so no route is registered twice.
    const std::string folder = "/bad" + std::to_string(++served);
    server.SetRoute(folder + "/version", {200, DownloadedVersionMaster()});
    server.SetRoute(folder + "/game", {200, master.dump()});
    URL::MASTER_URL = server.url(folder + "/{1}");
    log.Clear();
    Boot();
    EXPECT_TRUE(log.Contains("[DB Error] the downloaded Game master is refused (" + std::string(c.logged) + ")"));
    EXPECT_TRUE(log.Contains("could not be downloaded; the shipped masters are used"));
    EXPECT_EQ(StepDetail("DownloadMasterData", "downloaded"), 0);
    EXPECT_EQ(FirstNpcName(), shipped["gameMaster"]["npc_name"][2]["name"]);
    // Fatal, because the loop below would prove nothing on an empty or shortened list.
    ASSERT_EQ(GD::M()->SkinList.size(), shipped["gameMaster"]["skin"].size() - 2);
    // With the shipped prices every skin can be bought with exactly its price, and nothing wraps.
    for (const auto& skin : GD::M()->SkinList) {
      ASSERT_GE(skin.Coin, 0);
      // Adding and then paying the same amount must bring the balance back to the 0 it started
      // from, so each skin is tested independently of the ones before it.
      Service::Player()->AddCoin(skin.Coin);
      EXPECT_TRUE(Service::Player()->PayCoin(skin.Coin));
      EXPECT_EQ(Service::Player()->Coin(), 0);
    }
  }
}
