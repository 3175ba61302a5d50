/*
 * Checks that GAManager starts the installed analytics SDK and, while it lives, turns error and
 * exception log lines into "Exception" events.
 */
#include "game/services/GAManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/MemoryAnalyticsSdk.h"
#include "tests/support/LogCapture.h"

TEST(GAManagerTest, EveryErrorAndExceptionIsReportedAndNothingElse) {
  LogCapture log;
  auto sdk = std::make_shared<MemoryAnalyticsSdk>();
  // Installed without Initialize, so the check below proves that the manager did it.
  AnalyticsSdk::Install(sdk);
  {
    // The inner scope ends the runtime, and the manager with it, while log and SDK live on. The
    // error logged after it must leave the count at 2, which shows that the manager stopped
    // listening.
    engine::Runtime runtime;
    engine::GameObject::Create("GAManager")->AddComponent<GAManager>();
    runtime.Step(1 / 60.0);
    EXPECT_TRUE(sdk->IsInitialized()) << "started with the manager";

    engine::Log::Info("a plain line");
    engine::Log::Warning("a warning");
    EXPECT_EQ(sdk->Count("Exception"), 0);
    engine::Log::Error("an error");
    engine::Log::Exception("an exception");
    EXPECT_EQ(sdk->Count("Exception"), 2);
    EXPECT_EQ(sdk->events().size(), 2u) << "the message itself is not sent";
    EXPECT_TRUE(sdk->events()[0].fields.empty());
  }
  engine::Log::Error("after the manager is gone");
  EXPECT_EQ(sdk->Count("Exception"), 2);
  AnalyticsSdk::Install(nullptr);
}
