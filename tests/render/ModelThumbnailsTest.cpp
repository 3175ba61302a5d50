/*
 * Renders small models built in code and checks the pictures made from them. The fixture registers
 * the templates under fixed paths, then builds a renderer whose thumbnail store the tests work on.
 * Sprites go in through paint lists: Prepare takes the list, and Picture and Mask then give a
 * texture id, zero meaning there is none. The framing test instead asks Image for a template at a
 * given size and reads the pixels, with no list involved.
 */
#include "render/ModelThumbnails.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "render/Renderer.h"
#include "support/GlTestContext.h"

namespace {

using Look = engine::Sprite::ModelLook;

constexpr const char* kBody = "Test/Thumbnail/Body";
constexpr const char* kFlat = "Test/Thumbnail/Flat";
constexpr const char* kEmpty = "Test/Thumbnail/Empty";

// A standing body with a red hat, a wide flat slab (and a blob shadow that is never pictured),
// and a template that shows nothing.
void RegisterModels() {
  engine::Resources::Register<engine::Prefab>(
      kBody, std::make_shared<engine::Prefab>("Body", [](engine::GameObject& root) {
        auto* body = root.AddChild("Body")->AddComponent<engine::SkinnedMeshRenderer>();
        body->SetSharedMaterials({std::make_shared<engine::Material>("Outfit", engine::Color{0.2f, 0.5f, 0.9f, 1})});
        engine::GameObject* hat = body->gameObject()->AddChild("Hat");
        hat->transform()->SetLocalPosition({0, 2.0f, 0});
        hat->transform()->SetLocalScale({0.5f, 0.2f, 0.5f});
        hat->AddComponent<engine::MeshRenderer>(
            engine::MeshKind::Box, std::make_shared<engine::Material>("Hat", engine::Color{0.9f, 0.1f, 0.1f, 1}));
      }));
  engine::Resources::Register<engine::Prefab>(
      kFlat, std::make_shared<engine::Prefab>("Flat", [](engine::GameObject& root) {
        root.transform()->SetLocalScale({3.0f, 0.4f, 0.4f});
        root.AddComponent<engine::MeshRenderer>(
            engine::MeshKind::Box, std::make_shared<engine::Material>("Slab", engine::Color{0.3f, 0.8f, 0.3f, 1}));
        // The root's scale carries over to its children, so the shadow's local height of -5
        // becomes -5 * 0.4 = -2. If it were pictured, the opaque area would grow downwards and the
        // slab would no longer measure wide and flat.
        engine::GameObject* shadow = root.AddChild("Shadow");
        shadow->transform()->SetLocalPosition({0, -5.0f, 0});
        shadow->AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane)->SetIsShadow(true);
      }));
  engine::Resources::Register<engine::Prefab>(kEmpty,
                                              std::make_shared<engine::Prefab>("Empty", [](engine::GameObject&) {}));
}

// The box around the picture's opaque pixels: x0, y0, x1, y1 (exclusive).
glm::ivec4 OpaqueArea(const render::PixelImage& image) {
  // Starts inside out, so the first opaque pixel sets all four edges. A picture without one keeps
  // this start, for instance 128, 128, 0, 0, whose negative width fails the size check in the
  // framing test.
  glm::ivec4 area{image.width(), image.height(), 0, 0};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.Get(x, y).a < 0.5f) continue;
      area = {std::min(area.x, x), std::min(area.y, y), std::max(area.z, x + 1), std::max(area.w, y + 1)};
    }
  }
  return area;
}

engine::UiPaintImage Cell(const engine::Sprite& sprite, float pixels) {
  engine::UiPaintImage image;
  image.box = {{10, 10}, {10 + pixels, 10 + pixels}};
  // Only the sprite's address is kept, so the sprite has to outlive the paint list; the tests hold
  // theirs in locals.
  image.sprite = &sprite;
  return image;
}

class ModelThumbnailsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();
    // GL calls act on the current context, so this comes before the renderer is built.
    GlTestContext::Get().window()->MakeCurrent();
    RegisterModels();
    renderer_ = std::make_unique<render::Renderer>();
  }
  void TearDown() override {
    // Registration goes through static calls, so without this the templates would outlast the
    // fixture and reach later tests in the process.
    for (const char* path : {kBody, kFlat, kEmpty}) engine::Resources::Unregister(path);
  }
  render::ModelThumbnails& thumbnails() { return renderer_->thumbnails(); }

  std::unique_ptr<render::Renderer> renderer_;
};

