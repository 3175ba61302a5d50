/*
 * Files collision objects under the ground squares their broad-phase boxes cover and answers box
 * queries from copies of those boxes. The cell range kept in filed_ tells Unfile and Refresh which
 * squares hold an object, so it must match what File last wrote. Because boxes are copied, a
 * changed proxy box shows in queries only after Update or another Insert. Query walks either the
 * squares of its own range or all the filled ones, whichever are fewer, and reports an object from
 * one square only.
 */
#include "engine/physics/ColliderGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Floor keeps squares the same size on both sides of zero: -1 falls in square -1 and 1 in square
// 0, where a plain cast would put both in square 0.
int64_t CellOf(float coordinate) { return static_cast<int64_t>(std::floor(coordinate / ColliderGrid::kCellSize)); }

// Height is not tested here because the squares depend on x and z alone.
bool FiniteBox(const btVector3& min, const btVector3& max) {
  return std::isfinite(min.x()) && std::isfinite(min.z()) && std::isfinite(max.x()) && std::isfinite(max.z());
}

template <class Entries>
auto FindEntry(Entries& entries, const btCollisionObject* object) {
  return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.object == object; });
}

}  // namespace

ColliderGrid::CellRange ColliderGrid::CellsOf(const btVector3& min, const btVector3& max) {
  return {CellOf(min.x()), CellOf(min.z()), CellOf(max.x()), CellOf(max.z())};
}

ColliderGrid::Entry ColliderGrid::EntryOf(const btCollisionObject* object, const Filed& filed) {
  Entry entry;
  entry.object = object;
  entry.firstX = filed.cells.x0;
  entry.firstZ = filed.cells.z0;
  const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  if (proxy) {
    entry.min = proxy->m_aabbMin;
    entry.max = proxy->m_aabbMax;
  } else {
    // Out of the broad phase: it meets no box.
    const btScalar none = std::numeric_limits<btScalar>::quiet_NaN();
    // Every ordered comparison with NaN is false, so Meets fails for this entry whatever the query
    // box is.
    entry.min.setValue(none, none, none);
    entry.max.setValue(none, none, none);
  }
  return entry;
}

// The bounds are inclusive, so boxes that only touch do meet. Height is compared here, as the
// squares say nothing about it.
bool ColliderGrid::Meets(const Entry& entry, const btVector3& min, const btVector3& max) {
  return entry.min.x() <= max.x() && entry.max.x() >= min.x() && entry.min.y() <= max.y() && entry.max.y() >= min.y() &&
         entry.min.z() <= max.z() && entry.max.z() >= min.z();
}

void ColliderGrid::File(const btCollisionObject* object, Filed& filed) {
  const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  // Below 1e9 a square number stays under about 2.5e8, which fits the 32 bits that Key leaves for
  // each coordinate, so two squares cannot share a key.
  const bool placeable = proxy && FiniteBox(proxy->m_aabbMin, proxy->m_aabbMax) &&
                         std::abs(proxy->m_aabbMin.x()) < 1e9f && std::abs(proxy->m_aabbMax.x()) < 1e9f &&
                         std::abs(proxy->m_aabbMin.z()) < 1e9f && std::abs(proxy->m_aabbMax.z()) < 1e9f;
  if (placeable) filed.cells = CellsOf(proxy->m_aabbMin, proxy->m_aabbMax);
  // An object without a usable box goes on the big list, where its cells play no part. A box over
  // 64 by 64 squares makes exactly 4096 and still goes in the grid; 65 by 64 does not.
  filed.big = !placeable || filed.cells.Count() > kMostCells;
  const Entry entry = EntryOf(object, filed);
  if (filed.big) {
    big_.push_back(entry);
    return;
  }
  for (int64_t x = filed.cells.x0; x <= filed.cells.x1; ++x) {
    for (int64_t z = filed.cells.z0; z <= filed.cells.z1; ++z) cells_[Key(x, z)].push_back(entry);
  }
}

