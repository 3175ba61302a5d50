#pragma once

#include <string>
#include <utility>

namespace Nalvex {

// Where in the scene hierarchy a singleton's object is expected ("Managers/Sound").
struct SingletonPathAttribute {
  explicit SingletonPathAttribute(std::string pathInHierarchy) : PathInHierarchy(std::move(pathInHierarchy)) {}
  std::string PathInHierarchy;
};

}  // namespace Nalvex
