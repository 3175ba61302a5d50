/*
 * Hides a trigger by deactivating its whole object.
 */
#include "game/race/gimmick/IGimmickTrigger.h"

#include "engine/core/GameObject.h"

void IGimmickTrigger::Hide() { gameObject()->SetActive(false); }
