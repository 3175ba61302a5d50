/*
 * Turns the loaded scenes into camera passes, a light and a list of UI painting. Collect finds the
 * cameras first, because their views decide which bodies are worth posing; bodies come next,
 * because worn shapes and markers look up their poses in bodies_. Bodies, shapes and effects all
 * land in drawn_ with a layer and bounds, and each camera then copies what it sees into its pass.
 * CollectModel reuses the body and shape steps for a single tree and empties the same working
 * lists, so it cannot run in the middle of a Collect.
 */
#include "render/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/BodyPose.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "render/CharacterBodyRig.h"
#include "render/EffectParticles.h"

namespace render {
namespace {

constexpr glm::vec4 DefaultSkin{1.0f, 0.84f, 0.70f, 1.0f};
constexpr glm::vec4 EyeColor{0.08f, 0.08f, 0.1f, 1.0f};
// How far an effect's particles may fly from its object, in units of its size: confetti thrown
// up and falling back, a marker over the head of a grown character.
constexpr float EffectReach = 8.0f;

// On an active object of the current runtime's loaded scenes, and enabled.
bool IsLive(const engine::Component& component) {
  // An object that belongs to no scene fails too, since its null scene matches neither address.
  if (!component.isActiveAndEnabled()) return false;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (runtime == nullptr) return false;
  const engine::Scene* scene = component.gameObject()->scene();
  return scene == &runtime->keptScene() || scene == &runtime->activeScene();
}

// A missing slot and an empty one both give the fallback, so a body with a single material still
// gets a skin colour.
glm::vec4 MaterialColor(const engine::MeshRenderer& renderer, size_t index, glm::vec4 fallback) {
  const auto& materials = renderer.sharedMaterials();
  if (index < materials.size() && materials[index]) return materials[index]->color();
  return fallback;
}

// Cameras that draw into textures go first, so the screen's cameras can show those textures;
// equal depths keep their scene order.
bool DrawsBefore(const engine::Camera* a, const engine::Camera* b) {
  // A texture camera of depth 5 still goes before a screen camera of depth -1. The last comparison
  // settles ties, which std::sort alone would leave in no fixed order.
  const bool aTexture = a->targetTexture() != nullptr, bTexture = b->targetTexture() != nullptr;
  if (aTexture != bTexture) return aTexture;
  if (a->depth != b->depth) return a->depth < b->depth;
  return engine::GameObject::ComesBefore(*a->gameObject(), *b->gameObject());
}

}  // namespace

CameraView SceneCollector::ViewOf(const engine::Camera& camera) {
  CameraView view;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  view.position = camera.transform()->position();
  view.clearColor = camera.backgroundColor;
  // SolidColor clears colour and depth, Nothing clears neither, and any other setting clears depth
  // alone, keeping the picture already there.
  view.clearColorBuffer = camera.clearFlags == engine::Camera::ClearFlags::SolidColor;
  view.clearDepth = camera.clearFlags != engine::Camera::ClearFlags::Nothing;
  const auto& settings = engine::RenderSettings::Current();
  // Without fog both distances stay 0, which CameraView defines as no fog.
  if (settings.fog) {
    view.fogStart = settings.fogStartDistance;
    view.fogEnd = settings.fogEndDistance;
  }
  return view;
}

SceneLight SceneCollector::LightOfScene() {
  SceneLight light;
  const auto& settings = engine::RenderSettings::Current();
  light.skyAmbient = glm::vec3(settings.ambientSky);
  light.groundAmbient = glm::vec3(settings.ambientGround);
  const engine::Light* sun = nullptr;
  for (const engine::Light* candidate : engine::Light::Listed()) {
    if (!IsLive(*candidate)) continue;
    // The live light that comes first in scene order becomes the sun, whatever the order of the
    // list; the others add nothing.
    if (sun == nullptr || engine::GameObject::ComesBefore(*candidate->gameObject(), *sun->gameObject()))
      sun = candidate;
  }
  if (sun != nullptr) {
    // The light shines along its forward axis, so the way towards it is the opposite. Without a
    // sun, SceneLight's default direction and colour remain.
    light.towardsLight = -sun->transform()->forward();
    light.color = glm::vec3(sun->color) * sun->intensity;
  }
  return light;
}

void SceneCollector::CollectCameras() {
  std::vector<const engine::Camera*> live;
  for (const engine::Camera* camera : engine::Camera::Listed()) {
    if (!IsLive(*camera)) continue;
    // A camera whose texture is released has nowhere to draw, so it gets no pass and makes nothing
    // count as seen.
    if (camera->targetTexture() && !camera->targetTexture()->IsCreated()) continue;
    live.push_back(camera);
  }
  std::sort(live.begin(), live.end(), DrawsBefore);
  cameras_.clear();
  for (const engine::Camera* camera : live) {
    // The product takes world points through camera space into clip space, so the frustum can be
    // tested against world bounds.
    cameras_.push_back({camera, ViewFrustum(camera->projectionMatrix() * camera->worldToCameraMatrix())});
  }
}

bool SceneCollector::SeenBy(const CameraInFrame& camera, const Drawn& item) const {
  // Turning culling off skips the frustum test alone; the layer must match either way.
  return camera.camera->DrawsLayer(item.layer) && (!culling_ || camera.frustum.Sees(item.bounds));
}

bool SceneCollector::SeenByAny(const engine::BoundingBox& bounds, int layer) const {
  // CollectModel has no cameras, and any_of over an empty list is false, so without this line its
  // picture would be empty.
  if (wholeModel_) return true;
  const Drawn probe{layer, bounds, {}};
  return std::any_of(cameras_.begin(), cameras_.end(),
                     [&](const CameraInFrame& camera) { return SeenBy(camera, probe); });
}

void SceneCollector::AddBody(const engine::SkinnedMeshRenderer& body, int layer) {
  // The entry is made even for an unseen body, so that WearerOf still finds it and AddRenderer
  // drops its hat instead of drawing it alone.
  BodyInFrame& drawnBody = bodies_[body.transform()];
  const engine::BoundingBox& bounds = body.worldBounds();
  drawnBody.seen = SeenByAny(bounds, layer);
  if (!drawnBody.seen) return;
  engine::BodyPose pose;
  if (wholeModel_) {
    // a picture: the first moment of its idle
  } else if (const auto* source = body.GetComponentInParent<engine::IBodyPoseSource>()) {
    pose = source->CurrentBodyPose();
  } else {
    // Advances by one every two seconds: at 3 seconds the value is 1.5.
    pose.normalizedTime = engine::Time::time() / 2.0f;  // a body without an animator breathes
  }
  const glm::vec4 outfit = MaterialColor(body, 0, {0.95f, 0.55f, 0.2f, 1.0f});
  glm::vec4 skin = MaterialColor(body, 1, DefaultSkin);
  // Skin, lane and eyes all take the outfit's alpha, so the character fades as a whole.
  skin.a = outfit.a;
  // Without a lane colour the belt and shoes match the outfit.
  glm::vec4 lane = MaterialColor(body, 2, outfit);
  lane.a = outfit.a;
  drawnBody.world = body.worldMatrix();
  drawnBody.worldInverse = glm::inverse(drawnBody.world);
  drawnBody.posed = CharacterBodyRig::Pose(body.GetBlendShapeWeight(0), pose);
  for (const BodyPart& part : drawnBody.posed.parts) {
    glm::vec4 color = part.role == BodyPartRole::Outfit ? outfit
                      : part.role == BodyPartRole::Skin ? skin
                      : part.role == BodyPartRole::Lane ? lane
                                                        : EyeColor;
    if (part.role == BodyPartRole::Eye) color.a = outfit.a;
    // Each part carries the bounds of the whole body, so a camera takes or leaves the body in one
    // piece.
    drawn_.push_back({layer, bounds, {part.kind, drawnBody.world * part.transform, color}});
  }
}

const SceneCollector::BodyInFrame* SceneCollector::WearerOf(const engine::Transform& shape) const {
  if (bodies_.empty()) return nullptr;
  // Starts at the parent, so a shape on the body's own object is not worn by it; with nested
  // bodies the nearest one wins.
  for (const engine::Transform* up = shape.parent(); up != nullptr; up = up->parent()) {
    if (const auto found = bodies_.find(up); found != bodies_.end()) return &found->second;
  }
  return nullptr;
}

glm::mat4 SceneCollector::Worn(const BodyInFrame& wearer, const glm::mat4& shapeWorld) {
  // Read from right to left, the shape goes into the body's space, moves with its bone and returns
  // to the world. The bone is chosen by the shape's origin before the move. With an unrotated,
  // unscaled body at x = 5, a hat at (5, 1.8, 0) is at (0, 1.8, 0) on the body; a bone move of 0.2
  // upwards puts it at (5, 2, 0) in the world.
  const glm::mat4 onBody = wearer.worldInverse * shapeWorld;
  const BodyBone bone = CharacterBodyRig::BoneAt(glm::vec3(onBody[3]));
  return wearer.world * wearer.posed.MoveOf(bone) * onBody;
}

void SceneCollector::AddRenderer(const engine::MeshRenderer& renderer, int layer) {
  const glm::vec4 color = MaterialColor(renderer, 0, glm::vec4(1.0f));
  // A fully transparent shape would show nothing, so it is dropped before any matrix work.
  if (color.a <= 0.0f) return;
  if (const BodyInFrame* wearer = WearerOf(*renderer.transform())) {
    if (!wearer->seen) return;
    const glm::mat4 world = Worn(*wearer, renderer.worldMatrix());
    // The bounds are worked out again from the moved matrix, because the renderer's own bounds
    // belong to the place before the bone moved it.
    drawn_.push_back(
        {layer, engine::BoundingBox::OfMesh(renderer.mesh()).Transformed(world), {renderer.mesh(), world, color}});
    return;
  }
  const engine::BoundingBox& bounds = renderer.worldBounds();
  if (!SeenByAny(bounds, layer)) return;
  drawn_.push_back({layer, bounds, {renderer.mesh(), renderer.worldMatrix(), color}});
}

void SceneCollector::CollectBodies() {
  bodies_.clear();
  for (const engine::MeshRenderer* renderer : engine::MeshRenderer::Listed()) {
    // The isSkinned test guards the static_cast in the next step, which checks nothing itself.
    if (!renderer->isSkinned() || renderer->mesh() != engine::MeshKind::CharacterBody || !IsLive(*renderer)) continue;
    AddBody(static_cast<const engine::SkinnedMeshRenderer&>(*renderer), renderer->gameObject()->layer());
  }
}

void SceneCollector::CollectRenderers() {
  const engine::RenderSettings::Quality& quality = engine::RenderSettings::CurrentQuality();
  for (const engine::MeshRenderer* renderer : engine::MeshRenderer::Listed()) {
    // CollectBodies has already added these as parts. A skinned renderer with another mesh goes on
    // as an ordinary shape.
    if (renderer->isSkinned() && renderer->mesh() == engine::MeshKind::CharacterBody) continue;
    if (!quality.shadows && renderer->isShadow()) continue;
    if (!IsLive(*renderer)) continue;
    AddRenderer(*renderer, renderer->gameObject()->layer());
  }
}

void SceneCollector::CollectEffects() {
  const bool particles = engine::RenderSettings::CurrentQuality().particles;
  for (const engine::ParticleEffect* effect : engine::ParticleEffect::Listed()) {
    // A marker is a hint to the player, not a particle, so light mode keeps it.
    if (!particles && effect->kind != engine::ParticleEffect::Kind::Marker) continue;
    if (!IsLive(*effect)) continue;
    // A size of 0.5 gives a reach of 4 units in the effect's own space, before its transform is
    // applied.
    const float reach = EffectReach * effect->size;
    const engine::BoundingBox bounds = engine::BoundingBox{{0.0f, 0.0f, 0.0f}, glm::vec3(reach)}.Transformed(
        effect->transform()->localToWorldMatrix());
    const int layer = effect->gameObject()->layer();
    // Tests the whole reach first, so particles are not worked out for an effect no camera can
    // see.
    if (SeenByAny(bounds, layer)) AddEffect(*effect, layer, bounds);
  }
}

float SceneCollector::MarkedTopOver(const engine::Transform& marker) const {
  const engine::Transform* carrier = marker.parent();
  if (carrier == nullptr) return 0.0f;
  float top = 0.0f;
  for (const auto& [bodyTransform, body] : bodies_) {
    // An unseen body was never posed, so it has no head position to use.
    if (!body.seen) continue;
    bool carried = false;
    // The climb starts at the body itself, so the marker may hang directly on the body's object or
    // on any object above it.
    for (const engine::Transform* up = bodyTransform; up != nullptr && !carried; up = up->parent())
      carried = up == carrier;
    if (!carried) continue;
    // Takes the top of the unposed body, moves it with the head bone and places it in the world,
    // so the marker follows a character that lies down.
    const glm::vec3 head =
        body.world * body.posed.MoveOf(BodyBone::Head) * glm::vec4(0, CharacterBodyRig::Height, 0, 1);
    // Measured in the marker's own space: for an unrotated, unscaled marker at height 1, a head at
    // 1.7 gives 0.7. The highest of several bodies counts, and a head below the marker leaves 0.
    top = std::max(top, (glm::inverse(marker.localToWorldMatrix()) * glm::vec4(head, 1.0f)).y);
  }
  return top;
}

void SceneCollector::AddEffect(const engine::ParticleEffect& effect, int layer, const engine::BoundingBox& bounds) {
  scratch_.clear();
  const engine::Transform& place = *effect.transform();
  const float markedTop = effect.kind == engine::ParticleEffect::Kind::Marker ? MarkedTopOver(place) : 0.0f;
  EffectParticles::Append(effect, place.localToWorldMatrix(), scratch_, markedTop);
  // Particles share the bounds of the effect, so a camera accepts or rejects them together.
  for (const DrawInstance& particle : scratch_) drawn_.push_back({layer, bounds, particle});
}

void SceneCollector::CollectUiSources() {
  uiSources_.clear();
  for (const engine::IUiPaintSource* source : engine::IUiPaintSource::AllPaintSources()) {
    const auto* component = dynamic_cast<const engine::Component*>(source);
    // Dropping sources that are not components here also lets the sort below dereference its
    // casts.
    if (component == nullptr || !IsLive(*component)) continue;
    // A canvas inside another canvas is painted as part of it.
    const auto* canvas = dynamic_cast<const engine::Canvas*>(source);
    if (canvas == nullptr || canvas->isRootCanvas()) uiSources_.push_back(source);
  }
  // Equal orders keep their scene order.
  std::sort(uiSources_.begin(), uiSources_.end(), [](const auto* a, const auto* b) {
    // Lower orders are painted first, so higher ones end up on top.
    if (a->PaintOrder() != b->PaintOrder()) return a->PaintOrder() < b->PaintOrder();
    return engine::GameObject::ComesBefore(*dynamic_cast<const engine::Component*>(a)->gameObject(),
                                           *dynamic_cast<const engine::Component*>(b)->gameObject());
  });
}

void SceneCollector::CollectModel(const engine::GameObject& root, std::vector<DrawInstance>& out) {
  wholeModel_ = true;
  cameras_.clear();
  drawn_.clear();
  bodies_.clear();
  const auto renderers = root.GetComponentsInChildren<engine::MeshRenderer>();
  // Bodies first: what they wear moves with them.
  for (const engine::MeshRenderer* renderer : renderers) {
    // Checks enabled() instead of IsLive, which would refuse a template that is in no loaded
    // scene.
    if (renderer->isSkinned() && renderer->mesh() == engine::MeshKind::CharacterBody && renderer->enabled()) {
      AddBody(static_cast<const engine::SkinnedMeshRenderer&>(*renderer), renderer->gameObject()->layer());
    }
  }
  for (const engine::MeshRenderer* renderer : renderers) {
    if (renderer->isSkinned() && renderer->mesh() == engine::MeshKind::CharacterBody) continue;
    if (renderer->isShadow() || !renderer->enabled()) continue;
    AddRenderer(*renderer, renderer->gameObject()->layer());
  }
  // Adds to the caller's list without clearing it, so several models can be gathered into one.
  for (const Drawn& item : drawn_) out.push_back(item.instance);
  drawn_.clear();
  bodies_.clear();
  // Left on, this would make the next Collect pose every live body, seen or not, and hold it at
  // the start of its idle.
  wholeModel_ = false;
}

void SceneCollector::Collect(SceneFrame& frame, engine::UiPaintList& ui, glm::vec2 screenSize) {
  CollectCameras();
  drawn_.clear();
  // Bodies first: what they wear moves with them.
  CollectBodies();
  CollectRenderers();
  CollectEffects();
  frame.light = LightOfScene();
  frame.passes.clear();
  for (const CameraInFrame& camera : cameras_) {
    ScenePass& pass = frame.passes.emplace_back();
    pass.camera = ViewOf(*camera.camera);
    // The pass keeps a plain pointer, so the texture must stay alive until the frame has been
    // drawn.
    pass.target = camera.camera->targetTexture().get();
    for (const Drawn& item : drawn_) {
      // Being in drawn_ means some camera may see the item, not this one, so each camera tests
      // again; an item seen by two cameras is copied into both passes.
      if (SeenBy(camera, item)) pass.instances.push_back(item.instance);
    }
  }
  CollectUiSources();
  ui.Clear();
  for (const auto* source : uiSources_) source->Paint(ui, screenSize);
}

}  // namespace render
