// The treasure chest, the challenge dialog with the roulette, the max-power offer and the in-race
// skin offer, drawn by
// the real renderer under Xvfb in a booted game: each picture is written beside the build
// (shots-*.png in the build folder) and its buttons and main texts are found where the dialog's layout puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/popups/ChallengeTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/InGameView.h"
#include "game/popups/ChallengePopup.h"
#include "game/popups/MaxPowerPopup.h"
#include "game/popups/Roulette.h"
#include "game/popups/SelectBoxPopup.h"
#include "game/popups/UserSkinPopup.h"
#include "game/util/ZorvUtil.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "support/GlTestContext.h"
#include "support/ScreenTexts.h"
#include "tests/content/popups/DialogGame.h"
#include "tests/render/support/ShotPath.h"

namespace {

// Layout, render target and picture all use this one size, so a position on the screen is also a
// pixel position.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Columns [x0, x1), rows [y0, y1) of the picture, from the top.
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // An area turned inside out, as for a box off the screen, counts as 0 pixels and not as a
  // negative number.
  int count() const { return std::max(x1 - x0, 0) * std::max(y1 - y0, 0); }
};

// The object must have a RectTransform. Screen bounds count y from the bottom and picture rows
// from the top, so y is flipped: a box from y 100 to 200 becomes rows 762 to 858. The 2 pixels
// taken off each side keep blended edges out of the counts, and the clamping keeps the area inside
// the picture.
PixelArea AreaOf(const engine::GameObject& object) {
  const engine::UiRect box = object.GetComponent<engine::RectTransform>()->screenBounds();
  return {std::max(static_cast<int>(box.min.x) + 2, 0), std::max(kHeight - static_cast<int>(box.max.y) + 2, 0),
          std::min(static_cast<int>(box.max.x) - 2, kWidth),
          std::min(kHeight - static_cast<int>(box.min.y) - 2, kHeight)};
}

// Each channel has to match by itself, so a large error in one cannot hide behind the other two.
// Alpha is ignored.
bool Near(glm::vec4 pixel, glm::vec3 color, float tolerance = 0.08f) {
  const glm::vec3 d = glm::abs(glm::vec3(pixel) - color);
  return d.r < tolerance && d.g < tolerance && d.b < tolerance;
}

// Pixels are read without a bounds check here, so the area should come from AreaOf, which clamps
// it.
int Count(const render::PixelImage& image, const PixelArea& area, const std::function<bool(glm::vec4)>& test) {
  int n = 0;
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) n += test(image.Get(x, y)) ? 1 : 0;
  }
  return n;
}

float Share(const render::PixelImage& image, const PixelArea& area, glm::vec3 color, float tolerance = 0.08f) {
  // An empty area gives 0 instead of a division by zero, so a check for a minimum share fails when
  // the object is off the screen.
  if (area.count() == 0) return 0.0f;
  return static_cast<float>(Count(image, area, [&](glm::vec4 p) { return Near(p, color, tolerance); })) /
         static_cast<float>(area.count());
}

const glm::vec3 kInk{0.2f, 0.16f, 0.12f};
const glm::vec3 kWhite{1.0f, 1.0f, 1.0f};

class DialogScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();
    // OpenGL calls act on the current context, so it is made current before the renderer is
    // created.
    GlTestContext::Get().window()->MakeCurrent();
    game = std::make_unique<DialogGame>();
    engine::Screen::SetSize(kWidth, kHeight);
    renderer = std::make_unique<render::Renderer>();
    renderer->SetOffscreenSize({kWidth, kHeight});
  }
  void TearDown() override {
    // The order is the reverse of SetUp. If SetUp stopped before creating them, both pointers are
    // empty and the resets do nothing.
    renderer.reset();
    game.reset();
  }

  // Draws the frame twice (new words reach the font atlas on the next frame) and keeps it.
  render::PixelImage Shoot(const std::string& name) {
    // The tiny image is only a starting value; the second pass leaves the picture that is kept.
    // Scene and UI are collected again in each pass, so the text check below sees the list that
    // was drawn last.
    render::PixelImage image(1, 1);
    for (int pass = 0; pass < 2; ++pass) {
      collector.Collect(scene, ui, glm::vec2(kWidth, kHeight));
      renderer->RenderFrame(scene, ui, {kWidth, kHeight}, 1 / 60.0f);
      image = renderer->ReadFrame({kWidth, kHeight});
    }
    ExpectTextsFitAndReadInTheLanguage(ui);
    const std::filesystem::path file = ShotPath("shots-" + name + ".png");
    std::string error;
    // A failed write is reported, but the picture is still returned and the test's own checks go
    // on.
    EXPECT_TRUE(image.WritePng(file.string(), error)) << error;
    return image;
  }
  // The words of a label: strokes of its colour, but not a filled box.
  static void ExpectWords(const render::PixelImage& image, const engine::Text& label) {
    const PixelArea area = AreaOf(*label.gameObject());
    const glm::vec3 color(label.color());
    // The wide tolerance takes in the blended edges of thin strokes. A label of 196 by 36 pixels
    // inside its margin has 7056, so at least 36 of them and fewer than 4234 must have its colour.
    const float share = Share(image, area, color, 0.15f);
    EXPECT_GT(share, 0.005f) << label.gameObject()->name() << " \"" << label.text() << "\"";
    EXPECT_LT(share, 0.6f) << label.gameObject()->name();
  }
  static void ExpectButton(const render::PixelImage& image, const engine::Button& button) {
    const auto* face = button.GetComponent<engine::Image>();
    // A failed assertion leaves only this helper; the calling test carries on with its next check.
    ASSERT_NE(face, nullptr);
    // The caption and rounded or shaded parts can cover some of the face, so under a third of the
    // area is enough.
    EXPECT_GT(Share(image, AreaOf(*button.gameObject()), glm::vec3(face->color())), 0.3f)
        << button.gameObject()->name();
    if (engine::Transform* caption = button.transform()->Find("Text")) {
      ExpectWords(image, *caption->gameObject()->GetComponent<engine::Text>());
    }
  }

  std::unique_ptr<DialogGame> game;
  std::unique_ptr<render::Renderer> renderer;
  render::SceneCollector collector;
  render::SceneFrame scene;
  engine::UiPaintList ui;
};

// Takes the first skin of the normal kind, passing over id 1, and gives no value if the list has
// none.
std::optional<SkinEntity> FirstNormalSkin() {
  for (const SkinEntity& skin : DialogGame::Model().SkinList) {
    if (skin.SkinType == SkinType::Normal && skin.Id != 1) return skin;
  }
  return std::nullopt;
}

