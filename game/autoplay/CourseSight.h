#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/autoplay/RaceSnapshot.h"

namespace engine {
class Collider;
}
class CharacterPresenter;
class Gimmick;
class Item;
class PlayerCharacterPresenter;

// The bot's eyes on the race scene. When a race appears it takes in the course once (the user's
// character, its own gimmicks, the items, the deadly objects, the rivals); every frame after it
// reads where things are now into a RaceSnapshot. It only looks: nothing in the race is changed.
class CourseSight {
 public:
  // Finds the race of the scene when there is a new one; false while there is none.
  bool Look();
  // The user's character, or null while there is no race.
  PlayerCharacterPresenter* User() const { return user_.get(); }
  // Whether the user's character is in the race now: it may move, and has not died or arrived.
  bool UserRacing() const;
  // The race as it stands; only meaningful after Look() returned true.
  RaceSnapshot Snapshot() const;

 private:
  void TakeInTheCourse();
  void FillGimmick(RaceSnapshot& race) const;
  void FillItems(RaceSnapshot& race) const;
  void FillDropItems(RaceSnapshot& race) const;
  void FillDeadly(RaceSnapshot& race) const;
  void FillRivals(RaceSnapshot& race) const;

  engine::Ref<PlayerCharacterPresenter> user_;
  std::vector<engine::Ref<Gimmick>> ownGimmicks_;
  std::vector<engine::Ref<Item>> ownItems_;
  std::vector<engine::Ref<CharacterPresenter>> everyone_;
  std::vector<engine::Ref<engine::Collider>> deadly_;
  // A new race is looked for only every so many frames while there is none.
  int framesWithoutRace_ = 0;
};
