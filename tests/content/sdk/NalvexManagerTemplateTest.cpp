/*
 * Registers the manager's template, loads it as a prefab and instantiates it, then checks the
 * parts it is wired to and where the bottom ad area lies on the screen.
 */
#include <gtest/gtest.h>

#include "content/sdk/NalvexManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/sdk/NalvexManager.h"
#include "support/LogCapture.h"

namespace {

TEST(NalvexManagerTemplate, BuildsAManagerWithItsAdAreasAndAToastThatTakesNoTaps) {
  LogCapture log;
  engine::Runtime runtime;
  // Registration has to come first, since the load below finds the prefab by the path it
  // registers.
  NalvexManagerTemplate::Register();
  auto prefab = engine::Resources::Load<engine::Prefab>(NalvexManagerTemplate::kPath);
  ASSERT_NE(prefab, nullptr);
  engine::Object::Instantiate(*prefab);
  // Instantiating the prefab is what sets this static instance; the test never creates a manager
  // directly.
  NalvexManager* manager = NalvexManager::instance.get();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->Tip.get(), nullptr);
  EXPECT_FALSE(manager->Tip->raycastTarget());
  EXPECT_FALSE(manager->Tip->gameObject()->activeSelf());
  ASSERT_NE(manager->m_bottomHT.get(), nullptr);
  ASSERT_NE(manager->m_mainHT.get(), nullptr);
  ASSERT_NE(manager->exitPanel.get(), nullptr) << "the exit dialog comes with the screen object";
  EXPECT_FALSE(manager->exitPanel->activeSelf());

  manager->m_bottomHT->gameObject()->SetActive(true);
  const auto bounds = manager->m_bottomHT->screenBounds();
  const glm::vec2 screen = engine::Ui::screenSize();
  EXPECT_NEAR(bounds.min.y, 0.0f, 0.5f) << "the bottom ad sits on the screen's bottom edge";
  EXPECT_NEAR(bounds.width(), screen.x, 0.5f);
  // Empties the static resource store while the runtime, a local of this test, still exists.
  engine::Resources::Clear();
}

}  // namespace
