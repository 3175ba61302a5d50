/*
 * Checks where AndroidBridge sends its calls and what a caller gets when a call cannot be
 * answered. Fake devices stand for the bridge class and the activity, and the name each one
 * returns shows which of them was reached. The bridge is a single shared instance, so its
 * surroundings must be registered before the first Instance() call of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "support/LogCapture.h"

namespace {

using Nalvex::AndroidBridge;
using Nalvex::NativeArgs;
using Nalvex::NativeEnvironment;
using Nalvex::NativeValue;

// Answers "isAdReady" with true and "getChannel" with its name; refuses anything else.
class FakeDevice : public Nalvex::NativeObject {
 public:
  explicit FakeDevice(std::string name) : name_(std::move(name)) {}
  NativeValue Call(std::string_view method, const NativeArgs& args) override {
    // Noted before the method is judged, so refused calls are listed too.
    calls.emplace_back(method);
    if (method == "isAdReady" && args.size() == 1) return true;
    if (method == "getChannel" && args.empty()) return name_;
    throw Nalvex::NativeMethodError("no method " + std::string(method));
  }
  std::vector<std::string> calls;

 private:
  std::string name_;
};

class AndroidBridgeTest : public ::testing::Test {
 protected:
  // Both the environment and the bridge outlive a test; without this reset the next one would
  // start with these fakes.
  ~AndroidBridgeTest() override {
    NativeEnvironment::Clear();
    AndroidBridge::Release();
  }
  LogCapture log;
  std::shared_ptr<FakeDevice> bridgeClass = std::make_shared<FakeDevice>("class");
  std::shared_ptr<FakeDevice> activity = std::make_shared<FakeDevice>("activity");
};

TEST_F(AndroidBridgeTest, CallsGoToTheBridgeClassAndRefusalsAnswerTheDefault) {
  NativeEnvironment::RegisterClass(AndroidBridge::kClassName, bridgeClass);
  NativeEnvironment::SetCurrentActivity(activity);
  AndroidBridge& bridge = AndroidBridge::Instance();
  EXPECT_TRUE(bridge.Call<bool>("isAdReady", {std::string("banner")}));
  EXPECT_EQ(bridge.Call<std::string>("getChannel"), "class");
  EXPECT_TRUE(activity->calls.empty());

  EXPECT_FALSE(bridge.Call<bool>("isSupportExit"));
  EXPECT_TRUE(log.Contains("AndroidBridge isSupportExit: no method isSupportExit"));
  // The device answers with a string here, which is not converted to a number.
  EXPECT_EQ(bridge.Call<int>("getChannel"), 0) << "a result of another type answers the default";
  EXPECT_TRUE(log.Contains("another type"));
}

TEST_F(AndroidBridgeTest, WithoutTheBridgeClassCallsGoToTheActivity) {
  NativeEnvironment::SetCurrentActivity(activity);
  EXPECT_EQ(AndroidBridge::Instance().Call<std::string>("getChannel"), "activity");
  EXPECT_TRUE(log.Contains("AndroidBridge:OnsingletonInit can't find 'com.trevok.game.AndroidBridge'"));
  // The activity can stand in for the bridge class, so its absence is a warning and not an error.
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(AndroidBridgeTest, WithoutAnActivityItIsAnErrorAndCallsDoNothing) {
  NativeEnvironment::RegisterClass(AndroidBridge::kClassName, bridgeClass);
  EXPECT_TRUE(AndroidBridge::Instance().HasBridgeClass());
  EXPECT_TRUE(log.Contains("AndroidManger curActivity is null !"));
  // Drops the instance so that the next Instance() call sets itself up again, this time with
  // neither class nor activity.
  AndroidBridge::Release();
  NativeEnvironment::Clear();
  EXPECT_FALSE(AndroidBridge::Instance().Call<bool>("isAdReady", {std::string("banner")}));
}

}  // namespace
