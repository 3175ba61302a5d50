/*
 * Draws hand-built scenes and UI paint lists with a real GL context, reads the frame back and
 * checks single pixels or counts of pixels. Small builders make the camera, the running character,
 * the course and the labels, and the fixture's Draw turns a scene and a paint list into an image.
 * UI boxes and image pixels share one coordinate system with the origin at the top left, so a
 * box's corners can be used directly as probe points. The window has to be made current before the
 * renderer is built. The glyph set is static state that outlives a single test, so tests with text
 * either register their characters or reset the set first.
 */
#include "render/Renderer.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/FontGlyphs.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "render/CharacterBodyRig.h"
#include "support/GlTestContext.h"
#include "tests/render/support/ShotPath.h"

namespace {

using engine::MeshKind;

// Left-handed view with depth from -1 to 1, the GL convention, so +Z runs away from an eye at
// negative z. Up is fixed to world Y, so eye and target must not lie straight above one another or
// the view matrix degenerates.
render::CameraView LookAt(glm::vec3 eye, glm::vec3 target, float aspect) {
  render::CameraView view;
  view.position = eye;
  view.view = glm::lookAtLH(eye, target, {0, 1, 0});
  view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 200.0f);
  return view;
}

engine::BodyPose RunPose() {
  engine::BodyPose pose;
  pose.stateName = "Run";
  pose.normalizedTime = 0.25f;
  return pose;
}

// Aspect comes from the frame size, 540 / 960 = 0.5625, so shapes are not stretched in the
// portrait picture. The six boxes step from x -2 to 2 and z 4 to 9, with green rising from 0.3 to
// 0.8, so that each has its own colour.
render::SceneFrame CourseScene(glm::ivec2 size) {
  render::SceneFrame frame;
  render::ScenePass pass;
  pass.camera = LookAt({0, 6, -8}, {0, 0, 6}, float(size.x) / float(size.y));
  pass.instances.push_back({MeshKind::Plane, glm::scale(glm::mat4(1), {1, 1, 4}), {0.45f, 0.75f, 0.35f, 1}});
  for (int i = 0; i < 6; ++i) {
    pass.instances.push_back({MeshKind::Box,
                              glm::translate(glm::mat4(1), {-2.0f + i * 0.8f, 0.5f, 4.0f + i}),
                              {0.9f, 0.3f + 0.1f * i, 0.2f, 1}});
  }
  // Alpha 0.5 makes this sphere see-through, and it is listed before the opaque body parts, so the
  // list is not sorted for blending.
  pass.instances.push_back({MeshKind::Sphere, glm::translate(glm::mat4(1), {1.5f, 1, 2}), {0.2f, 0.4f, 0.9f, 0.5f}});
  for (const auto& part : render::CharacterBodyRig::Build(60, RunPose())) {
    pass.instances.push_back(
        {part.kind, part.transform,
         part.role == render::BodyPartRole::Eye ? glm::vec4(0.1f, 0.1f, 0.1f, 1) : glm::vec4(0.95f, 0.6f, 0.2f, 1)});
  }
  frame.passes.push_back(pass);
  return frame;
}

// The text colour has red 0.1, well under the 0.4 limit that the dark-pixel counts use, so solid
// glyph strokes are counted and a white background is not.
engine::UiPaintText Label(std::string text, glm::vec2 min, glm::vec2 max) {
  engine::UiPaintText label;
  label.box = {min, max};
  label.text = std::move(text);
  label.fontSize = 40;
  label.color = {0.1f, 0.1f, 0.1f, 1};
  return label;
}

