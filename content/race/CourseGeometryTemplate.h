#pragma once

class CourseGeometry;

// The course's sizes (lane width, walls, start marks, where the challenge and the goal gimmick
// stand behind the goal line), registered under "BuildIn/" + CourseGeometry::Path.
class CourseGeometryTemplate {
 public:
  static void Register();
  static CourseGeometry Shipped();
};
