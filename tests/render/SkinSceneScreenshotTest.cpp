// The skin scene as a player sees it: the game boots headless on a fresh data folder, opens the
// skin scene, and a frame of it is drawn under Xvfb. The controls are drawn where the screen's
// layout puts them, in their colours, and the chosen skin stands in the upper half.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/skin/SkinScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/skin/SkinCell.h"
#include "render/PixelImage.h"
#include "render/ProceduralPicture.h"
#include "render/VirtualDisplay.h"
#include "render/WindowDriver.h"
#include "tests/render/support/BootedGameShot.h"
#include "tests/render/support/ScreenTexts.h"
#include "tests/support/BootedGame.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Columns [x0, x1), rows [y0, y1) of the picture, from its top.
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where the layout put the object, a pixel inside its edges.
PixelArea AreaOf(const std::string& name, const std::string& child = {}) {
  engine::GameObject* object = engine::GameObject::Find(name);
  if (object && !child.empty()) {
    engine::Transform* found = object->transform()->Find(child);
    object = found ? found->gameObject() : nullptr;
  }
  if (!object) return {};
  const engine::UiRect box = object->GetComponent<engine::RectTransform>()->screenBounds();
  return {static_cast<int>(box.min.x) + 2, kHeight - static_cast<int>(box.max.y) + 2, static_cast<int>(box.max.x) - 2,
          kHeight - static_cast<int>(box.min.y) - 2};
}

int Count(const render::PixelImage& image, const PixelArea& area, const std::function<bool(glm::vec4)>& test) {
  int n = 0;
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) n += test(image.Get(x, y)) ? 1 : 0;
  }
  return n;
}

int Size(const PixelArea& area) { return std::max(area.x1 - area.x0, 0) * std::max(area.y1 - area.y0, 0); }

std::function<bool(glm::vec4)> Near(glm::vec3 color, float tolerance = 0.08f) {
  return [color, tolerance](glm::vec4 pixel) {
    const glm::vec3 d = glm::abs(glm::vec3(pixel) - color);
    return d.r < tolerance && d.g < tolerance && d.b < tolerance;
  };
}

glm::vec3 Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f};
}

class SkinSceneScreenshotTest : public BootedGameShot {};

// The picture of a cell (its skin image, inside the frame).
PixelArea PictureOf(const std::string& skinName) {
  engine::GameObject* cell = engine::GameObject::Find(SkinCell::NameFor(skinName));
  if (!cell) return {};
  const engine::UiRect box =
      cell->GetComponent<SkinCell>()->_skinImage->GetComponent<engine::RectTransform>()->screenBounds();
  return {static_cast<int>(box.min.x) + 2, kHeight - static_cast<int>(box.max.y) + 2, static_cast<int>(box.max.x) - 2,
          kHeight - static_cast<int>(box.min.y) - 2};
}

// The share of pixels of two equally large areas (of two pictures) that differ clearly.
float DifferingShare(const render::PixelImage& a, const PixelArea& areaA, const render::PixelImage& b,
                     const PixelArea& areaB) {
  const int width = std::min(areaA.x1 - areaA.x0, areaB.x1 - areaB.x0),
            height = std::min(areaA.y1 - areaA.y0, areaB.y1 - areaB.y0);
  if (width <= 0 || height <= 0) return 0.0f;
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::vec3 d =
          glm::abs(glm::vec3(a.Get(areaA.x0 + x, areaA.y0 + y)) - glm::vec3(b.Get(areaB.x0 + x, areaB.y0 + y)));
      differing += std::max({d.r, d.g, d.b}) > 0.12f ? 1 : 0;
    }
  }
  return static_cast<float>(differing) / static_cast<float>(width * height);
}

// The generic figure every skin's cell showed before it pictured its own model.
render::PixelImage GenericFigure(const std::string& skinName, const PixelArea& area) {
  const render::PixelImage drawn = render::ProceduralPicture::Draw("Sprites/Skin/" + skinName, 256);
  render::PixelImage out(area.x1, area.y1);
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) {
      out.Set(x, y, drawn.Get((x - area.x0) * 256 / (area.x1 - area.x0), (y - area.y0) * 256 / (area.y1 - area.y0)));
    }
  }
  return out;
}

