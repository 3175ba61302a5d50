#include "game/services/PushService.h"

void PushService::DeleteLocalPush() {}
void PushService::SetLocalPush() {}