class RendererTest : public ::testing::Test {
 protected:
  // GL calls need a current context, so the window is made current before the Renderer is
  // constructed. The offscreen size then matches the size that Draw renders and reads.
  void SetUp() override {
    REQUIRE_GL_WINDOW();
    window_ = GlTestContext::Get().window();
    window_->MakeCurrent();
    renderer_ = std::make_unique<render::Renderer>();
    renderer_->SetOffscreenSize(size_);
  }
  // Renders one frame with a fixed step of 1/60 second and reads it back at the same size, so the
  // result does not depend on the clock.
  render::PixelImage Draw(const render::SceneFrame& scene, const engine::UiPaintList& ui) {
    renderer_->RenderFrame(scene, ui, size_, 1 / 60.0f);
    return renderer_->ReadFrame(size_);
  }

  glm::ivec2 size_{540, 960};
  // Borrowed from GlTestContext; the fixture never deletes it. The renderer below is owned and
  // goes away with each test.
  render::SdlWindow* window_ = nullptr;
  std::unique_ptr<render::Renderer> renderer_;
};

TEST_F(RendererTest, SceneAndUiShowInTheFrame) {
  // Registers the characters before the first draw, because this test looks at a single frame.
  // Unregistered text gets its real glyphs one frame later, which a later test checks.
  engine::FontGlyphs::AddGlyphText("关卡 1");
  engine::UiPaintList ui;
  ui.Add(engine::UiPaintRect{{{20, 20}, {520, 110}}, {1, 1, 1, 0.9f}, 16});
  ui.Add(Label("关卡 1", {20, 20}, {520, 110}));
  const render::PixelImage frame = Draw(CourseScene(size_), ui);

  // The scene hands out at most ten flat colours, so more than 200 distinct ones cannot come from
  // the instance colours alone.
  EXPECT_GT(frame.CountDistinctColors(), 200) << "the lit scene shades its surfaces";
  // Sky at the top, green ground at the bottom.
  EXPECT_GT(frame.Get(270, 300).b, frame.Get(270, 300).g * 0.9f);
  EXPECT_GT(frame.Get(270, 940).g, frame.Get(270, 940).r);
  // The label's glyphs are dark pixels inside the white panel.
  int dark = 0;
  // The scan stays 5 pixels inside the panel, 25 to 515 across and 25 to 105 down, so dark scene
  // pixels around the panel are not taken for text.
  for (int y = 25; y < 105; ++y)
    for (int x = 25; x < 515; ++x) dark += frame.Get(x, y).r < 0.4f ? 1 : 0;
  EXPECT_GT(dark, 200);
  std::string error;
  EXPECT_TRUE(frame.WritePng(ShotPath("renderer_scene.png"), error)) << error;
}

// A window of another shape than the game's: the frame drawn off screen shows in its area, the
// rest of the window is black.
TEST_F(RendererTest, AFrameShownBetweenBarsFillsItsAreaAndBlackTheRest) {
  const glm::ivec2 game{270, 480};
  renderer_->SetOffscreenSize(game);
  engine::UiPaintList ui;
  ui.Add(engine::UiPaintRect{{{0, 0}, {270, 480}}, {1, 1, 1, 1}, 0});
  renderer_->RenderFrame(render::SceneFrame{}, ui, game, 1 / 60.0f);
  // The picture is centred: (540 - 270) / 2 = 135 and (960 - 480) / 2 = 240. It covers x 135 to
  // 405 and y 240 to 720, and the four points probed below lie left, right, above and below that
  // area.
  renderer_->PresentOffscreen(size_, {135, 240, game.x, game.y});
  // Size zero turns offscreen drawing off, so the next ReadFrame takes the window's own pixels. It
  // has to follow PresentOffscreen, which still needs the small picture.
  renderer_->SetOffscreenSize({0, 0});
  const render::PixelImage window = renderer_->ReadFrame(size_);
  EXPECT_GT(window.Get(270, 480).r, 0.9f) << "the game in the middle";
  for (const glm::ivec2 bar : {glm::ivec2(60, 480), glm::ivec2(480, 480), glm::ivec2(270, 100), glm::ivec2(270, 860)}) {
    EXPECT_LT(window.Get(bar.x, bar.y).r, 0.1f) << bar.x << "," << bar.y;
  }
}

