#include "engine/render/UiPaintList.h"

#include <utility>

namespace engine {

// Out of line on purpose: inlined into callers, moving a text command trips a false -Wrestrict
// report of g++ 12.
void UiPaintList::Add(UiPaintCommand command) { commands_.push_back(std::move(command)); }

}  // namespace engine
