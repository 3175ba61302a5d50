/*
 * Paints a fixed scene chosen by the start of an area's name. Draw picks one scene function, which
 * wraps the image in its own PicturePainter and lays shapes from back to front; a later shape
 * covers what lies under it, so the order of calls matters. Positions and sizes are fractions of
 * the image width, multiplied by s, with y growing downwards. The height is never read, so the
 * layouts suit a square image. No state is kept between calls, and the same name gives the same
 * shapes.
 */
#include "render/AreaPicture.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "render/PicturePainter.h"

namespace render {
namespace {

using glm::vec2;
using glm::vec4;

// Only the name is lower-cased, so word must already be in lower case. This tests a prefix, not a
// whole word: "Park_02" and "parking" both match "park". A name shorter than the word, the empty
// one included, fails before any indexing.
bool StartsWithWord(std::string_view name, std::string_view word) {
  if (name.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    // Without the cast a byte above 127 could reach tolower as a negative int, which is undefined
    // behaviour.
    if (std::tolower(static_cast<unsigned char>(name[i])) != word[i]) return false;
  }
  return true;
}

const vec4 kWhite{1, 1, 1, 1};
const vec4 kDaySky{0.38f, 0.66f, 0.96f, 1};
const vec4 kDaySkyLow{0.80f, 0.92f, 1.0f, 1};
const vec4 kSun{1.0f, 0.93f, 0.55f, 1};

// ground is the y of the trunk's foot. The trunk rises to 0.9 of size while the crown reaches down
// to 0.48 (1.1 - 0.62), so painting the crown second hides the trunk's top.
void Tree(PicturePainter& paint, float s, float x, float ground, float size) {
  paint.RoundRect({s * (x - 0.02f), s * (ground - size * 0.9f)}, {s * (x + 0.02f), s * ground}, s * 0.01f,
                  vec4(0.50f, 0.33f, 0.18f, 1));
  paint.Circle({s * x, s * (ground - size * 1.1f)}, s * size * 0.62f, vec4(0.20f, 0.62f, 0.25f, 1));
  // The highlight stays inside the crown: its centre lies about 0.23 of size from the crown's, and
  // 0.23 + 0.28 is less than 0.62.
  paint.Circle({s * (x - size * 0.18f), s * (ground - size * 1.25f)}, s * size * 0.28f, vec4(0.35f, 0.75f, 0.35f, 1));
}

void Fir(PicturePainter& paint, float s, float x, float ground, float size) {
  paint.RoundRect({s * (x - 0.018f), s * (ground - size * 0.3f)}, {s * (x + 0.018f), s * ground}, 0,
                  vec4(0.40f, 0.28f, 0.18f, 1));
  // Each tier is 0.45 of size tall but starts only 0.3 above the last, so neighbours overlap by
  // 0.15. Going from bottom to top lets a tier cover most of the snow cap below it, leaving a thin
  // strip. With ground 0.8 and size 0.4 the top of the fir lands at y = 0.28.
  for (int tier = 0; tier < 3; ++tier) {
    const float base = ground - size * (0.25f + 0.3f * tier);
    const float half = size * (0.42f - 0.1f * tier);
    paint.Polygon({{s * x, s * (base - size * 0.45f)}, {s * (x + half), s * base}, {s * (x - half), s * base}},
                  vec4(0.12f, 0.42f, 0.30f, 1));
    // The cap ends 0.18 of size below the tip, and 0.18 / 0.45 = 0.4, so a factor of 0.4 on half
    // keeps its corners exactly on the tier's slopes.
    paint.Polygon({{s * x, s * (base - size * 0.45f)},
                   {s * (x + half * 0.4f), s * (base - size * 0.27f)},
                   {s * (x - half * 0.4f), s * (base - size * 0.27f)}},
                  kWhite);
  }
}

}  // namespace

// None of the words is a prefix of another, so the order of the tests does not matter; a new word
// that breaks this must be tested in the right order.
bool AreaPicture::Draw(PixelImage& image, std::string_view name) {
  if (StartsWithWord(name, "park"))
    Park(image);
  else if (StartsWithWord(name, "beach"))
    Beach(image);
  else if (StartsWithWord(name, "snow"))
    Snow(image);
  else if (StartsWithWord(name, "desert"))
    Desert(image);
  else if (StartsWithWord(name, "city"))
    City(image);
  else if (StartsWithWord(name, "random"))
    Random(image);
  else
    return false;
  return true;
}

void AreaPicture::Park(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  paint.VerticalGradient(kDaySky, kDaySkyLow, 0, s * 0.6f);
  paint.Circle({s * 0.22f, s * 0.2f}, s * 0.09f, kSun);
  // The two hills together rise above y = 0.6 across the whole width, which closes the band
  // between the end of the sky at 0.6 and the lawn at 0.72.
  paint.Circle({s * 0.25f, s * 0.85f}, s * 0.42f, vec4(0.42f, 0.76f, 0.32f, 1));
  paint.Circle({s * 0.85f, s * 0.9f}, s * 0.45f, vec4(0.36f, 0.70f, 0.28f, 1));
  paint.VerticalGradient(vec4(0.48f, 0.80f, 0.35f, 1), vec4(0.36f, 0.66f, 0.26f, 1), s * 0.72f, s);
  Tree(paint, s, 0.2f, 0.76f, 0.26f);
  Tree(paint, s, 0.78f, 0.74f, 0.3f);
  for (const float x : {0.38f, 0.46f, 0.54f, 0.62f}) {
    paint.Circle({s * x, s * 0.88f}, s * 0.03f, x < 0.5f ? vec4(0.95f, 0.35f, 0.45f, 1) : vec4(1.0f, 0.85f, 0.3f, 1));
  }
}

void AreaPicture::Beach(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  paint.VerticalGradient(vec4(0.30f, 0.70f, 0.98f, 1), vec4(0.75f, 0.93f, 1.0f, 1), 0, s * 0.5f);
  paint.Circle({s * 0.75f, s * 0.2f}, s * 0.1f, kSun);
  // The sea starts at 0.48, slightly above the sky's end at 0.5, so no gap shows at the horizon.
  paint.VerticalGradient(vec4(0.10f, 0.50f, 0.80f, 1), vec4(0.20f, 0.68f, 0.85f, 1), s * 0.48f, s * 0.68f);
  for (const float x : {0.15f, 0.45f, 0.75f}) {
    paint.Line({s * x, s * 0.58f}, {s * (x + 0.12f), s * 0.58f}, s * 0.018f, vec4(0.85f, 0.95f, 1.0f, 1));
  }
  paint.Polygon({{0, s * 0.7f}, {s, s * 0.64f}, {s, s}, {0, s}}, vec4(0.98f, 0.86f, 0.58f, 1));
  // A palm leaning over the sand.
  paint.Line({s * 0.22f, s * 0.94f}, {s * 0.3f, s * 0.42f}, s * 0.045f, vec4(0.62f, 0.42f, 0.22f, 1));
  const vec4 leaf{0.18f, 0.62f, 0.30f, 1};
  for (const vec2 tip :
       {vec2(0.08f, 0.5f), vec2(0.12f, 0.34f), vec2(0.46f, 0.34f), vec2(0.52f, 0.5f), vec2(0.3f, 0.26f)}) {
    // Every leaf starts where the trunk ends, and being painted later the leaves cover that end.
    paint.Line({s * 0.3f, s * 0.42f}, {s * tip.x, s * tip.y}, s * 0.05f, leaf);
  }
  // A sunshade with its pole.
  paint.Line({s * 0.72f, s * 0.92f}, {s * 0.72f, s * 0.62f}, s * 0.02f, vec4(0.9f, 0.9f, 0.9f, 1));
  paint.Polygon({{s * 0.54f, s * 0.66f}, {s * 0.72f, s * 0.54f}, {s * 0.9f, s * 0.66f}}, vec4(0.95f, 0.3f, 0.3f, 1));
  // The white panel shares the canopy's apex and hem and takes the middle third of its width. The
  // pole's top at 0.62 is hidden, as the canopy painted after it reaches down to 0.66.
  paint.Polygon({{s * 0.66f, s * 0.66f}, {s * 0.72f, s * 0.54f}, {s * 0.78f, s * 0.66f}}, kWhite);
}

void AreaPicture::Snow(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  paint.VerticalGradient(vec4(0.55f, 0.68f, 0.86f, 1), vec4(0.86f, 0.92f, 0.98f, 1), 0, s * 0.6f);
  paint.Polygon({{0, s * 0.62f}, {s * 0.3f, s * 0.3f}, {s * 0.6f, s * 0.62f}}, vec4(0.78f, 0.84f, 0.94f, 1));
  paint.Polygon({{s * 0.35f, s * 0.62f}, {s * 0.7f, s * 0.22f}, {s * 1.05f, s * 0.62f}}, vec4(0.70f, 0.77f, 0.90f, 1));
  // The cap shares the peak's apex but is a little wider than the mountain there: 0.08 to each
  // side at y = 0.3, against 0.07 for the slopes.
  paint.Polygon({{s * 0.62f, s * 0.3f}, {s * 0.7f, s * 0.22f}, {s * 0.78f, s * 0.3f}}, kWhite);
  paint.Circle({s * 0.3f, s * 1.05f}, s * 0.5f, vec4(0.96f, 0.97f, 1.0f, 1));
  paint.Circle({s * 0.9f, s * 1.1f}, s * 0.5f, vec4(0.92f, 0.95f, 1.0f, 1));
  paint.VerticalGradient(vec4(0.95f, 0.97f, 1.0f, 1), vec4(0.86f, 0.90f, 0.97f, 1), s * 0.8f, s);
  Fir(paint, s, 0.18f, 0.8f, 0.4f);
  Fir(paint, s, 0.8f, 0.76f, 0.34f);
  // A snowman.
  paint.Circle({s * 0.5f, s * 0.82f}, s * 0.1f, kWhite);
  paint.Circle({s * 0.5f, s * 0.66f}, s * 0.07f, kWhite);
  paint.Line({s * 0.5f, s * 0.67f}, {s * 0.58f, s * 0.68f}, s * 0.02f, vec4(1.0f, 0.55f, 0.15f, 1));
  for (const vec2 flake : {vec2(0.1f, 0.12f), vec2(0.45f, 0.08f), vec2(0.88f, 0.14f), vec2(0.3f, 0.28f)}) {
    paint.Circle({s * flake.x, s * flake.y}, s * 0.018f, kWhite);
  }
}

void AreaPicture::Desert(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  paint.VerticalGradient(vec4(0.98f, 0.62f, 0.30f, 1), vec4(1.0f, 0.88f, 0.60f, 1), 0, s * 0.62f);
  paint.Circle({s * 0.72f, s * 0.24f}, s * 0.12f, vec4(1.0f, 0.97f, 0.75f, 1));
  paint.Circle({s * 0.2f, s * 0.95f}, s * 0.45f, vec4(0.86f, 0.46f, 0.22f, 1));
  paint.Circle({s * 0.85f, s * 1.0f}, s * 0.5f, vec4(0.92f, 0.55f, 0.28f, 1));
  paint.VerticalGradient(vec4(0.93f, 0.58f, 0.30f, 1), vec4(0.80f, 0.42f, 0.20f, 1), s * 0.82f, s);
  // A cactus with two arms, and a rock.
  const vec4 cactus{0.22f, 0.58f, 0.30f, 1};
  // Corner radii are half of each bar's thickness, which gives round ends. An arm is an upright
  // and a crossbar, and the crossbar runs 0.02 into the trunk so that no joint shows.
  paint.RoundRect({s * 0.6f, s * 0.42f}, {s * 0.7f, s * 0.88f}, s * 0.05f, cactus);
  paint.RoundRect({s * 0.5f, s * 0.56f}, {s * 0.56f, s * 0.68f}, s * 0.03f, cactus);
  paint.RoundRect({s * 0.5f, s * 0.64f}, {s * 0.62f, s * 0.7f}, s * 0.03f, cactus);
  paint.RoundRect({s * 0.74f, s * 0.5f}, {s * 0.8f, s * 0.62f}, s * 0.03f, cactus);
  paint.RoundRect({s * 0.68f, s * 0.58f}, {s * 0.8f, s * 0.64f}, s * 0.03f, cactus);
  paint.Circle({s * 0.25f, s * 0.86f}, s * 0.08f, vec4(0.55f, 0.36f, 0.26f, 1));
}

void AreaPicture::City(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  paint.VerticalGradient(vec4(0.20f, 0.24f, 0.50f, 1), vec4(0.95f, 0.62f, 0.50f, 1), 0, s * 0.8f);
  const vec4 window{1.0f, 0.88f, 0.45f, 1};
  struct Tower {
    float x0, x1, top;
    vec4 color;
  };
  for (const Tower& tower :
       {Tower{0.04f, 0.26f, 0.32f, vec4(0.32f, 0.36f, 0.50f, 1)},
        Tower{0.3f, 0.5f, 0.16f, vec4(0.26f, 0.30f, 0.44f, 1)}, Tower{0.54f, 0.72f, 0.4f, vec4(0.36f, 0.40f, 0.56f, 1)},
        Tower{0.76f, 0.96f, 0.24f, vec4(0.28f, 0.32f, 0.46f, 1)}}) {
    paint.RoundRect({s * tower.x0, s * tower.top}, {s * tower.x1, s * 0.84f}, s * 0.015f, tower.color);
    // The loop limits keep windows inside the tower: the right edge stays below x1 - 0.005 and the
    // bottom below 0.825, above the foot at 0.84. The second tower gets columns at 0.34 and 0.41
    // and seven rows from 0.21 to 0.75.
    for (float y = tower.top + 0.05f; y < 0.78f; y += 0.09f) {
      for (float x = tower.x0 + 0.04f; x < tower.x1 - 0.04f; x += 0.07f) {
        paint.RoundRect({s * x, s * y}, {s * (x + 0.035f), s * (y + 0.045f)}, 0, window);
      }
    }
  }
  paint.VerticalGradient(vec4(0.40f, 0.40f, 0.44f, 1), vec4(0.30f, 0.30f, 0.34f, 1), s * 0.84f, s);
  for (const float x : {0.1f, 0.4f, 0.7f}) {
    paint.RoundRect({s * x, s * 0.915f}, {s * (x + 0.14f), s * 0.935f}, 0, kWhite);
  }
}

// Nothing is drawn by chance here; the dots and the face of the die have fixed places.
void AreaPicture::Random(PixelImage& image) {
  PicturePainter paint(image);
  const float s = static_cast<float>(image.width());
  paint.VerticalGradient(vec4(0.55f, 0.35f, 0.90f, 1), vec4(0.98f, 0.50f, 0.65f, 1), 0, s);
  for (const vec2 dot : {vec2(0.12f, 0.16f), vec2(0.86f, 0.2f), vec2(0.16f, 0.84f), vec2(0.88f, 0.86f)}) {
    paint.Circle({s * dot.x, s * dot.y}, s * 0.04f, vec4(1.0f, 0.9f, 0.4f, 1));
  }
  // A die showing five: the area is drawn by lot.
  paint.RoundRect({s * 0.24f, s * 0.24f}, {s * 0.76f, s * 0.76f}, s * 0.1f, kWhite);
  const vec4 pip{0.35f, 0.2f, 0.55f, 1};
  for (const vec2 at :
       {vec2(0.36f, 0.36f), vec2(0.64f, 0.36f), vec2(0.5f, 0.5f), vec2(0.36f, 0.64f), vec2(0.64f, 0.64f)}) {
    paint.Circle({s * at.x, s * at.y}, s * 0.05f, pip);
  }
}

}  // namespace render
