/*
 * Checks that the tracking permission manager is built from its registered template on first use,
 * stays one instance, and answers a request as authorised before the request call returns.
 */
#include "game/services/AttManager.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "tests/support/LogCapture.h"

TEST(AttManagerTest, ARequestAnswersAuthorisedAtOnce) {
  LogCapture log;
  engine::Runtime runtime;
  engine::Resources::Register<engine::Prefab>(
      AttManager::kTemplatePath, std::make_shared<engine::Prefab>(
                                     "AttManager", [](engine::GameObject& root) { root.AddComponent<AttManager>(); }));
  AttManager* att = AttManager::I();
  ASSERT_NE(att, nullptr) << "made from its template";
  EXPECT_EQ(AttManager::I(), att);
  EXPECT_EQ(att->GetAttStatus(), AttStatus::AUTHORIZED);

  std::optional<AttStatusDto> answer;
  // The subscription comes before the request because the answer is published inside OnAttRequest.
  // No frame is stepped, so a late answer would leave the optional empty.
  att->AttPopupAsObservable().Subscribe([&answer](const AttStatusDto& dto) { answer = dto; });
  att->OnAttRequest();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->attStatus, AttStatus::AUTHORIZED);
  EXPECT_TRUE(answer->isAuthorizationTriggered);
  EXPECT_TRUE(log.Contains("【ATT】 AttRequest CallBack:AUTHORIZED"));
  engine::Resources::Unregister<engine::Prefab>(AttManager::kTemplatePath);
}