// Lit skin, as a body's face and hands show it.
bool SkinTone(glm::vec4 p) {
  return p.r > 0.75f && p.g > 0.55f && p.g < 0.9f && p.b > 0.4f && p.b < 0.8f && p.r - p.b > 0.15f;
}
bool Dark(glm::vec4 p) { return p.r < 0.35f && p.g < 0.35f && p.b < 0.4f; }

TEST_F(SkinSceneScreenshotTest, EachCellPicturesItsOwnModelLockedOnesTheirSilhouetteItemsTheItemItself) {
  Nalvex::DesktopSdkConfig sdk;
  sdk.channel = "vivo";
  BootedGame game(dir.path(), sdk);
  ASSERT_TRUE(game.booted());
  Service::Skin()->CreatePlayerSkin(2);  // SkinSporty, beside the first skin
  UseScreen({kWidth, kHeight});
  game.LoadScene(GlobalSceneName::Skin);
  const render::PixelImage shot = DrawFrames(game.runtime(), {kWidth, kHeight}, "skin_cells.png", 3);
  ASSERT_EQ(shot.width(), kWidth);

  const PixelArea basic = PictureOf("SkinBasic"), sporty = PictureOf("SkinSporty"), chef = PictureOf("SkinChef");
  ASSERT_GT(Size(basic), 1000);
  EXPECT_GT(DifferingShare(shot, basic, shot, sporty), 0.03f) << "two skins, two pictures";
  for (const char* name : {"SkinBasic", "SkinSporty"}) {
    const PixelArea area = PictureOf(name);
    EXPECT_GT(DifferingShare(shot, area, GenericFigure(name, area), area), 0.3f) << name << ": not the generic figure";
    EXPECT_GT(Count(shot, area, SkinTone), 150) << name << ": a body, its face and hands";
  }
  // Locked: the chef's dark shape on a grey tile, with its hat - not the sporty skin's shape.
  EXPECT_GT(Count(shot, chef, Dark), Size(chef) / 12);
  EXPECT_LT(Count(shot, chef, Dark), Size(chef) / 2);
  EXPECT_EQ(Count(shot, chef, SkinTone), 0);
  EXPECT_GT(Count(shot, chef, Near({0.80f, 0.83f, 0.88f}, 0.05f)), Size(chef) / 3) << "the locked tile";

  ASSERT_TRUE(engine::Ui::Click("ItemTabBtn"));
  const render::PixelImage items = DrawFrames(game.runtime(), {kWidth, kHeight}, "skin_items.png", 3);
  const PixelArea dumbbell = PictureOf("ItemDumbbell"), banana = PictureOf("ItemBanana");
  ASSERT_GT(Size(dumbbell), 1000);
  // The worn-skin star in the corner blends into a few skin-like pixels.
  EXPECT_LT(Count(items, dumbbell, SkinTone), Count(shot, basic, SkinTone) / 10) << "the item alone, nobody holding it";
  EXPECT_GT(DifferingShare(items, dumbbell, shot, basic), 0.1f);
  EXPECT_GT(Count(items, dumbbell,
                  [](glm::vec4 p) {
                    return !Near({0.86f, 0.95f, 1.0f}, 0.06f)(p);
                  }),
            Size(dumbbell) / 10)
      << "the item's own picture on the owned tile";
  EXPECT_GT(Count(items, banana, Dark), Size(banana) / 20) << "a locked item's silhouette";
}

