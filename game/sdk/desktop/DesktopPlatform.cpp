/*
 * Puts the desktop back-ends in place in one call: the simulated bridge class built from the given
 * configuration, then new shared instances for analytics and local notifications.
 */
#include "game/sdk/desktop/DesktopPlatform.h"

#include <memory>

#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/platform/AnalyticsSdk.h"
#include "game/services/platform/JsonFileLocalNotifications.h"
#include "game/services/platform/JsonLinesAnalyticsSdk.h"
#include "game/services/platform/LocalNotifications.h"

void DesktopPlatform::Install(const Nalvex::DesktopSdkConfig& sdk) {
  Nalvex::DesktopSdkSimulator::Install(sdk);
  AnalyticsSdk::Install(std::make_shared<JsonLinesAnalyticsSdk>());
  LocalNotifications::Install(std::make_shared<JsonFileLocalNotifications>());
}
