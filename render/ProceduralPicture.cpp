/*
 * Draws a stand-alone square picture for a sprite from nothing but its name. The name's folder
 * selects the kind of picture in KindOf, and Draw passes a fresh clear image to the matching
 * routine. Choices such as hues, hats and hill positions come from a hash of the name, drawn
 * through HashUnit with a different salt for each choice, so the same name and size repeat the
 * same choices. Shapes are placed as fractions of the side length s, with y pointing down, and
 * later shapes cover earlier ones, so the order of the paint calls matters.
 */
#include "render/ProceduralPicture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

#include "render/AreaPicture.h"
#include "render/PicturePainter.h"

namespace render {
namespace {

using glm::vec2;
using glm::vec4;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// The part of a sprite's name after its last folder.
std::string_view LastPart(std::string_view name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold for bytes outside ASCII.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A bright colour of hue h (0..1), for tiles and outfits.
vec4 HueColor(float h, float saturation = 0.65f, float value = 0.92f) {
  // Each channel is a ramp over the hue circle, cut to 0..1 below: h = 0 gives (2, 0, -2) and so
  // pure red, h = 1/3 gives pure green. Saturation then mixes from white towards that hue and
  // value scales the result, so red with the defaults ends at about (0.92, 0.32, 0.32). The ramps
  // do not repeat outside 0..1, so a caller must wrap the hue first.
  const float r = std::abs(h * 6.0f - 3.0f) - 1.0f;
  const float g = 2.0f - std::abs(h * 6.0f - 2.0f);
  const float b = 2.0f - std::abs(h * 6.0f - 4.0f);
  const glm::vec3 rgb = glm::clamp(glm::vec3(r, g, b), 0.0f, 1.0f);
  return vec4((glm::mix(glm::vec3(1.0f), rgb, saturation)) * value, 1.0f);
}

// Turns one hash into a separate repeatable number in 0..1, both ends included, for each salt. The
// salt changes the input and the shifts and multiplications spread that change over all bits; the
// low 24 bits are kept because a float holds them exactly. Changing a salt or a constant changes
// the look of every picture drawn from a hash.
float HashUnit(std::uint32_t hash, int salt) {
  std::uint32_t x = hash ^ (0x9E3779B9u * static_cast<std::uint32_t>(salt + 1));
  x ^= x >> 16, x *= 0x7FEB352Du, x ^= x >> 15, x *= 0x846CA68Bu, x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Outline of a star with its first tip straight up: the angle starts at minus a quarter turn
// because y points down. Tips and notches alternate, so 5 points give 10 vertices, 36 degrees
// apart.
std::vector<vec2> Star(vec2 centre, float outer, float inner, int points) {
  std::vector<vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    out.emplace_back(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle));
  }
  return out;
}

const vec4 White{1, 1, 1, 1};
const vec4 Ink{0.15f, 0.13f, 0.18f, 1};
const vec4 Gold{1.0f, 0.80f, 0.18f, 1};
const vec4 DarkGold{0.85f, 0.58f, 0.08f, 1};

constexpr const char* kSilhouetteFolder = "Sprites/SkinSilhouette/";
constexpr vec4 kSilhouetteTile{0.80f, 0.83f, 0.88f, 1};
constexpr vec4 kSilhouetteFigure{0.22f, 0.24f, 0.30f, 1};

// Neighbouring parts overlap slightly so that no gap shows: the head reaches down to 0.51 s while
// the body starts at 0.50 s, and each arm runs 0.01 s into the body. The eyes come last, on top of
// the head, and stay Ink even when the outfit and skin share one colour.
void PaintCharacter(PicturePainter& paint, float s, vec4 outfit, vec4 skin) {
  paint.RoundRect({s * 0.30f, s * 0.50f}, {s * 0.70f, s * 0.86f}, s * 0.12f, outfit);  // body
  paint.RoundRect({s * 0.22f, s * 0.54f}, {s * 0.31f, s * 0.76f}, s * 0.045f, skin);   // arms
  paint.RoundRect({s * 0.69f, s * 0.54f}, {s * 0.78f, s * 0.76f}, s * 0.045f, skin);
  paint.Circle({s * 0.5f, s * 0.34f}, s * 0.17f, skin);   // head
  paint.Circle({s * 0.44f, s * 0.33f}, s * 0.022f, Ink);  // eyes
  paint.Circle({s * 0.56f, s * 0.33f}, s * 0.022f, Ink);
}

}  // namespace

// FNV-1a with 32 bits. Unlike std::hash, its result is fixed by the algorithm, so a name looks the
// same with every standard library.
std::uint32_t ProceduralPicture::Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The optional "BuildIn/" (8 characters) is dropped only for this test; Draw still hashes the full
// name. The closing slash in each folder keeps "Sprites/SkinSilhouette/" from matching
// "Sprites/Skin/". Names in no listed folder are icons.
ProceduralPicture::Kind ProceduralPicture::KindOf(std::string_view name) {
  std::string_view path = name;
  if (StartsWith(path, "BuildIn/")) path.remove_prefix(8);
  if (StartsWith(path, "Sprites/Skin/")) return Kind::SkinThumbnail;
  if (StartsWith(path, kSilhouetteFolder)) return Kind::SkinSilhouette;
  if (StartsWith(path, "Sprites/Bg/")) return Kind::Background;
  if (StartsWith(path, "Sprites/StageThumbnail/")) return Kind::StageThumbnail;
  return Kind::Icon;
}

PixelImage ProceduralPicture::Draw(std::string_view name, int size) {
  size = std::clamp(size, 8, 1024);
  PixelImage image(size, size);
  const std::uint32_t hash = Hash(name);
  switch (KindOf(name)) {
    case Kind::SkinThumbnail: DrawSkinThumbnail(image, hash); break;
    case Kind::SkinSilhouette: {
      // The very figure of the skin's own thumbnail: hashed under the thumbnail's name.
      std::string thumbnail(name);
      // The search succeeds because KindOf has already matched the folder, with or without
      // "BuildIn/" before it. "BuildIn/Sprites/SkinSilhouette/Cat" becomes
      // "BuildIn/Sprites/Skin/Cat", so any prefix is kept and the hash equals the one the
      // thumbnail gets.
      thumbnail.replace(thumbnail.find(kSilhouetteFolder), std::string_view(kSilhouetteFolder).size(), "Sprites/Skin/");
      DrawSkinThumbnail(image, Hash(thumbnail), true);
      break;
    }
    case Kind::Background:
      // A picture made for the named area comes first; the landscape built from the hash is used
      // only when that call returns false.
      if (!AreaPicture::Draw(image, LastPart(name))) DrawBackground(image, hash);
      break;
    case Kind::StageThumbnail:
      if (!AreaPicture::Draw(image, LastPart(name))) DrawBackground(image, hash);
      // The road goes over either kind of landscape, so it has to be painted last.
      DrawRoad(image);
      break;
    // The icon is chosen by the last part of the name, so folder names cannot trigger a keyword,
    // but the hash covers the whole path.
    case Kind::Icon: DrawIcon(image, LastPart(name), hash); break;
  }
  return image;
}

void ProceduralPicture::DrawSkinThumbnail(PixelImage& image, std::uint32_t hash, bool silhouette) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  const float hue = HashUnit(hash, 0);
  // The tile takes the hue opposite the outfit's, pale and bright, so the figure stands out.
  // Subtracting the floor wraps it into the range HueColor needs: 0.7 + 0.5 = 1.2 becomes 0.2.
  const vec4 tile = silhouette ? kSilhouetteTile : HueColor(hue + 0.5f - std::floor(hue + 0.5f), 0.25f, 0.98f);
  paint.RoundRect({0, 0}, {s, s}, s * 0.14f, tile);
  const vec4 skin = glm::mix(vec4(1.0f, 0.86f, 0.74f, 1), vec4(0.72f, 0.52f, 0.38f, 1), HashUnit(hash, 1) * 0.6f);
  PaintCharacter(paint, s, silhouette ? kSilhouetteFigure : HueColor(hue), silhouette ? kSilhouetteFigure : skin);
  // A few skins wear a hat, so neighbours in the list are easy to tell apart.
  if (HashUnit(hash, 2) > 0.5f) {
    // The silhouette reads the same salt for the hat as the thumbnail does, so both agree on
    // whether there is one; only the colour differs.
    paint.RoundRect({s * 0.33f, s * 0.12f}, {s * 0.67f, s * 0.22f}, s * 0.04f,
                    silhouette ? kSilhouetteFigure : HueColor(HashUnit(hash, 3), 0.8f, 0.7f));
  }
}

