// The result and reward dialogs as a player sees them: each is opened in the real game, drawn
// under Xvfb, and its buttons and main texts are found in the picture where its layout puts them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/text/Tr.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Popup.h"
#include "game/data/entity/StageOrderEntity.h"
#include "game/ingame/RaceWords.h"
#include "game/popups/ClearPopup.h"
#include "game/popups/GameOverPopup.h"
#include "game/popups/SkinGaugePopup.h"
#include "game/popups/SpecialSkinPopup.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/services/SkinService.h"
#include "game/services/StageService.h"
#include "game/skin/SkinNames.h"
#include "render/PixelImage.h"
#include "render/WindowDriver.h"
#include "support/GlTestContext.h"
#include "support/ScreenTexts.h"
#include "tests/content/popups/ResultPopupsGame.h"
#include "tests/render/support/ShotPath.h"

namespace {

// The screenshot size. AreaOf flips rows with kHeight, so bounds must be laid out and pictures
// taken at this size for the two to line up.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A rectangle of picture pixels whose x1 and y1 are exclusive. An inverted one, as a tiny box
// gives after the inset, counts as 0 pixels rather than a negative or a false positive number.
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int count() const { return std::max(x1 - x0, 0) * std::max(y1 - y0, 0); }
};

// The object must have a RectTransform, which is used without a check. With min (100, 200) and max
// (300, 260) the area is x 102 to 298 and y 960 - 260 + 2 = 702 to 960 - 200 - 2 = 758, that is
// 196 x 56 pixels.
PixelArea AreaOf(const engine::GameObject& object) {
  const engine::UiRect box = object.GetComponent<engine::RectTransform>()->screenBounds();
  // Screen points run from the bottom up; picture rows from the top down. One pixel in from
  // each edge, so anti-aliased borders do not count.
  return {static_cast<int>(box.min.x) + 2, kHeight - static_cast<int>(box.max.y) + 2, static_cast<int>(box.max.x) - 2,
          kHeight - static_cast<int>(box.min.y) - 2};
}

// Compares red, green and blue one by one and ignores alpha. A single channel that is off by the
// tolerance or more is enough to fail.
bool Near(glm::vec4 pixel, glm::vec4 color, float tolerance = 0.08f) {
  const glm::vec3 d = glm::abs(glm::vec3(pixel) - glm::vec3(color));
  return d.r < tolerance && d.g < tolerance && d.b < tolerance;
}

// The loops are clamped to the image, but PixelArea::count() is not. A widget lying partly off the
// picture therefore finds fewer matching pixels while its threshold stays the same, and so tends
// to fail the share checks.
int CountPixels(const render::PixelImage& image, const PixelArea& area, const std::function<bool(glm::vec4)>& test) {
  int n = 0;
  for (int y = std::max(area.y0, 0); y < std::min(area.y1, image.height()); ++y) {
    for (int x = std::max(area.x0, 0); x < std::min(area.x1, image.width()); ++x) n += test(image.Get(x, y)) ? 1 : 0;
  }
  return n;
}

class ResultPopupsScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { REQUIRE_GL_WINDOW(); }
  // The screen size is static and would carry over into the next test, so the default is put back
  // here even when a test stops early.
  void TearDown() override { engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight); }

  // Runs the game in a window for three frames, has the driver save the picture and loads it from
  // disk. It returns a value, so it can't use the ASSERT macros; failures are recorded with
  // EXPECT, and each caller asserts that the image is not empty before measuring it. The text
  // check runs while the dialog is still open.
  render::PixelImage Screenshot(const std::string& name) {
    const std::string path = ShotPath(name + ".png");
    // An old picture from an earlier run would otherwise be read back and could pass when this run
    // saved nothing.
    std::filesystem::remove(path);
    render::WindowDriver driver(game.runtime());
    render::WindowRunOptions options;
    options.size = {kWidth, kHeight};
    options.screenshotPath = path;
    options.frames = 3;
    std::string error;
    EXPECT_TRUE(driver.Open(options, error)) << error;
    EXPECT_EQ(driver.Run(), 0);
    ExpectTextsFitAndReadInTheLanguage();
    return render::PixelImage::ReadPng(path);
  }

  // The stage progress bar: its see-through plate and pictures cover the window's colour.
  void ExpectPlateDrawn(const render::PixelImage& shot, const std::string& path) {
    const engine::GameObject* plate = engine::GameObject::Find(ResultPopupsGame::Dialog(path));
    // ASSERT in a helper leaves just the helper: the failure is recorded, and the calling test
    // goes on to its next check.
    ASSERT_NE(plate, nullptr) << path;
    const PixelArea area = AreaOf(*plate);
    // A pixel counts as covered once any one channel is 0.1 or more away from this colour, for
    // example when blue falls from 0.9 to below 0.8. More than three quarters of the area has to
    // be covered.
    const glm::vec4 window{0.98f, 0.96f, 0.9f, 1.0f};
    EXPECT_GT(CountPixels(shot, area, [&](glm::vec4 p) { return !Near(p, window, 0.1f); }), area.count() * 3 / 4)
        << path;
  }
  // A button: its face in its own colour over most of its rectangle.
  void ExpectButtonDrawn(const render::PixelImage& shot, const std::string& path) {
    const engine::GameObject* button = engine::GameObject::Find(ResultPopupsGame::Dialog(path));
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->activeInHierarchy()) << path;
    const PixelArea area = AreaOf(*button);
    // The colour is read from the live Image rather than written down here, so a restyled button
    // needs no change in the tests. The Image must sit on the button object itself.
    const glm::vec4 face = button->GetComponent<engine::Image>()->color();
    // One third is enough, since a label or icon lying on the button hides part of its face.
    EXPECT_GT(CountPixels(shot, area, [&](glm::vec4 p) { return Near(p, face); }), area.count() / 3) << path;
  }
  // A text: strokes of its colour inside its rectangle, and not a filled box.
  void ExpectTextDrawn(const render::PixelImage& shot, const std::string& path, const std::string& text) {
    const engine::GameObject* object = engine::GameObject::Find(ResultPopupsGame::Dialog(path));
    ASSERT_NE(object, nullptr) << path;
    const auto* label = object->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr) << path;
    // Checks the string the component holds before its pixels are looked at. A mismatch does not
    // stop the pixel check, so both results are reported.
    EXPECT_EQ(label->text(), text) << path;
    const PixelArea area = AreaOf(*object);
    // The tolerance is wider than for buttons, 0.12 against 0.08, which lets in slightly blended
    // pixels at the edges of thin strokes.
    const int strokes = CountPixels(shot, area, [&](glm::vec4 p) { return Near(p, label->color(), 0.12f); });
    // The lower limit catches text that is missing or hidden. The upper one catches a rectangle
    // filled with the text colour, which would pass the lower limit easily.
    EXPECT_GT(strokes, 30) << path << " \"" << text << "\"";
    EXPECT_LT(strokes, area.count() * 2 / 3) << path;
  }

  // The expected coin amounts come from the stage data through these two, so a change of balance
  // does not break the tests. FirstStage dereferences the lookup, so the first order must have an
  // unlocked stage.
  static StageOrderEntity FirstOrder() { return Service::Stage()->GetStageOrderEntityByPlayerStageNum(1); }
  static StageEntity FirstStage() { return *Service::Stage()->GetUnlockStageEntityByOrder(FirstOrder()); }

  // The test framework builds a new fixture for each test, so each one starts with its own game.
  // As a member, the game is constructed before SetUp runs.
  ResultPopupsGame game;
};

