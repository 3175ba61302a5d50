/*
 * Fills in one set of course sizes and puts a shared copy of it in the resource registry, to be
 * looked up by the path that CourseGeometry names.
 */
#include "content/race/CourseGeometryTemplate.h"

#include <memory>

#include "content/race/FieldTemplates.h"
#include "engine/platform/Resources.h"
#include "game/core/ZorvResource.h"
#include "game/ingame/CourseGeometry.h"

CourseGeometry CourseGeometryTemplate::Shipped() {
  CourseGeometry course;
  // Derived from the fields' half width, 2 * 10 = 20, so a change to the width of the floor
  // carries over to the course by itself.
  course.width = 2.0f * FieldTemplates::kHalfWidth;
  course.edgeWallReach = 14.0f;
  course.laneWallGap = 1.25f;
  // With many lanes the gap leaves no wall; a thin one still keeps the lanes apart.
  course.thinnestWall = 0.05f;
  course.wallHeight = 2.0f;
  course.deflectorReach = 1.25f;
  course.deflectorThickness = 0.1f;
  course.userStartZ = 1.0f;
  course.rivalStartZ = 0.0f;
  course.tutorialArrowOffsetZ = -0.25f;
  course.tutorialArrowSwing = 1.0f;
  course.tutorialArrowSwingSeconds = 0.5f;
  course.challengeOffset = {-2.0f, 0.0f, 5.0f};
  course.goalGimmickOffset = {0.0f, 0.0f, 6.0f};
  return course;
}

void CourseGeometryTemplate::Register() {
  engine::Resources::Register<CourseGeometry>(ZorvResource::FullPath(CourseGeometry::Path),
                                              std::make_shared<CourseGeometry>(Shipped()));
}
