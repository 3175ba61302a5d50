/*
 * Checks that WideScreenResize, as soon as it is added, makes the canvas scaler match height where
 * height divided by width is below 1.775 and width elsewhere, and that it warns when the canvas
 * has no scaler.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/boot/WideScreenResize.h"
#include "tests/support/LogCapture.h"

namespace {

class WideScreenResizeTest : public ::testing::Test {
 protected:
  ~WideScreenResizeTest() override {
    engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
  }
  LogCapture log;
  engine::Runtime runtime;
};

TEST_F(WideScreenResizeTest, OnlyScreensWiderThanTheReferenceMatchHeight) {
  struct Case {
    int width, height;
    float match;
  };
  // 3:4 is wider than 640 x 1136 (1.775); 1.778 and 2.167 are narrower.
  for (const Case& c :
       {Case{1536, 2048, 1.0f}, Case{1080, 1920, 0.0f}, Case{1080, 2340, 0.0f}, Case{640, 1136, 0.0f}}) {
    // The size and the scaler must be in place before the component is added, because the result
    // is read with no frame in between.
    engine::Screen::SetSize(c.width, c.height);
    auto* canvas = engine::GameObject::Create("LoadingCanvas");
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    auto* adapter = canvas->AddComponent<WideScreenResize>();
    EXPECT_FLOAT_EQ(adapter->WideScreenJudgeRate, 1.775f);
    // 2048 / 1536 = 1.333 is below 1.775 and gives 1, while 1136 / 640 is exactly 1.775 and stays
    // at 0.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
  }
}

TEST_F(WideScreenResizeTest, ACanvasWithoutScalerIsReportedByName) {
  engine::GameObject::Create("BareCanvas")->AddComponent<WideScreenResize>();
  EXPECT_TRUE(log.Contains("BareCanvas has no CanvasScaler"));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

}  // namespace
