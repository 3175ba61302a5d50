#pragma once

// Registers every template, material, layer and animator the race loads by path: characters,
// skins, items, effects, gimmicks, fields and backgrounds.
class RaceContent {
 public:
  static void Register();
};
