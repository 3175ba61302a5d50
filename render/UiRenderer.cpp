/*
 * Runs the ImGui context, its OpenGL back-end and the font, and draws one paint list per Paint
 * call. Before a frame starts, Paint settles the glyph scale and rebuilds the atlas if needed;
 * then a short-lived UiPainter fills the background draw list, asking this object for the
 * textures. The draw list is played back at the end, and only then may the solid quads be dropped.
 * The OpenGL context must be current throughout.
 */
#include "render/UiRenderer.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <backends/imgui_impl_opengl3.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "render/GlProgram.h"

namespace render {
namespace {

// Texture name 0 becomes a null id, which UiPainter treats as no texture.
ImTextureID ToTextureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)); }

}  // namespace

UiRenderer::UiRenderer(std::string fontPath, RenderTargetCache& renderTargets, ModelThumbnails* thumbnails)
    : font_(std::move(fontPath)), renderTargets_(renderTargets), thumbnails_(thumbnails) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  font_.Build();
  // Dear ImGui's back-end wants the version line alone; its shaders set their own precision.
  const std::string versionLine(GlProgram::kVersionLine.substr(0, GlProgram::kVersionLine.find('\n')));
  if (!ImGui_ImplOpenGL3_Init(versionLine.c_str())) {
    // A throwing constructor never reaches the destructor, so the context has to be destroyed
    // here.
    ImGui::DestroyContext(context_);
    throw std::runtime_error("the UI renderer could not start on this OpenGL context");
  }
  solidQuads_ = std::make_unique<SolidQuadPainter>();
}

UiRenderer::~UiRenderer() {
  solidQuads_.reset();
  ImGui::SetCurrentContext(context_);
  // The back-end keeps its state in the ImGui context, so it shuts down before that is destroyed.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext(context_);
}

void UiRenderer::RebuildFontIfNeeded() {
  if (!font_.NeedsRebuild()) return;
  // The old texture must go and a new one be uploaded around the build, as the glyph positions
  // change with the atlas.
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  font_.Build();
  ImGui_ImplOpenGL3_CreateFontsTexture();
  ++fontRebuilds_;
}

void UiRenderer::Paint(const engine::UiPaintList& list, glm::ivec2 screenSize, float deltaSeconds) {
  if (thumbnails_) thumbnails_->Prepare(list);
  ImGui::SetCurrentContext(context_);
  // Set before the rebuild check, so a resized window gets its glyphs in this same frame.
  font_.SetPixelScale(UiFont::PixelScaleFor(screenSize.y));
  RebuildFontIfNeeded();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  // ImGui needs a positive time step; zero or less counts as a sixtieth of a second.
  io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
  UiPainter painter(*ImGui::GetBackgroundDrawList(), *font_.font(), *this, solidQuads_.get());
  painter.Paint(list);
  ImGui::Render();
  glViewport(0, 0, screenSize.x, screenSize.y);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // The draw-list callbacks ran just above and pointed at these quads, so they cannot be cleared
  // sooner.
  solidQuads_->EndFrame();
}

ImTextureID UiRenderer::SpritePicture(const engine::Sprite& sprite) {
  if (thumbnails_ && !sprite.modelTemplate().empty()) {
    // A zero texture means there is no thumbnail to use, and the picture cached under the sprite's
    // name is taken instead.
    if (const GLuint picture = thumbnails_->Picture(sprite)) return ToTextureId(picture);
  }
  return ToTextureId(sprites_.Picture(sprite.name()));
}

ImTextureID UiRenderer::SpriteMask(const engine::Sprite& sprite) {
  if (thumbnails_ && !sprite.modelTemplate().empty()) {
    if (const GLuint mask = thumbnails_->Mask(sprite)) return ToTextureId(mask);
  }
  return ToTextureId(sprites_.Mask(sprite.name()));
}

ImTextureID UiRenderer::RenderTextureImage(const engine::RenderTexture& texture) {
  FrameBuffer* target = renderTargets_.Find(texture);
  return target == nullptr ? nullptr : ToTextureId(target->colorTexture());
}

}  // namespace render