void ProceduralPicture::DrawBackground(PixelImage& image, std::uint32_t hash) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  const float mood = HashUnit(hash, 0);
  // One number picks among three moods, a blue, an orange and a dark sky. The lower sky, the hill
  // brightness and the disc in the sky below test the same limits, so these must change together.
  const vec4 skyTop = mood < 0.33f   ? vec4(0.35f, 0.62f, 0.95f, 1)
                      : mood < 0.66f ? vec4(0.98f, 0.55f, 0.35f, 1)
                                     : vec4(0.10f, 0.12f, 0.35f, 1);
  const vec4 skyLow = mood < 0.33f   ? vec4(0.78f, 0.90f, 1.0f, 1)
                      : mood < 0.66f ? vec4(1.0f, 0.85f, 0.55f, 1)
                                     : vec4(0.35f, 0.30f, 0.60f, 1);
  paint.VerticalGradient(skyTop, skyLow, 0, s * 0.65f);
  // The hue stays within 0.25..0.40, which keeps the hills green; the dark mood halves their
  // brightness from 0.7 to 0.35.
  const vec4 hill = HueColor(0.25f + 0.15f * HashUnit(hash, 1), 0.55f, mood < 0.66f ? 0.7f : 0.35f);
  paint.Circle({s * (0.2f + 0.2f * HashUnit(hash, 2)), s * 0.78f}, s * 0.35f, hill);
  paint.Circle({s * (0.7f + 0.2f * HashUnit(hash, 3)), s * 0.82f}, s * 0.42f, hill * vec4(0.85f, 0.9f, 0.85f, 1));
  // Painted after the two hill circles, so the ground covers their lower parts and only the humps
  // above 0.72 s remain.
  paint.VerticalGradient(hill * vec4(0.8f, 0.8f, 0.8f, 1), hill * vec4(0.6f, 0.6f, 0.6f, 1), s * 0.72f, s);
  if (mood >= 0.66f) {
    paint.Circle({s * 0.78f, s * 0.18f}, s * 0.08f, vec4(1, 1, 0.85f, 1));
  } else {
    paint.Circle({s * 0.25f, s * 0.2f}, s * 0.09f, vec4(1, 0.95f, 0.6f, 1));
  }
}

