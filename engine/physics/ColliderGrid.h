#pragma once

// Private to engine/physics (Bullet types).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

// The colliders of a world filed by the squares of a flat grid across the ground (x and z), so a
// runner's sweeps and overlap queries look only at what is near it: their cost stays the same on
// a course of a hundred lanes as on one of five, where a tree over the whole course grows deeper.
// Each collider is filed under its broad-phase box; a collider too big for the grid (a ground
// under the whole course) sits on a short list that every query looks at.
class ColliderGrid {
 public:
  static constexpr float kCellSize = 4.0f;
  // A collider over more squares than this is on the list of big ones.
  static constexpr int64_t kMostCells = 4096;

  void Insert(const btCollisionObject* object);
  // The object's broad-phase box changed: it is filed again if it left its squares.
  void Update(const btCollisionObject* object);
  void Remove(const btCollisionObject* object);

  // Every filed object whose broad-phase box meets [min, max], each once, in no set order.
  void Query(const btVector3& min, const btVector3& max, std::vector<const btCollisionObject*>& out) const;

 private:
  struct CellRange {
    int64_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool operator==(const CellRange&) const = default;
    int64_t Count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
  };
  // One object as a square (or the big list) holds it: its box is copied in, so a query reads
  // each square's entries one after the other instead of visiting every object and its proxy.
  struct Entry {
    btVector3 min;
    btVector3 max;
    const btCollisionObject* object = nullptr;
    int64_t firstX = 0, firstZ = 0;  // the object's first square: where a walk of every square lists it
  };
  struct Filed {
    CellRange cells;
    bool big = false;
  };

  static CellRange CellsOf(const btVector3& min, const btVector3& max);
  static int64_t Key(int64_t x, int64_t z) { return (x << 32) ^ (z & 0xffffffff); }
  static Entry EntryOf(const btCollisionObject* object, const Filed& filed);
  static bool Meets(const Entry& entry, const btVector3& min, const btVector3& max);
  void File(const btCollisionObject* object, Filed& filed);
  void Unfile(const btCollisionObject* object, const Filed& filed);
  void Refresh(const btCollisionObject* object, const Filed& filed);

  std::unordered_map<const btCollisionObject*, Filed> filed_;
  std::unordered_map<int64_t, std::vector<Entry>> cells_;
  std::vector<Entry> big_;
};

}  // namespace engine
