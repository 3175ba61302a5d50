/*
 * Finds or creates the one consent manager in the scene and plays the request's answer locally. A
 * request runs from a fixed text through the parser to the stored status and then to subscribers.
 */
#include "game/services/AttManager.h"

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/routine/Wait.h"
#include "game/util/ZorvDebug.h"

AttManager* AttManager::I() {
  // The lookup runs on each call, so the template is instantiated only while no manager exists; a
  // failed load is logged and control still reaches Instance().
  if (engine::Object::FindObjectOfType<AttManager>() == nullptr) {
    if (auto attTemplate = engine::Resources::Load<engine::Prefab>(kTemplatePath)) {
      engine::Object::Instantiate(*attTemplate);
    } else {
      ZorvDebug::LogError(std::string("Cannot load ") + kTemplatePath + ": no such resource");
    }
  }
  return Instance();
}

AttStatus AttManager::ParseStatus(const std::string& answer) {
  if (answer == "AUTHORIZED") return AttStatus::AUTHORIZED;
  if (answer == "DENIED") return AttStatus::DENIED;
  return AttStatus::OTHER;
}

void AttManager::OnAttRequest() {
  const std::string answer = "AUTHORIZED";
  ZorvDebug::Log("【ATT】 AttRequest CallBack:" + answer);
  // Stored before publishing, so a subscriber that reads LastAnsweredStatus() during OnNext sees
  // the new answer.
  lastStatus_ = ParseStatus(answer);
  attPopup_.OnNext(AttStatusDto{lastStatus_, lastStatus_ == AttStatus::AUTHORIZED});
}

engine::Routine AttManager::ShowAttPopup() {
  ZorvDebug::Log("【ATT】 ShowAttPopup");
  co_await engine::Wait::NextFrame();
}
