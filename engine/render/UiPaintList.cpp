#include "engine/render/UiPaintList.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<IUiPaintSource*>& Sources() {
  static std::vector<IUiPaintSource*> sources;
  return sources;
}

}  // namespace

// Out of line on purpose: inlined into callers, moving a text command trips a false -Wrestrict
// report of g++ 12.
void UiPaintList::Add(UiPaintCommand command) { commands_.push_back(std::move(command)); }

IUiPaintSource::IUiPaintSource() { Sources().push_back(this); }

IUiPaintSource::IUiPaintSource(const IUiPaintSource&) { Sources().push_back(this); }

IUiPaintSource::~IUiPaintSource() { std::erase(Sources(), this); }

const std::vector<IUiPaintSource*>& IUiPaintSource::AllPaintSources() { return Sources(); }

}  // namespace engine
