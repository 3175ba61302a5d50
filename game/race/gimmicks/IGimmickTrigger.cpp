/*
 * Switches off the object it sits on; subclasses may override this.
 */
#include "game/race/gimmicks/IGimmickTrigger.h"

#include "engine/core/GameObject.h"

void IGimmickTrigger::Hide() { gameObject()->SetActive(false); }
