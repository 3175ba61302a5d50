#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Slots of retired handles are reused; bumping the generation on release makes every old handle
// to that slot read as dead.
struct HandleTable {
  std::vector<uint32_t> generations;
  std::vector<uint32_t> freeSlots;
};

HandleTable& Handles() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  auto& table = Handles();
  if (table.freeSlots.empty()) {
    slot_ = static_cast<uint32_t>(table.generations.size());
    table.generations.push_back(1);
  } else {
    slot_ = table.freeSlots.back();
    table.freeSlots.pop_back();
  }
  generation_ = table.generations[slot_];
}

Object::~Object() {
  auto& table = Handles();
  ++table.generations[slot_];
  table.freeSlots.push_back(slot_);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
  const auto& generations = Handles().generations;
  return slot < generations.size() && generations[slot] == generation;
}

}  // namespace engine