// The max corner is exclusive, and corners are not clamped, so callers keep them inside the frame.
// The test looks at red alone: a pure green or blue pixel would count as dark too, which is why
// this is used on white backgrounds.
int CountDark(const render::PixelImage& frame, glm::ivec2 min, glm::ivec2 max) {
  int dark = 0;
  for (int y = min.y; y < max.y; ++y)
    for (int x = min.x; x < max.x; ++x) dark += frame.Get(x, y).r < 0.4f ? 1 : 0;
  return dark;
}

TEST_F(RendererTest, LargePlainAreasBlendAndClipLikeSmallOnes) {
  engine::UiPaintList ui;
  ui.Add(engine::UiPaintRect{{{0, 0}, {540, 960}}, {1, 1, 1, 1}, 0});     // large: the untextured path
  ui.Add(engine::UiPaintRect{{{0, 0}, {540, 960}}, {0, 0, 0, 0.5f}, 0});  // a dialog's dimming blocker
  ui.Add(engine::UiPaintRect{{{10, 10}, {60, 60}}, {0, 0, 0, 0.5f}, 0});  // small: ordinary triangles
  ui.Add(engine::UiPushClip{{0, 500}, {540, 960}});
  ui.Add(engine::UiPaintRect{{{0, 0}, {540, 960}}, {1, 0, 0, 1}, 0});  // large, clipped to the lower half
  ui.Add(engine::UiPopClip{});
  const render::PixelImage frame = Draw({}, ui);
  // White under half-opaque black gives 1 x 0.5 = 0.5, and the small rect on top of that gives 0.5
  // x 0.5 = 0.25. These figures hold when blending works on the stored values; blending in linear
  // light would come out brighter.
  EXPECT_NEAR(frame.Get(270, 300).r, 0.5f, 0.02f);
  EXPECT_NEAR(frame.Get(30, 30).r, 0.25f, 0.02f) << "the small rect darkens the same way";
  // Rows 499 and 501 sit on either side of the clip's top edge at 500. Above it the grey stays,
  // with green 0.5; below it opaque red replaces the grey, so green drops to 0.
  EXPECT_NEAR(frame.Get(270, 499).g, 0.5f, 0.02f) << "the clip holds";
  EXPECT_GT(frame.Get(270, 501).r, 0.98f);
  EXPECT_LT(frame.Get(270, 501).g, 0.02f);
}

TEST_F(RendererTest, TextNotRegisteredAtStartUpShowsFromTheNextFrame) {
  // Glyphs registered by earlier tests in the same process would make the text complete in the
  // first frame, so the set is emptied first.
  engine::FontGlyphs::Reset();
  engine::UiPaintList ui;
  ui.Add(engine::UiPaintRect{{{0, 0}, {540, 960}}, {1, 1, 1, 1}, 0});
  ui.Add(Label("奖励关卡 力量 继续", {0, 400}, {540, 500}));
  const render::PixelImage first = Draw({}, ui);
  // Taken after the first frame, so a rebuild made while drawing that one is not counted. The
  // characters it met must then cost exactly one rebuild in the second frame and none in the
  // third.
  const int rebuilds = renderer_->ui().fontRebuilds();
  const render::PixelImage second = Draw({}, ui);
  EXPECT_EQ(renderer_->ui().fontRebuilds(), rebuilds + 1);
  // The first frame shows fallback boxes at best; the second the real, denser glyphs.
  EXPECT_GT(CountDark(second, {0, 400}, {540, 500}), 600);
  EXPECT_NE(first.bytes(), second.bytes());
  Draw({}, ui);
  EXPECT_EQ(renderer_->ui().fontRebuilds(), rebuilds + 1) << "no rebuild once every character is in";
}

