#pragma once

// The backgrounds, registered under "BuildIn/Prefabs/Bg/<name>" for every background record: the
// land around the whole course in the area's look (see AreaDecor). The stage places one at the
// course's origin.
class BgTemplates {
 public:
  static void Register();
};