TEST_F(ResultPopupsScreenshotTest, ClearDialogShowsCoinsGaugeRewardAndCloseButtons) {
  const StageOrderEntity order = FirstOrder();
  game.Start(game.host->ShowClearPanel(order, 30, RaceWords::UserFirst()));
  // Game time moves when the test steps it, so the opening has to be played out here. The frames
  // drawn for the screenshot are too few to finish it.
  game.StepSeconds(3.0);
  const render::PixelImage shot = Screenshot("popup_clear");
  ASSERT_FALSE(shot.empty());
  ExpectTextDrawn(shot, "ClearPopup/Window/OutcomeText", RaceWords::UserFirst().Resolve());
  ExpectTextDrawn(shot, "ClearPopup/Window/CoinText", "+" + std::to_string(order.Coin));
  ExpectButtonDrawn(shot, "ClearPopup/Window/BonusRoulette/RewardBtn");
  ExpectButtonDrawn(shot, "ClearPopup/Window/CloseBtn");
  ExpectTextDrawn(shot, "ClearPopup/Window/CloseBtn/Text",
                  engine::TrText(ClearPopup::kCloseFormat).Arg(order.Coin).Resolve());
  // Five coloured segments across the gauge, in their own colours.
  const PixelArea gauge =
      AreaOf(*engine::GameObject::Find(ResultPopupsGame::Dialog("ClearPopup/Window/BonusRoulette")));
  // Each colour needs more than 200 pixels anywhere in the gauge; the order and width of the
  // segments are not checked. Two list colours within 0.1 of each other in all channels would
  // count for one another.
  for (const engine::Color& color : ClearPopup::_colorList) {
    EXPECT_GT(CountPixels(shot, gauge, [&](glm::vec4 p) { return Near(p, color, 0.1f); }), 200);
  }
}

// The coin and key boxes at the top corners keep off the clear dialog's panel at the smallest
// and the largest portrait window.
TEST_F(ResultPopupsScreenshotTest, TheCoinAndKeyBoxesStayClearOfTheClearDialog) {
  game.Start(game.host->ShowClearPanel(FirstOrder(), 30, RaceWords::UserFirst()));
  // The key box has to be switched on by hand, because the loop below asserts that both boxes are
  // active. The manager must already exist here, since the pointer is used unchecked.
  ZorvPopupManager::InstanceIfAny()->ShowKey(1);
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    // The engine's screen and the UI hold their sizes separately, so both are set. The second of
    // stepping comes before bounds are read, so that the layout has settled at the new size.
    engine::Screen::SetSize(size.x, size.y);
    engine::Ui::SetScreenSize(size);
    game.StepSeconds(1.0);
    const engine::UiRect panel = engine::GameObject::Find(ResultPopupsGame::Dialog("ClearPopup/Window"))
                                     ->GetComponent<engine::RectTransform>()
                                     ->screenBounds();
    for (const char* box : {"ZorvPopupManager/Wallet", "ZorvPopupManager/Key"}) {
      const engine::GameObject* object = engine::GameObject::Find(box);
      ASSERT_TRUE(object && object->activeInHierarchy()) << box;
      const engine::UiRect bounds = object->GetComponent<engine::RectTransform>()->screenBounds();
      // Screen points count upwards, so a box whose lowest edge is above the panel's highest edge
      // cannot overlap it, whatever its x. The next check keeps the box from leaving the screen at
      // the top.
      EXPECT_GT(bounds.min.y, panel.max.y) << box << " reaches down over the panel's top edge";
      EXPECT_LE(bounds.max.y, static_cast<float>(size.y)) << box;
    }
  }
  // TearDown resets Screen but not the UI's own size, so that one is put back here.
  engine::Ui::SetScreenSize({kWidth, kHeight});
}

TEST_F(ResultPopupsScreenshotTest, ClearTestFormShowsTheResultRows) {
  // A clear time of 75.9 seconds must read "01:15s": one minute and 15 seconds, with the fraction
  // cut off and not rounded up to 16.
  game.Start(game.host->ShowClearPanelTestA(75.9f, 12, FirstOrder(), FirstStage(), RaceWords::UserFirst()));
  game.StepSeconds(2.0);
  const render::PixelImage shot = Screenshot("popup_clear_test_a");
  ASSERT_FALSE(shot.empty());
  ExpectTextDrawn(shot, "ClearPopupTestA/Window/Rows/ClearTimeRow/Text", "01:15s");
  ExpectTextDrawn(shot, "ClearPopupTestA/Window/Rows/PowerRow/Text",
                  engine::TrText(ClearPopup::kPowerFormat).Arg(12).Resolve());
  ExpectTextDrawn(shot, "ClearPopupTestA/Window/OutcomeText", RaceWords::UserFirst().Resolve());
  ExpectPlateDrawn(shot, "ClearPopupTestA/Window/StageProgressBar");
  ExpectButtonDrawn(shot, "ClearPopupTestA/Window/BonusRoulette/RewardBtn");
  ExpectButtonDrawn(shot, "ClearPopupTestA/Window/CloseBtn");
}

