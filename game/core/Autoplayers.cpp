/*
 * Keeps one maker for the whole process; a later Install replaces it, and each Make call runs it
 * again.
 */
#include "game/core/Autoplayers.h"

#include <utility>

namespace {

Autoplayers::Maker& InstalledMaker() {
  static Autoplayers::Maker maker;
  return maker;
}

}  // namespace

void Autoplayers::Install(Maker maker) { InstalledMaker() = std::move(maker); }

std::unique_ptr<IAutoplayer> Autoplayers::Make() {
  const Maker& maker = InstalledMaker();
  return maker ? maker() : nullptr;
}
