#pragma once

// The long-lived managers that speak to the device: the vibration manager and the publisher
// SDK's screen object (NalvexManager). Made once per process by the first scene and kept across
// scene loads; a later call (the Loading scene built again after a reboot) makes nothing new.
class DeviceManagers {
 public:
  static void CreateOnce();
};
