#pragma once

// The object template AttManager::I() instantiates when no tracking-consent manager exists:
// "Prefabs/AttManager", one object with the manager.
class AttManagerTemplate {
 public:
  static void Register();
};
