#include "game/services/PlayerService.h"

void PlayerService::SetMasterEnv() {}