TEST_F(DialogScreenshotTest, TheTreasureChestShowsItsPrizeKeysBoxesAndThenItsButtons) {
  SelectBoxPopup* chest = SelectBoxPopup::Open(FirstNormalSkin());
  ASSERT_NE(chest, nullptr);
  game->Step(30);
  const render::PixelImage closed = Shoot("treasure_closed");
  ExpectWords(closed, *chest->_title);
  ExpectWords(closed, *chest->_description);
  const PixelArea prize = AreaOf(*chest->_rawImage->gameObject());
  EXPECT_GT(Share(closed, prize, {0.62f, 0.8f, 0.98f}), 0.2f) << "the dialog camera's backdrop";
  // The backdrop alone would satisfy the check above. This one asks for more than a twentieth of
  // the area to differ, so something has to stand in front of it.
  EXPECT_GT(closed.CountDiffering(prize.x0, prize.y0, prize.x1, prize.y1, 40), prize.count() / 20) << "the model";
  for (const auto& key : chest->_keyCells) {
    EXPECT_GT(
        Count(closed, AreaOf(*key->gameObject()), [](glm::vec4 p) { return p.r > 0.85f && p.g > 0.7f && p.b < 0.4f; }),
        40)
        << "a lit key";
  }
  for (const auto& box : chest->_boxCells) {
    // A closed box is painted in two browns, and their shares are added because neither has to
    // reach the limit alone.
    EXPECT_GT(Share(closed, AreaOf(*box->gameObject()), {0.72f, 0.42f, 0.18f}) +
                  Share(closed, AreaOf(*box->gameObject()), {0.85f, 0.52f, 0.22f}),
              0.25f)
        << box->gameObject()->name() << ": a closed box";
  }

  for (int i = 0; i < 3; ++i) {
    // The boxes are clicked through the UI by path, so a covered or misnamed one stops the test
    // here and not at a puzzling colour check later.
    ASSERT_TRUE(engine::Ui::Click("ZorvPopupManager/Root/SelectBoxPopup/Window/Boxes/Box" + std::to_string(i)));
  }
  game->Step(60);
  const render::PixelImage open = Shoot("treasure_opened");
  ExpectButton(open, *chest->_retryKeyBtn);
  ExpectButton(open, *chest->CloseBtn);
  const auto* keysWon = chest->_keyArea->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  ExpectWords(open, *keysWon);
  const glm::vec3 ink(keysWon->color());
  // ExpectWords only proves that the label's colour is there. The average of its channels must
  // also be below one half, or the text would be pale on a pale window.
  EXPECT_LT((ink.r + ink.g + ink.b) / 3.0f, 0.5f) << "the keys to be won read on the cream window";
  for (int i = 0; i < 3; ++i) {
    const BoxCell& box = *chest->_boxCells[i];
    const PixelArea area = AreaOf(*box.gameObject());
    // The box that holds the skin is not assumed to be a particular one: each is asked, and the
    // picture is checked for what it holds.
    if (box.HoldsSkin()) {
      EXPECT_GT(Share(open, area, {0.62f, 0.8f, 0.98f}), 0.15f) << "the prize in its box";
    } else {
      EXPECT_GT(Share(open, area, {1.0f, 0.93f, 0.7f}), 0.15f) << "an opened box";
      ExpectWords(open, *box._coin);
    }
  }
}

TEST_F(DialogScreenshotTest, TheChallengeDialogStandsUnderTheRouletteWheel) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto prefab = engine::Resources::Load<engine::Prefab>(
      ZorvResource::FullPath(std::string(ResourcesData::ChallengePath) + "/" + ChallengeTemplates::kRouletteName));
  // The wheel's reference point lies 12 units in front of the camera, and the wheel is set 3.6
  // units below it, leaving room for the dialog in the same view.
  const glm::vec3 wheelAt = camera->transform()->position() + camera->transform()->forward() * 12.0f;
  auto* roulette =
      engine::Object::Instantiate(*prefab, wheelAt - glm::vec3(0, 3.6f, 0), {1, 0, 0, 0})->GetComponent<Roulette>();
  engine::GameObject* object =
      ChallengeTemplates::InstantiateChallengePopup(engine::GameObject::Find("InGameCanvas")->transform());
  auto* popup = object->GetComponent<ChallengePopup>();
  object->SetActive(true);
  popup->Init();
  game->Step(3);
  const render::PixelImage image = Shoot("challenge");
  ExpectButton(image, *popup->StartBtn);
  ExpectWords(image, *object->transform()->Find("HintPlate/Hint")->gameObject()->GetComponent<engine::Text>());
  const PixelArea board = AreaOf(*roulette->_board->gameObject());
  // With more than 10000 pixels on the board, the 1% asked of each colour below is at least 100
  // pixels and not a few stray ones.
  ASSERT_GT(board.count(), 10000) << "the wheel is on the screen";
  int coloured = 0;
  for (const auto& row : DialogGame::Model().RouletteList) {
    // The tolerance is tighter than the default so that similar sector colours are less easily
    // taken for each other. Each row adds 1 at most, so the sum equals the row count only if no
    // colour is missing.
    coloured += Share(image, board, glm::vec3(ZorvUtil::GetColorFromCode(row.Color)), 0.06f) > 0.01f ? 1 : 0;
  }
  EXPECT_EQ(coloured, static_cast<int>(DialogGame::Model().RouletteList.size())) << "every sector shows its colour";
  for (const auto& cell : roulette->Cells()) {
    // A hidden count text draws nothing, so only the visible ones are looked for.
    if (cell->_itemCountText->gameObject()->activeSelf()) ExpectWords(image, *cell->_itemCountText);
  }
}

