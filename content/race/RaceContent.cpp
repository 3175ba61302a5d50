/*
 * Runs the race's registrations in one go, from layers and materials through to backgrounds. It
 * has to run before the race loads anything by path, and a new group of templates needs its call
 * added here to be found.
 */
#include "content/race/RaceContent.h"

#include "content/race/BgTemplates.h"
#include "content/race/CharacterAnimator.h"
#include "content/race/CharacterTemplates.h"
#include "content/race/CourseGeometryTemplate.h"
#include "content/race/EffectTemplates.h"
#include "content/race/FieldTemplates.h"
#include "content/race/GimmickTemplates.h"
#include "content/race/ItemTemplates.h"
#include "content/race/RaceLayers.h"
#include "content/race/RaceMaterials.h"
#include "content/race/SkinTemplates.h"

void RaceContent::Register() {
  RaceLayers::Register();
  RaceMaterials::Register();
  CharacterAnimator::Register();
  CharacterTemplates::Register();
  SkinTemplates::Register();
  ItemTemplates::Register();
  EffectTemplates::Register();
  GimmickTemplates::Register();
  FieldTemplates::Register();
  CourseGeometryTemplate::Register();
  BgTemplates::Register();
}