TEST_F(SkinSceneScreenshotTest, TheTabsGridBuyAndBackButtonsAreDrawnWhereTheLayoutPutsThemUnderTheTurningSkin) {
  Nalvex::DesktopSdkConfig sdk;
  sdk.channel = "vivo";
  BootedGame game(dir.path(), sdk);
  ASSERT_TRUE(game.booted());
  Service::Player()->AddCoin(1500);
  UseScreen({kWidth, kHeight});
  game.LoadScene(GlobalSceneName::Skin);

  const render::PixelImage shot = DrawFrames(game.runtime(), {kWidth, kHeight}, "skin_scene.png", 3);
  ExpectTextsFitAndReadInTheLanguage();
  ASSERT_EQ(shot.width(), kWidth);

  // The tabs in their word-table colours (the normal tab's colour also fills the grid's panel).
  const PixelArea normalTab = AreaOf("NormalTabBtn"), specialTab = AreaOf("SpecialTabBtn"),
                  itemTab = AreaOf("ItemTabBtn");
  EXPECT_GT(Count(shot, normalTab, Near(Hex(0x4FC3F7))), Size(normalTab) / 2);
  EXPECT_GT(Count(shot, specialTab, Near(Hex(0xFFB74D))), Size(specialTab) / 2);
  EXPECT_GT(Count(shot, itemTab, Near(Hex(0x9CCC65))), Size(itemTab) / 2);
  // Their labels: white letters on the colour.
  EXPECT_GT(Count(shot, normalTab, Near({1, 1, 1}, 0.1f)), 30);

  // The grid: the first cell's frame in the normal skins' outline colour, its picture inside.
  const PixelArea firstCell = AreaOf(SkinCell::NameFor("SkinBasic"));
  ASSERT_GT(Size(firstCell), 0);
  EXPECT_GT(Count(shot, firstCell, Near(Hex(0x0288D1))), Size(firstCell) / 20);
  EXPECT_GT(shot.CountDiffering(firstCell.x0 + 10, firstCell.y0 + 10, firstCell.x1 - 10, firstCell.y1 - 10), 500);
  // A locked cell shows its skin's silhouette: a dark figure on a pale tile, never one flat colour.
  int lockedSeen = 0;
  for (const SkinCell* cell : engine::GameObject::Find("ScrollPanel")->GetComponentsInChildren<SkinCell>()) {
    if (!cell->gameObject()->activeInHierarchy() || Service::Skin()->IsPlayerUnlock(cell->skin().Id)) continue;
    const engine::UiRect box = cell->_skinImage->GetComponent<engine::RectTransform>()->screenBounds();
    if (box.min.x < 0 || box.max.x > kWidth) continue;  // a cell of another page, beside the panel
    ++lockedSeen;
    const PixelArea inner{static_cast<int>(box.min.x) + 8, kHeight - static_cast<int>(box.max.y) + 8,
                          static_cast<int>(box.max.x) - 8, kHeight - static_cast<int>(box.min.y) - 8};
    ASSERT_GT(Size(inner), 100);
    EXPECT_GT(shot.CountDiffering(inner.x0, inner.y0, inner.x1, inner.y1), Size(inner) / 10) << cell->skin().Name;
  }
  EXPECT_GT(lockedSeen, 0) << "a new player owns only the first skin";
  const PixelArea panel = AreaOf("ScrollPanel");
  EXPECT_GT(Count(shot, panel, Near(Hex(0x4FC3F7))), Size(panel) / 10);

  // The buy button, green with its price; the back button, dark with its label.
  const PixelArea buy = AreaOf("UnlockSkinBtn");
  EXPECT_GT(Count(shot, buy, Near({0.22f, 0.68f, 0.36f})), Size(buy) / 3);
  EXPECT_GT(Count(shot, buy, Near({1, 1, 1}, 0.12f)), 40) << "the price";
  const PixelArea back = AreaOf("BackBtn");
  EXPECT_GT(Count(shot, back, [](glm::vec4 p) { return p.r < 0.35f && p.g < 0.35f && p.b < 0.45f; }), Size(back) / 3);
  EXPECT_GT(Count(shot, back, Near({1, 1, 1}, 0.15f)), 30) << "its label";
  // Three page dots under the grid, the first one white.
  const PixelArea dots = AreaOf("PageDots");
  EXPECT_GT(Count(shot, dots, Near({1, 1, 1}, 0.1f)), 40);

  // The skin on its stand: the upper half holds more than the studio's backdrop.
  const PixelArea stage{kWidth / 4, kHeight / 10, kWidth * 3 / 4, kHeight * 4 / 10};
  const int backdrop = Count(shot, stage, Near({0.98f, 0.86f, 0.62f}, 0.05f));
  EXPECT_LT(backdrop, Size(stage) * 8 / 10) << "something stands in front of the backdrop";
  EXPECT_GT(backdrop, Size(stage) / 10) << "and the backdrop shows around it";
}

}  // namespace