void ProceduralPicture::DrawRoad(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  // Narrows from 0.9 s wide at the bottom edge to 0.12 s at the far end, which gives the
  // impression of depth.
  paint.Polygon({{s * 0.44f, s * 0.62f}, {s * 0.56f, s * 0.62f}, {s * 0.95f, s}, {s * 0.05f, s}},
                vec4(0.55f, 0.55f, 0.6f, 1));
  for (const float x : {0.4f, 0.6f}) {
    // The far end keeps a fifth of the distance from the middle, so the lines draw together with
    // the road: the one at 0.4 s at the bottom ends at 0.48 s at the top.
    paint.Line({s * (0.5f + (x - 0.5f) * 0.2f), s * 0.63f}, {s * x, s}, s * 0.012f, White);
  }
}

// Picks a drawing by looking for keywords anywhere in the lower-cased name; the first branch that
// matches wins, so their order is part of the behaviour. "clock" must be tested before "lock" and
// "semicircle" before "circle", as each contains the other word. What the shapes leave uncovered
// stays clear.
void ProceduralPicture::DrawIcon(PixelImage& image, std::string_view wordView, std::uint32_t hash) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  const vec2 c{s * 0.5f, s * 0.5f};
  const std::string word = Lower(wordView);
  const auto has = [&](std::string_view key) { return word.find(key) != std::string::npos; };
  if (has("skull")) {
    const vec4 bone{0.96f, 0.95f, 0.9f, 1};
    paint.Circle({s * 0.5f, s * 0.42f}, s * 0.34f, bone);
    paint.RoundRect({s * 0.32f, s * 0.58f}, {s * 0.68f, s * 0.9f}, s * 0.06f, bone);
    paint.Circle({s * 0.37f, s * 0.44f}, s * 0.09f, Ink);
    paint.Circle({s * 0.63f, s * 0.44f}, s * 0.09f, Ink);
    paint.Polygon({{s * 0.5f, s * 0.56f}, {s * 0.56f, s * 0.66f}, {s * 0.44f, s * 0.66f}}, Ink);
    for (const float x : {0.42f, 0.5f, 0.58f}) paint.Line({s * x, s * 0.74f}, {s * x, s * 0.88f}, s * 0.025f, Ink);
  } else if (has("watch") || has("clock")) {
    // A stopwatch: the time a race took.
    const vec4 steel{0.86f, 0.88f, 0.92f, 1};
    paint.RoundRect({s * 0.42f, s * 0.04f}, {s * 0.58f, s * 0.16f}, s * 0.03f, steel);
    paint.Line({s * 0.78f, s * 0.2f}, {s * 0.86f, s * 0.12f}, s * 0.08f, steel);
    paint.Circle({s * 0.5f, s * 0.56f}, s * 0.4f, steel);
    paint.Circle({s * 0.5f, s * 0.56f}, s * 0.32f, White);
    paint.Line({s * 0.5f, s * 0.56f}, {s * 0.5f, s * 0.32f}, s * 0.06f, Ink);
    paint.Line({s * 0.5f, s * 0.56f}, {s * 0.66f, s * 0.64f}, s * 0.06f, vec4(0.9f, 0.25f, 0.25f, 1));
    paint.Circle({s * 0.5f, s * 0.56f}, s * 0.05f, Ink);
  } else if (has("power") || has("muscle")) {
    // A lightning bolt: the power a character carries.
    paint.Polygon({{s * 0.62f, s * 0.04f},
                   {s * 0.2f, s * 0.56f},
                   {s * 0.46f, s * 0.56f},
                   {s * 0.36f, s * 0.96f},
                   {s * 0.8f, s * 0.42f},
                   {s * 0.54f, s * 0.42f}},
                  Gold);
  } else if (has("jackpot") || has("crown")) {
    paint.Polygon({{s * 0.08f, s * 0.3f},
                   {s * 0.3f, s * 0.55f},
                   {s * 0.5f, s * 0.16f},
                   {s * 0.7f, s * 0.55f},
                   {s * 0.92f, s * 0.3f},
                   {s * 0.84f, s * 0.82f},
                   {s * 0.16f, s * 0.82f}},
                  Gold);
    paint.RoundRect({s * 0.16f, s * 0.76f}, {s * 0.84f, s * 0.9f}, s * 0.03f, DarkGold);
    paint.Circle({s * 0.5f, s * 0.62f}, s * 0.07f, vec4(0.9f, 0.2f, 0.3f, 1));
  } else if (has("coin")) {
    // Discs of shrinking radius leave a dark rim 0.06 s wide around the gold face.
    paint.Circle(c, s * 0.46f, DarkGold);
    paint.Circle(c, s * 0.40f, Gold);
    paint.Ring(c, s * 0.30f, s * 0.25f, DarkGold);
    paint.RoundRect({s * 0.46f, s * 0.32f}, {s * 0.54f, s * 0.68f}, s * 0.03f, DarkGold);
  } else if (has("key")) {
    paint.Ring({s * 0.32f, s * 0.5f}, s * 0.2f, s * 0.1f, Gold);
    paint.RoundRect({s * 0.48f, s * 0.45f}, {s * 0.92f, s * 0.55f}, s * 0.03f, Gold);
    paint.RoundRect({s * 0.72f, s * 0.5f}, {s * 0.8f, s * 0.68f}, s * 0.02f, Gold);
    paint.RoundRect({s * 0.84f, s * 0.5f}, {s * 0.92f, s * 0.64f}, s * 0.02f, Gold);
  } else if (has("lock")) {
    paint.Ring({s * 0.5f, s * 0.42f}, s * 0.22f, s * 0.14f, vec4(0.55f, 0.55f, 0.6f, 1));
    // The body starts at the height of the ring's centre and is painted over it, so only the upper
    // half of the ring shows, as the shackle.
    paint.RoundRect({s * 0.22f, s * 0.42f}, {s * 0.78f, s * 0.88f}, s * 0.08f, vec4(0.95f, 0.75f, 0.2f, 1));
    paint.Circle({s * 0.5f, s * 0.62f}, s * 0.06f, Ink);
  } else if (has("star")) {
    paint.Polygon(Star(c, s * 0.47f, s * 0.2f, 5), Gold);
  } else if (has("heart")) {
    paint.Circle({s * 0.34f, s * 0.38f}, s * 0.2f, vec4(0.95f, 0.3f, 0.4f, 1));
    paint.Circle({s * 0.66f, s * 0.38f}, s * 0.2f, vec4(0.95f, 0.3f, 0.4f, 1));
    paint.Polygon({{s * 0.15f, s * 0.45f}, {s * 0.85f, s * 0.45f}, {s * 0.5f, s * 0.88f}}, vec4(0.95f, 0.3f, 0.4f, 1));
  } else if (has("box") || has("chest") || has("treasure") || has("gift")) {
    paint.RoundRect({s * 0.1f, s * 0.38f}, {s * 0.9f, s * 0.88f}, s * 0.06f, vec4(0.72f, 0.42f, 0.18f, 1));
    paint.RoundRect({s * 0.06f, s * 0.22f}, {s * 0.94f, s * 0.44f}, s * 0.08f, vec4(0.85f, 0.52f, 0.22f, 1));
    // The band comes last so that it runs over both the lid and the body.
    paint.RoundRect({s * 0.44f, s * 0.22f}, {s * 0.56f, s * 0.88f}, s * 0.02f, Gold);
  } else if (has("arrow")) {
    paint.Polygon({{s * 0.5f, s * 0.06f},
                   {s * 0.92f, s * 0.5f},
                   {s * 0.64f, s * 0.5f},
                   {s * 0.64f, s * 0.94f},
                   {s * 0.36f, s * 0.94f},
                   {s * 0.36f, s * 0.5f},
                   {s * 0.08f, s * 0.5f}},
                  White);
  } else if (has("check") || has("tick")) {
    paint.Line({s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.76f}, s * 0.14f, vec4(0.25f, 0.8f, 0.35f, 1));
    paint.Line({s * 0.42f, s * 0.76f}, {s * 0.84f, s * 0.26f}, s * 0.14f, vec4(0.25f, 0.8f, 0.35f, 1));
  } else if (has("close") || has("cross")) {
    paint.Circle(c, s * 0.46f, vec4(0.3f, 0.3f, 0.35f, 0.9f));
    paint.Line({s * 0.32f, s * 0.32f}, {s * 0.68f, s * 0.68f}, s * 0.1f, White);
    paint.Line({s * 0.68f, s * 0.32f}, {s * 0.32f, s * 0.68f}, s * 0.1f, White);
  } else if (has("play") || has("video") || has("movie") || has("ad")) {
    paint.RoundRect({s * 0.06f, s * 0.18f}, {s * 0.94f, s * 0.82f}, s * 0.12f, vec4(0.95f, 0.3f, 0.3f, 1));
    paint.Polygon({{s * 0.4f, s * 0.32f}, {s * 0.68f, s * 0.5f}, {s * 0.4f, s * 0.68f}}, White);
  } else if (has("gear") || has("config") || has("setting")) {
    paint.Polygon(Star(c, s * 0.47f, s * 0.36f, 8), vec4(0.6f, 0.62f, 0.68f, 1));
    paint.Circle(c, s * 0.34f, vec4(0.6f, 0.62f, 0.68f, 1));
    paint.Circle(c, s * 0.14f, vec4(0.35f, 0.36f, 0.42f, 1));
  } else if (has("needle") || has("pointer")) {
    paint.Polygon({{s * 0.5f, s * 0.04f}, {s * 0.62f, s * 0.9f}, {s * 0.38f, s * 0.9f}}, vec4(0.9f, 0.15f, 0.15f, 1));
    paint.Circle({s * 0.5f, s * 0.88f}, s * 0.1f, Ink);
  } else if (has("bar") || has("gauge") || has("frame") || has("panel") || has("white") || has("square")) {
    paint.RoundRect({0, 0}, {s, s}, s * 0.18f, White);
  } else if (has("semicircle")) {
    // The upper half of a disc, drawn to fill a box twice as wide as high (half-circle gauges).
    std::vector<vec2> outline;
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
      // Runs from the lower left corner over the top to the lower right: a = 0 gives (0, s), half
      // way gives (s / 2, 0) and the end gives (s, s). The arc is twice as tall as a true half
      // circle in this square picture, which the stretch to a 2:1 box evens out. The polygon's
      // closing edge forms the flat base.
      const float a = glm::pi<float>() * static_cast<float>(i) / kSteps;
      outline.push_back({s * 0.5f - s * 0.5f * std::cos(a), s - s * std::sin(a)});
    }
    paint.Polygon(outline, White);
  } else if (has("circle") || has("dot") || has("round")) {
    paint.Circle(c, s * 0.48f, White);
  } else {
    // No keyword matched: a tile whose hue comes from the hash, with a pale diamond on it, so that
    // different unknown names can still be told apart by colour.
    paint.RoundRect({s * 0.04f, s * 0.04f}, {s * 0.96f, s * 0.96f}, s * 0.16f, HueColor(HashUnit(hash, 0)));
    paint.Polygon({{s * 0.5f, s * 0.22f}, {s * 0.78f, s * 0.5f}, {s * 0.5f, s * 0.78f}, {s * 0.22f, s * 0.5f}},
                  vec4(1, 1, 1, 0.85f));
  }
}

}  // namespace render