void ColliderGrid::Unfile(const btCollisionObject* object, const Filed& filed) {
  if (filed.big) {
    if (const auto at = FindEntry(big_, object); at != big_.end()) big_.erase(at);
    return;
  }
  for (int64_t x = filed.cells.x0; x <= filed.cells.x1; ++x) {
    for (int64_t z = filed.cells.z0; z <= filed.cells.z1; ++z) {
      const auto cell = cells_.find(Key(x, z));
      if (cell == cells_.end()) continue;
      if (const auto at = FindEntry(cell->second, object); at != cell->second.end()) cell->second.erase(at);
      // Dropping empty squares keeps cells_.size() equal to the number of filled ones, which Query
      // weighs against its range.
      if (cell->second.empty()) cells_.erase(cell);
    }
  }
}

// The object stays in its squares; their copies of its box are brought up to date.
void ColliderGrid::Refresh(const btCollisionObject* object, const Filed& filed) {
  const Entry entry = EntryOf(object, filed);
  for (int64_t x = filed.cells.x0; x <= filed.cells.x1; ++x) {
    for (int64_t z = filed.cells.z0; z <= filed.cells.z1; ++z) {
      const auto cell = cells_.find(Key(x, z));
      if (cell == cells_.end()) continue;
      if (const auto at = FindEntry(cell->second, object); at != cell->second.end()) *at = entry;
    }
  }
}

void ColliderGrid::Insert(const btCollisionObject* object) {
  auto [at, added] = filed_.try_emplace(object);
  // An object inserted again leaves its old place first, or it would be listed twice.
  if (!added) Unfile(object, at->second);
  File(object, at->second);
}

void ColliderGrid::Update(const btCollisionObject* object) {
  const auto at = filed_.find(object);
  if (at == filed_.end()) return;
  Filed& filed = at->second;
  const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
  // Only an object that keeps the same squares can be refreshed in place. One on the big list is
  // always filed again, since Refresh reaches only the copies in squares.
  if (!filed.big && proxy && FiniteBox(proxy->m_aabbMin, proxy->m_aabbMax) &&
      CellsOf(proxy->m_aabbMin, proxy->m_aabbMax) == filed.cells) {
    Refresh(object, filed);
    return;
  }
  // Unfile needs the old cell range to find the entries, and File overwrites it, so this order
  // matters.
  Unfile(object, filed);
  File(object, filed);
}

void ColliderGrid::Remove(const btCollisionObject* object) {
  const auto at = filed_.find(object);
  if (at == filed_.end()) return;
  Unfile(object, at->second);
  filed_.erase(at);
}

// Results are appended; out is not cleared first.
void ColliderGrid::Query(const btVector3& min, const btVector3& max, std::vector<const btCollisionObject*>& out) const {
  for (const Entry& entry : big_) {
    if (Meets(entry, min, max)) out.push_back(entry.object);
  }
  const bool boundless = !FiniteBox(min, max) || std::abs(min.x()) >= 1e9f || std::abs(min.z()) >= 1e9f ||
                         std::abs(max.x()) >= 1e9f || std::abs(max.z()) >= 1e9f;
  const CellRange range = boundless ? CellRange{} : CellsOf(min, max);
  // A range of 100 by 100 squares would take 10000 lookups, so with 500 filled squares it is
  // cheaper to walk those. An unbounded query has no usable range and comes this way too.
  if (boundless || range.Count() > static_cast<int64_t>(cells_.size())) {
    // A query wider than the filled squares: walk those instead, each object in its first one.
    for (const auto& [key, entries] : cells_) {
      for (const Entry& entry : entries) {
        if (Key(entry.firstX, entry.firstZ) == key && Meets(entry, min, max)) out.push_back(entry.object);
      }
    }
    return;
  }
  // An object over several squares of the range is looked at in the first of them only.
  for (int64_t x = range.x0; x <= range.x1; ++x) {
    for (int64_t z = range.z0; z <= range.z1; ++z) {
      const auto cell = cells_.find(Key(x, z));
      if (cell == cells_.end()) continue;
      for (const Entry& entry : cell->second) {
        // The first shared square is the larger of the two starts on each axis. An object over x
        // squares 2 to 5, met by a range starting at 3, is looked at in 3 and skipped in 4 and 5.
        if (x != std::max(entry.firstX, range.x0) || z != std::max(entry.firstZ, range.z0)) continue;
        if (Meets(entry, min, max)) out.push_back(entry.object);
      }
    }
  }
}

}  // namespace engine
