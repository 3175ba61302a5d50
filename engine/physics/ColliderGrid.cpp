#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int64_t CellOf(float coordinate) {
  return static_cast<int64_t>(std::floor(coordinate / ColliderGrid::kCellSize));
}

bool FiniteBox(const btVector3& min, const btVector3& max) {
  return std::isfinite(min.x()) && std::isfinite(min.z()) && std::isfinite(max.x()) && std::isfinite(max.z());
}

}  // namespace

ColliderGrid::CellRange ColliderGrid::CellsOf(const btVector3& min, const btVector3& max) {
  return {CellOf(min.x()), CellOf(min.z()), CellOf(max.x()), CellOf(max.z())};
}

bool ColliderGrid::Meets(const btCollisionObject& object, const btVector3& min, const btVector3& max) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return false;
  return proxy->m_aabbMin.x() <= max.x() && proxy->m_aabbMax.x() >= min.x() && proxy->m_aabbMin.y() <= max.y() &&
         proxy->m_aabbMax.y() >= min.y() && proxy->m_aabbMin.z() <= max.z() && proxy->m_aabbMax.z() >= min.z();
}

void ColliderGrid::File(Filed& filed) {
  const btBroadphaseProxy* proxy = filed.object->getBroadphaseHandle();
  const bool placeable = proxy && FiniteBox(proxy->m_aabbMin, proxy->m_aabbMax) &&
                         std::abs(proxy->m_aabbMin.x()) < 1e9f && std::abs(proxy->m_aabbMax.x()) < 1e9f &&
                         std::abs(proxy->m_aabbMin.z()) < 1e9f && std::abs(proxy->m_aabbMax.z()) < 1e9f;
  if (placeable) filed.cells = CellsOf(proxy->m_aabbMin, proxy->m_aabbMax);
  filed.big = !placeable || filed.cells.Count() > kMostCells;
  if (filed.big) {
    big_.push_back(&filed);
    return;
  }
  for (int64_t x = filed.cells.x0; x <= filed.cells.x1; ++x) {
    for (int64_t z = filed.cells.z0; z <= filed.cells.z1; ++z) cells_[Key(x, z)].push_back(&filed);
  }
}

void ColliderGrid::Unfile(Filed& filed) {
  if (filed.big) {
    std::erase(big_, &filed);
    return;
  }
  for (int64_t x = filed.cells.x0; x <= filed.cells.x1; ++x) {
    for (int64_t z = filed.cells.z0; z <= filed.cells.z1; ++z) {
      const auto cell = cells_.find(Key(x, z));
      if (cell == cells_.end()) continue;
      std::erase(cell->second, &filed);
      if (cell->second.empty()) cells_.erase(cell);
    }
  }
}

void ColliderGrid::Insert(const btCollisionObject* object) {
  auto [at, added] = filed_.try_emplace(object);
  if (!added) Unfile(at->second);
  at->second.object = object;
  File(at->second);
}

void ColliderGrid::Update(const btCollisionObject* object) {
  const auto at = filed_.find(object);
  if (at == filed_.end()) return;
  Filed& filed = at->second;
  const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  if (!filed.big && proxy && FiniteBox(proxy->m_aabbMin, proxy->m_aabbMax) &&
      CellsOf(proxy->m_aabbMin, proxy->m_aabbMax) == filed.cells) {
    return;
  }
  Unfile(filed);
  File(filed);
}

void ColliderGrid::Remove(const btCollisionObject* object) {
  const auto at = filed_.find(object);
  if (at == filed_.end()) return;
  Unfile(at->second);
  filed_.erase(at);
}

void ColliderGrid::Query(const btVector3& min, const btVector3& max, std::vector<const btCollisionObject*>& out) const {
  const uint64_t query = ++queries_;
  const auto take = [&](const Filed* filed) {
    if (filed->seenBy == query) return;
    filed->seenBy = query;
    if (Meets(*filed->object, min, max)) out.push_back(filed->object);
  };
  for (const Filed* filed : big_) take(filed);
  const bool boundless = !FiniteBox(min, max) || std::abs(min.x()) >= 1e9f || std::abs(min.z()) >= 1e9f ||
                         std::abs(max.x()) >= 1e9f || std::abs(max.z()) >= 1e9f;
  const CellRange range = boundless ? CellRange{} : CellsOf(min, max);
  if (boundless || range.Count() > static_cast<int64_t>(cells_.size())) {
    // A query wider than the filled squares: walk those instead.
    for (const auto& [key, members] : cells_) {
      for (const Filed* filed : members) take(filed);
    }
    return;
  }
  for (int64_t x = range.x0; x <= range.x1; ++x) {
    for (int64_t z = range.z0; z <= range.z1; ++z) {
      const auto cell = cells_.find(Key(x, z));
      if (cell == cells_.end()) continue;
      for (const Filed* filed : cell->second) take(filed);
    }
  }
}

}  // namespace engine
