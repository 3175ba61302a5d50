/*
 * Looks up the graphic's rectangle afresh on each call and remembers which selectable tints it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::SetTintSource(Selectable* source) { tintSource_ = source; }

}  // namespace engine