TEST_F(ModelThumbnailsTest, EachTemplateIsRenderedOncePerSizeAndItsSilhouetteComesFromTheSameRender) {
  const auto picture = engine::Sprite::OfModel("Sprites/Body", kBody, Look::Picture);
  const auto silhouette = engine::Sprite::OfModel("Sprites/BodySilhouette", kBody, Look::Silhouette);
  const auto flat = engine::Sprite::OfModel("Sprites/Flat", kFlat, Look::Picture);
  engine::UiPaintList list;
  // A grid of cells: the same size steps share their renders.
  list.Add(Cell(*picture, 120));
  list.Add(Cell(*silhouette, 118));
  list.Add(Cell(*flat, 100));
  for (int frame = 0; frame < 3; ++frame) thumbnails().Prepare(list);
  // 120 and 118 pixels fall in the same size step, so the body's picture and silhouette share one
  // render and the slab adds the second. The two repeated passes over the list must add none.
  EXPECT_EQ(thumbnails().renders(), 2);
  EXPECT_NE(thumbnails().Picture(*picture), 0u);
  EXPECT_NE(thumbnails().Picture(*silhouette), 0u);
  EXPECT_NE(thumbnails().Picture(*picture), thumbnails().Picture(*silhouette));
  EXPECT_NE(thumbnails().Mask(*picture), 0u);

  // A larger box (a dialog) is a new size: one more render, then none.
  engine::UiPaintList dialog;
  dialog.Add(Cell(*picture, 300));
  thumbnails().Prepare(dialog);
  thumbnails().Prepare(dialog);
  EXPECT_EQ(thumbnails().renders(), 3);
  EXPECT_EQ(thumbnails().Picture(*flat), 0u) << "only what was prepared for this paint";
}

TEST_F(ModelThumbnailsTest, APictureFramesItsModelCentredOnAClearBackground) {
  for (const char* model : {kBody, kFlat}) {
    const render::PixelImage& image = thumbnails().Image(model, 128);
    ASSERT_EQ(image.width(), 128) << model;
    EXPECT_EQ(image.Get(0, 0).a, 0.0f) << model;
    EXPECT_EQ(image.Get(127, 127).a, 0.0f) << model;
    const glm::ivec4 area = OpaqueArea(image);
    const int longer = std::max(area.z - area.x, area.w - area.y);
    // Integer arithmetic makes the bound 102, so the longer side must cover at least 103 of the
    // 128 pixels. The middle may then lie up to 7 pixels from 64 either way.
    EXPECT_GT(longer, 128 * 8 / 10) << model << ": the model fills the picture";
    EXPECT_LT(std::abs((area.x + area.z) / 2 - 64), 8) << model << ": centred across";
    EXPECT_LT(std::abs((area.y + area.w) / 2 - 64), 8) << model << ": centred down";
  }
  // The body stands (taller than wide) with its red hat on top; the slab lies wide.
  const glm::ivec4 body = OpaqueArea(thumbnails().Image(kBody, 128));
  EXPECT_GT(body.w - body.y, (body.z - body.x) * 3 / 2);
  const render::PixelImage& bodyImage = thumbnails().Image(kBody, 128);
  // Three rows in from the highest opaque row, to stay off the very edge. The hat's red of 0.9
  // against blue 0.1 passes the ratio below; the outfit's 0.2 against 0.9 would not.
  const glm::vec4 top = bodyImage.Get((body.x + body.z) / 2, body.y + 3);
  EXPECT_GT(top.r, top.b * 2) << "the hat, at the top";
  const glm::ivec4 slab = OpaqueArea(thumbnails().Image(kFlat, 128));
  EXPECT_GT(slab.z - slab.x, (slab.w - slab.y) * 2);
}

TEST_F(ModelThumbnailsTest, AMissingOrEmptyTemplateGivesNoPictureSoTheDrawnOneShows) {
  const auto missing = engine::Sprite::OfModel("Sprites/Missing", "Test/Thumbnail/None", Look::Picture);
  const auto empty = engine::Sprite::OfModel("Sprites/Empty", kEmpty, Look::Silhouette);
  engine::UiPaintList list;
  list.Add(Cell(*missing, 100));
  list.Add(Cell(*empty, 100));
  thumbnails().Prepare(list);
  EXPECT_EQ(thumbnails().Picture(*missing), 0u);
  EXPECT_EQ(thumbnails().Picture(*empty), 0u);
  EXPECT_EQ(thumbnails().Mask(*empty), 0u);
}

}  // namespace