TEST_F(ResultPopupsScreenshotTest, GameOverDialogShowsItsThreeWaysOn) {
  const StageOrderEntity order = FirstOrder();
  game.Start(game.host->ShowGameOverPanel(0, FirstStage(), order, 20));
  game.StepSeconds(2.5);
  const render::PixelImage shot = Screenshot("popup_game_over");
  ASSERT_FALSE(shot.empty());
  ExpectPlateDrawn(shot, "GameOverPopup/Window/StageProgressBar");
  ExpectButtonDrawn(shot, "GameOverPopup/Window/YesBtn");
  ExpectButtonDrawn(shot, "GameOverPopup/Window/NoBtn");
  ExpectButtonDrawn(shot, "GameOverPopup/Window/CloseBtn");
  // Yes offers twice the stage's coins, while the give-up button below names the plain amount. An
  // order worth 50 would show 100 and 50.
  ExpectTextDrawn(shot, "GameOverPopup/Window/YesBtn/GetCoinText", std::to_string(order.Coin * 2));
  ExpectTextDrawn(shot, "GameOverPopup/Window/CloseBtn/Text",
                  engine::TrText(GameOverPopup::kGiveUpFormat).Arg(order.Coin).Resolve());
}

// The model view: the dialog camera's backdrop with the skin drawn over part of it.
void ExpectModelDrawn(const render::PixelImage& shot, const std::string& path) {
  const engine::GameObject* view = engine::GameObject::Find(ResultPopupsGame::Dialog(path));
  ASSERT_NE(view, nullptr) << path;
  const PixelArea area = AreaOf(*view);
  // The backdrop must fill more than a quarter of the view and less than 97 percent of it. For a
  // 196 x 196 area that is between 9604 and 37263 of 38416 pixels. An empty view fails the first
  // limit, and a backdrop without a model fails the second.
  const int backdrop = CountPixels(shot, area, [](glm::vec4 p) { return Near(p, {0.72f, 0.86f, 0.98f, 1}, 0.06f); });
  EXPECT_GT(backdrop, area.count() / 4) << path << ": the dialog camera's picture";
  EXPECT_LT(backdrop, area.count() * 97 / 100) << path << ": and a model in front of it";
}

TEST_F(ResultPopupsScreenshotTest, SkinGaugeDialogShowsTheSkinTheGaugeAndItsButtons) {
  // With 5 per round, a count of 7 is one full round and 2 over, and 2 / 5 gives the 40% expected
  // below. The call adds to the count, so the current value is subtracted to land on 7 whatever
  // the player started with.
  ResultPopupsGame::SetParam("show_normal_skin_popup_by_gift_param", 5);
  ResultPopupsGame::Player().AddToPlayerNormalSkinParamCount(7 -
                                                             ResultPopupsGame::Player().PlayerNormalSkinParamCount());
  game.Start(game.host->ShowSkinGaugePopup(1));
  game.StepSeconds(2.5);
  const render::PixelImage shot = Screenshot("popup_skin_gauge");
  ASSERT_FALSE(shot.empty());
  ExpectModelDrawn(shot, "SkinGaugePopup/Window/ModelView");
  ExpectTextDrawn(shot, "SkinGaugePopup/Window/Title", engine::TrText(SkinGaugePopup::kTitle).Resolve());
  ExpectTextDrawn(shot, "SkinGaugePopup/Window/Progress", "40%");
  ExpectButtonDrawn(shot, "SkinGaugePopup/Window/ClaimBtn");
  ExpectButtonDrawn(shot, "SkinGaugePopup/Window/CloseBtn");
}

