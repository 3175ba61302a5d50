/*
 * Spreads a page's skins over its fixed cells, hiding those left over, and poses the page by its
 * scroll position.
 */
#include "game/skin/SkinList.h"

#include <cstddef>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void SkinList::UpdateContent(const SkinData& data) {
  for (size_t slot = 0; slot < _skinCells.size(); ++slot) {
    SkinCell* cell = _skinCells[slot].get();
    if (!cell) continue;
    const bool filled = slot < data.SkinList.size();
    cell->gameObject()->SetActive(filled);
    if (filled) cell->Init(data.SkinList[slot], data.OnClick);
  }
}

void SkinList::UpdatePosition(float position) {
  _currentPosition = position;
  engine::Animator* pose = animator.get();
  if (pose && pose->isActiveAndEnabled()) {
    pose->speed = 0.0f;
    // Speed zero freezes the state at this time.
    pose->Play(kScrollState, 0, position);
  }
}

// Poses again with the stored position, since UpdatePosition skips a disabled animator.
void SkinList::OnEnable() { UpdatePosition(_currentPosition); }