TEST_F(DialogScreenshotTest, TheMaxPowerOfferShowsItsWordsAndBothButtons) {
  engine::GameObject* object =
      ChallengeTemplates::InstantiateMaxPowerPopup(engine::GameObject::Find("InGameCanvas")->transform());
  auto* offer = object->GetComponent<MaxPowerPopup>();
  object->SetActive(true);
  // The offer's object is made active first, then initialised, then opened; the picture is taken
  // after 2.2 s, when both buttons are expected.
  offer->Init(nullptr);
  offer->Open();
  game->StepSeconds(2.2);
  const render::PixelImage image = Shoot("max_power");
  engine::Transform* window = offer->panel->transform()->Find("Window");
  ExpectWords(image, *window->Find("Title")->gameObject()->GetComponent<engine::Text>());
  ExpectWords(image, *window->Find("Description")->gameObject()->GetComponent<engine::Text>());
  ExpectButton(image, *offer->_yesBtn);
  ExpectButton(image, *offer->_noBtn);
  offer->Close();
}

// Stage 1: the video form, whose refuse button comes after 2 s of real time.
TEST_F(DialogScreenshotTest, TheSkinOfferShowsTheSkinItsWordsTheVideoButtonAndThenTheRefuse) {
  // The offer is the one the race screen already owns, not one made for this test, so it is
  // borrowed here and hidden again at the end.
  const InGameView* view = engine::Object::FindObjectOfType<InGameView>();
  ASSERT_NE(view, nullptr);
  UserSkinPopup* offer = view->_userSkinPopup.get();
  ASSERT_NE(offer, nullptr) << "the race screen keeps one offer";
  engine::GameObject* object = offer->gameObject();
  // Init comes before the object is shown, and it is expected to have chosen a skin by the check
  // below; without one there would be no picture to look for.
  offer->Init(nullptr);
  object->SetActive(true);
  ASSERT_TRUE(offer->skin.has_value()) << "a locked normal skin is on offer";
  // 2.2 s leaves a margin of 0.2 s over the refuse button's delay.
  game->StepSeconds(2.2);
  const render::PixelImage image = Shoot("user_skin");
  engine::Transform* window = object->transform()->Find("Window");
  ExpectWords(image, *window->Find("Title")->gameObject()->GetComponent<engine::Text>());
  ExpectWords(image, *window->Find("Text")->gameObject()->GetComponent<engine::Text>());
  ExpectButton(image, *offer->_yesBtn);
  ExpectWords(image, *window->Find("YesBtn/FreeVideoUse/Text")->gameObject()->GetComponent<engine::Text>());
  // The state is asserted before the pixels are read, so a button that has not appeared is told
  // apart from one that is drawn wrongly.
  ASSERT_TRUE(offer->_noBtn->gameObject()->activeInHierarchy());
  ExpectButton(image, *offer->_noBtn);
  const PixelArea icon = AreaOf(*offer->skinIcon->gameObject());
  EXPECT_GT(image.CountDiffering(icon.x0, icon.y0, icon.x1, icon.y1, 40), icon.count() / 20) << "the skin's picture";
  object->SetActive(false);
}

}  // namespace