TEST_F(ResultPopupsScreenshotTest, NormalSkinAndItemDialogsShowTheirModels) {
  ResultPopupsGame::SetParam("show_normal_skin_popup_by_gift_param", 1);
  ResultPopupsGame::SetParam("show_item_popup_by_item_param", 1);
  game.Start(game.host->ShowNormalSkinPopup());
  game.StepSeconds(1.0);
  render::PixelImage shot = Screenshot("popup_normal_skin");
  ASSERT_FALSE(shot.empty());
  ExpectModelDrawn(shot, "NormalSkinPopup/Window/ModelView");
  ExpectButtonDrawn(shot, "NormalSkinPopup/Window/GetBtn");
  ExpectButtonDrawn(shot, "NormalSkinPopup/Window/CloseBtn");
  // The first dialog is closed through its own button and given a second to go away, so it cannot
  // cover the item dialog in the next picture.
  ASSERT_TRUE(engine::Ui::Click(ResultPopupsGame::Dialog("NormalSkinPopup/Window/CloseBtn")));
  game.StepSeconds(1.0);

  game.Start(game.host->ShowItemPopup());
  game.StepSeconds(1.0);
  shot = Screenshot("popup_item");
  ASSERT_FALSE(shot.empty());
  ExpectModelDrawn(shot, "ItemPopup/Window/ModelView");
  ExpectButtonDrawn(shot, "ItemPopup/Window/GetBtn");
  // The item's name from the masters, in the run's language, over its model.
  const auto* name = engine::GameObject::Find(ResultPopupsGame::Dialog("ItemPopup/Window/ItemName"));
  ASSERT_NE(name, nullptr);
  // The test does not fix which item is offered. It reads the shown name and looks for it among
  // all items.
  const std::string shown = name->GetComponent<engine::Text>()->text();
  bool named = false;
  for (const SkinEntity& item : Service::Skin()->GetSkinTypeList(SkinType::Item)) {
    // The name must match an item's display name and also differ from the raw name in the data, so
    // a dialog that falls back to the untranslated name is caught.
    named = named || (shown == SkinNames::Of(item) && shown != item.Name);
  }
  EXPECT_TRUE(named) << "\"" << shown << "\" names no item";
  // The expected string was read from this same label, so the string comparison inside cannot
  // fail. What this adds is that the name's strokes are visible in the picture.
  ExpectTextDrawn(shot, "ItemPopup/Window/ItemName", shown);
}

TEST_F(ResultPopupsScreenshotTest, SpecialSkinDialogShowsThePriceOnTheBuyButton) {
  const std::vector<SkinEntity> specials = Service::Skin()->GetSkinTypeList(SkinType::Special);
  ASSERT_FALSE(specials.empty());
  // Gives the player the price of the skin first, so the dialog opens for someone who can pay.
  ResultPopupsGame::Player().AddCoin(specials.front().Coin);
  auto* popup = ZorvPopupManager::Instance()->Create<SpecialSkinPopup>(Popup::SpecialSkinPopup);
  ASSERT_NE(popup, nullptr);
  // This dialog is created directly through the manager, not by one of the host's show routines,
  // so the test does the setup itself. Init hands over the skin whose model and price are checked,
  // and it comes before Show.
  popup->Init(specials.front(), nullptr);
  popup->Show();
  game.StepSeconds(1.0);
  const render::PixelImage shot = Screenshot("popup_special_skin");
  ASSERT_FALSE(shot.empty());
  ExpectModelDrawn(shot, "SpecialSkinPopup/Window/ModelView");
  ExpectButtonDrawn(shot, "SpecialSkinPopup/Window/GetCoinBtn");
  ExpectTextDrawn(shot, "SpecialSkinPopup/Window/GetCoinBtn/CoinText", std::to_string(specials.front().Coin));
}

}  // namespace