TEST_F(RendererTest, SpritesFillsTurnedBoxesAndRenderTexturesReachTheScreen) {
  // The paint list and the scene hold raw pointers to both sprites and the render texture, so
  // these locals have to live until the last Draw.
  const auto coin = engine::Sprite::Named("Icon/Coin");
  const auto background = engine::Sprite::Named("Sprites/Bg/Bg01");
  engine::RenderTexture modelView(256, 256, 24);

  render::SceneFrame scene;
  render::ScenePass dialogCamera;  // a dialog's camera showing a red ball on blue
  // A pass with a target draws into that texture, while the second pass has none and goes to the
  // screen. The texture's pass comes first, and the UI then shows its picture.
  dialogCamera.target = &modelView;
  dialogCamera.camera = LookAt({0, 0, -3}, {0, 0, 0}, 1.0f);
  dialogCamera.camera.clearColor = {0, 0, 1, 1};
  dialogCamera.instances.push_back({MeshKind::Sphere, glm::scale(glm::mat4(1), glm::vec3(2)), {1, 0, 0, 1}});
  scene.passes.push_back(dialogCamera);
  render::ScenePass screen;
  screen.camera.clearColor = {0, 0, 0, 1};
  scene.passes.push_back(screen);

  engine::UiPaintList ui;
  engine::UiPaintImage full;
  full.box = {{0, 0}, {540, 480}};
  full.sprite = background.get();
  ui.Add(full);
  engine::UiPaintImage icon;
  icon.box = {{20, 500}, {120, 600}};
  icon.sprite = coin.get();
  ui.Add(icon);
  // The box spans x 140 to 540, so half of its 400 pixels ends at x 340. The probes at 240 and 440
  // lie in the middle of the filled and the empty half.
  engine::UiPaintImage bar;  // a gauge half full, from the left
  bar.box = {{140, 500}, {540, 600}};
  bar.color = {0, 1, 0, 1};
  bar.filled = true;
  bar.fillAmount = 0.5f;
  ui.Add(bar);
  engine::UiPaintRect turned;
  // Turned 45 degrees about its centre (150, 700), the square reaches 50 x 1.414 = 70.7 pixels up,
  // down and sideways. The point (150, 655) is 45 above the centre and inside. The point (103,
  // 653) is 47 away on both axes, and 47 + 47 = 94 exceeds 70.7, so it is outside.
  turned.box = {{100, 650}, {200, 750}, 45, {150, 700}};
  turned.color = {1, 1, 1, 1};
  ui.Add(turned);
  engine::UiPaintTexture model;
  model.box = {{300, 650}, {500, 850}};
  model.texture = &modelView;
  ui.Add(model);

  const render::PixelImage frame = Draw(scene, ui);
  EXPECT_GT(frame.CountDiffering(0, 0, 540, 480), 50000) << "the background picture";
  EXPECT_GT(frame.Get(70, 550).r, 0.8f) << "coin gold";
  EXPECT_LT(frame.Get(22, 502).r, 0.05f) << "the coin's clear corner shows the black screen";
  EXPECT_GT(frame.Get(240, 550).g, 0.9f);
  EXPECT_LT(frame.Get(440, 550).g, 0.05f) << "the unfilled half of the gauge";
  EXPECT_GT(frame.Get(150, 655).r, 0.9f) << "a diamond: its top corner turned onto the middle";
  EXPECT_LT(frame.Get(103, 653).r, 0.05f) << "and the box's own corner is empty";
  EXPECT_GT(frame.Get(400, 750).r, 0.5f) << "the ball in the middle of the render texture";
  EXPECT_GT(frame.Get(305, 655).b, 0.9f) << "the dialog camera's clear colour around it";
  // One framebuffer for the one texture used as a target; the screen pass adds none.
  EXPECT_EQ(renderer_->renderTargets().size(), 1u);

  // The scene and the paint list still name the texture after its release, so the next Draw covers
  // both drawing into a released target and showing it.
  modelView.Release();
  const render::PixelImage released = Draw(scene, ui);
  EXPECT_LT(released.Get(400, 750).r, 0.05f) << "a released texture shows nothing";
  EXPECT_EQ(renderer_->renderTargets().size(), 0u) << "and its framebuffer is freed";
}

}  // namespace
