/*
 * Checks paths through points, first as bare curves and then as tweens that move a transform. The
 * curve tests compare CatmullRomPath with the spline formula written out here, or with the same
 * path built at a much finer resolution. The tween tests step the runtime from the TweenTest
 * fixture and look at position, step length and heading. Together they pin down that progress
 * along a path is measured in distance and not in curve parameter.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "TweenTestSupport.h"
#include "engine/tween/CatmullRomPath.h"

namespace {

using tween::Ease;

// Evaluates the uniform Catmull-Rom segment between p1 and p2, while p0 and p3 shape the tangents
// at its ends. At t = 0 the sum reduces to p1, and at t = 1 it reduces to p2.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t * t);
}

// Compares by distance, so the tolerance bounds the combined error of the three components.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_LT(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << "," << actual.y << "," << actual.z << ") vs (" << expected.x << "," << expected.y << ","
      << expected.z << ")";
}

TEST(CatmullRomPath, IsUniformWithThePhantomEndPoints) {
  const glm::vec3 a{0, 0, 0}, b{2, 0, 3}, c{5, 1, 4};
  const tween::CatmullRomPath path({a, b, c}, 10);
  ASSERT_EQ(path.segmentCount(), 2u);
  // Before the first point: the first point itself; after the last: the last segment again.
  ExpectNear(path.PointOnSegment(0, 0.5f), CatmullRom(a, a, b, c, 0.5f));
  // The point after the end mirrors b through c: c + (c - b) is (8, 2, 5).
  ExpectNear(path.PointOnSegment(1, 0.3f), CatmullRom(a, b, c, c + (c - b), 0.3f));
  ExpectNear(path.PointOnSegment(0, 0), a);
  ExpectNear(path.PointOnSegment(1, 1), c);
}

TEST(CatmullRomPath, APercentageOfThePathIsThatShareOfItsLength) {
  // Uneven segments: a walk by curve parameter would run ten times faster on the second one.
  const std::vector<glm::vec3> points = {{0, 0, 0}, {1, 0, 1}, {10, 0, 2}};
  const tween::CatmullRomPath path(points, 10);
  const tween::CatmullRomPath reference(points, 2000);
  EXPECT_NEAR(path.length(), reference.length(), 0.01);
  // The length walked to each percentage, measured on the fine reference curve.
  const auto lengthTo = [&](float p) {
    float walked = 0;
    glm::vec3 previous = reference.PointAtPercentage(0);
    for (int i = 1; i <= 1000; ++i) {
      const glm::vec3 next = reference.PointAtPercentage(p * static_cast<float>(i) / 1000);
      walked += glm::distance(previous, next);
      previous = next;
    }
    return walked;
  };
  for (float p : {0.1f, 0.25f, 0.5f, 0.9f}) {
    EXPECT_NEAR(glm::distance(path.PointAtPercentage(p), reference.PointAtPercentage(p)), 0, 0.02) << p;
    EXPECT_NEAR(lengthTo(p), p * reference.length(), 0.02) << p;
  }
  ExpectNear(path.PointAtPercentage(0), points.front());
  ExpectNear(path.PointAtPercentage(1), points.back());
}

TEST(CatmullRomPath, TheResolutionDecidesHowCloseTheLengthTableIs) {
  const std::vector<glm::vec3> bends = {{0, 0, 0}, {4, 0, 4}, {0, 0, 8}, {4, 0, 12}};
  const tween::CatmullRomPath fine(bends, 50);
  const tween::CatmullRomPath coarse(bends, 1);
  EXPECT_LT(coarse.length(), fine.length()) << "one chord per segment cuts the bends";
  // Neighbouring points are (4, 0, 4) apart, so a chord is sqrt(32), about 5.66, and the three of
  // them give about 16.97.
  EXPECT_NEAR(coarse.length(), 3 * std::sqrt(32.0f), 1e-3);
}

TEST_F(TweenTest, APathStartsWhereTheTransformIsAndRunsAtConstantSpeed) {
  Moved().SetPosition({0, 0, 0});
  std::vector<float> steps;
  glm::vec3 last{0.0f};
  // The path is given two points, and the transform's position at the start serves as the first,
  // which makes two segments.
  tween::DOPath(Moved(), {{1, 0, 1}, {10, 0, 2}}, 1).SetEase(Ease::Linear).OnUpdate([&] {
    steps.push_back(glm::distance(Moved().position(), last));
    last = Moved().position();
  });
  // One second in frames of 0.05 gives the 20 updates expected below.
  StepSeconds(1, 0.05);
  ASSERT_EQ(steps.size(), 20u);
  // Chords of a bending curve are a little shorter than its arcs; a walk by curve parameter
  // would differ tenfold between the two segments.
  float mean = 0;
  for (float step : steps) mean += step / static_cast<float>(steps.size());
  for (float step : steps) EXPECT_NEAR(step, mean, 0.08f * mean);
  ExpectNear(Moved().position(), {10, 0, 2});
}

TEST_F(TweenTest, LookAheadTurnsTheTransformAlongThePath) {
  Moved().SetPosition({0, 0, 0});
  tween::DOPath(Moved(), {{5, 0, 0}, {5, 0, 5}}, 2).SetEase(Ease::Linear).SetLookAt(0.05f);
  StepSeconds(0.25);
  EXPECT_GT(Moved().forward().x, 0.9f) << "heading along the first leg";
  // 1.75 of 2 seconds have now passed, so the transform is well into the second leg.
  StepSeconds(1.5);
  EXPECT_GT(Moved().forward().z, 0.9f) << "heading along the second leg";
  StepSeconds(0.5);
  EXPECT_GT(Moved().forward().z, 0.9f) << "at the end it keeps its last heading";
}

TEST_F(TweenTest, LookAtOnAnythingButAPathIsRefused) {
  tween::DOMoveX(Moved(), 1, 1).SetLookAt(0.2f);
  EXPECT_TRUE(log.Contains("SetLookAt only turns path tweens"));
}

TEST_F(TweenTest, ALinearPathRunsStraightBetweenItsPoints) {
  Moved().SetPosition({0, 0, 0});
  tween::DOPath(Moved(), {{4, 0, 0}, {4, 0, 4}}, 1, tween::PathType::Linear).SetEase(Ease::Linear);
  StepSeconds(0.75);
  // The two legs are 4 long each. Three quarters of 8 is 6: the whole first leg and 2 units of the
  // second.
  ExpectNear(Moved().position(), {4, 0, 2});
}

}  // namespace
