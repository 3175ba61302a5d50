/*
 * Checks the process-wide state of Application: where assets and player files live, which
 * addresses may be opened, and the quit and frame-rate switches. The default folders depend on
 * environment variables, so the tests change those through ScopedEnv and then compare the paths
 * that come back. A folder given to a setter outranks the environment and stays in force after the
 * test that set it, so the tests here end by passing an empty path to clear it.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::Application;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv runs, because the text getenv points to may change
    // once the variable is set again.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value means the variable must be absent during the test, which differs from being set
    // to an empty string.
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  // Stays empty when the variable did not exist, so the destructor knows to unset it and not to
  // set it to "".
  std::optional<std::string> old_;
};

TEST(Application, DataPathPrefersTheSetterThenTheEnvironmentThenTheBuild) {
  {
    ScopedEnv env("PLIMBO_ASSETS_DIR", nullptr);
    // The test program sits one folder below the build, as the game does.
    EXPECT_EQ(Application::dataPath(), std::filesystem::path(PLIMBO_BINARY_DIR) / "assets");
  }
  ScopedEnv env("PLIMBO_ASSETS_DIR", "/opt/plimbo/assets");
  EXPECT_EQ(Application::dataPath(), "/opt/plimbo/assets");
  Application::SetDataPath("/elsewhere");
  EXPECT_EQ(Application::dataPath(), "/elsewhere");
  // An empty path removes the override, and the variable, still set by env, decides again.
  Application::SetDataPath({});
  EXPECT_EQ(Application::dataPath(), "/opt/plimbo/assets");
}

TEST(Application, PersistentDataPathFollowsXdgAndIsCreated) {
  TempDir dir;
  {
    ScopedEnv xdg("XDG_DATA_HOME", dir.path().c_str());
    EXPECT_EQ(Application::persistentDataPath(), dir / "plimbo-yard");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "plimbo-yard"));
  }
  {
    // The XDG rules call for absolute paths, so a relative value counts as unset and HOME takes
    // over.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", dir.path().c_str());
    EXPECT_EQ(Application::persistentDataPath(), dir / ".local/share/plimbo-yard");
  }
  Application::SetPersistentDataPath(dir / "custom");
  EXPECT_EQ(Application::persistentDataPath(), dir / "custom");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "custom"));
  Application::SetPersistentDataPath({});
}

// Without a lasting folder the player's files would go where the next start may not look.
TEST(Application, WithoutHomeOrXdgThereIsNoLastingDataFolder) {
  TempDir dir;
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  struct Case {
    const char* home;
    bool lasting;
  };
  for (const Case& c :
       {Case{nullptr, false}, Case{"", false}, Case{"relative/home", false}, Case{dir.path().c_str(), true}}) {
    // A null pointer cannot be shown as text, so the unset case gets a label.
    SCOPED_TRACE(c.home ? c.home : "(unset)");
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(!Application::persistentDataPathProblem().has_value(), c.lasting);
  }
  ScopedEnv home("HOME", nullptr);
  const auto problem = Application::persistentDataPathProblem();
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("--data-dir"), std::string::npos) << *problem;
  {
    LogCapture log;
    EXPECT_EQ(Application::persistentDataPath().parent_path(), std::filesystem::temp_directory_path());
    EXPECT_TRUE(log.Contains("a later start may not find them"));
  }
  // A folder chosen explicitly counts as lasting even though HOME and XDG_DATA_HOME are both still
  // unset.
  Application::SetPersistentDataPath(dir / "chosen");
  EXPECT_FALSE(Application::persistentDataPathProblem().has_value());
  Application::SetPersistentDataPath({});
}

TEST(Application, OpenURLTakesOnlyBrowserAddressesAndOnlyLogsWhenHeadless) {
  LogCapture log;
  // Stops the test here if a real browser could be started by the calls below.
  ASSERT_TRUE(Application::isHeadless());
  EXPECT_TRUE(Application::OpenURL("https://example.com/terms?a=1&b=$(rm -rf ~)"));
  EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/terms?a=1&b=$(rm -rf ~)");
  EXPECT_TRUE(log.Contains("https://example.com/terms"));
  EXPECT_TRUE(Application::OpenURL("mailto:support@example.com?subject=%E5%95%8F"));
  EXPECT_TRUE(Application::OpenURL("HTTP://example.com"));

  const char* refused[] = {"",         "file:///etc/passwd", "javascript:alert(1)", "--help",
                           "https://", "https:///path",      "http://a.com/\nnext", "ftp://example.com",
                           "mailto:",  "mailto:--help"};
  for (const char* url : refused) {
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    // A refused address must leave the last accepted one in place.
    EXPECT_EQ(Application::lastOpenedURL(), "HTTP://example.com");
  }
}

TEST(Application, QuitAndFrameRateAreSimpleSwitches) {
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  Application::ResetQuitRequest();
  EXPECT_FALSE(Application::IsQuitRequested());

  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::SetTargetFrameRate(60);
  EXPECT_EQ(Application::targetFrameRate(), 60);
  Application::SetTargetFrameRate(0);
  // Zero means no target and reads back as -1, which also restores the starting value.
  EXPECT_EQ(Application::targetFrameRate(), -1);
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
