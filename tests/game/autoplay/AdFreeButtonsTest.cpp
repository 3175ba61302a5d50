/*
 * Runs a table of screens through the function that picks which button the bot presses. Each row
 * lists the controls on show with their ancestors and a stage number, and names the expected press
 * or none. Pressed turns the chosen index into readable text, so a failure shows the wrong button
 * by name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/AdFreeButtons.h"

namespace {

using Control = AdFreeButtons::Control;

// Choose returns an index into the given list, or nothing. The index is turned into the name plus
// the first listed ancestor, such as "Box4@Boxes", because names like YesBtn and CloseBtn recur
// across popups. A control without ancestors ends in a bare "@".
std::optional<std::string> Pressed(const std::vector<Control>& controls, int stageNum = 5) {
  const auto chosen = AdFreeButtons::Choose(controls, stageNum);
  return chosen
             ? std::optional<std::string>(controls[*chosen].name + "@" +
                                          (controls[*chosen].ancestors.empty() ? "" : controls[*chosen].ancestors[0]))
             : std::nullopt;
}

}  // namespace

// What the bot presses on each screen: never a button that plays a video, never a screen of its
// own choosing (settings, skins, road map), and the plain way on where there is one.
TEST(AdFreeButtonsTest, PressesOnlyWhatPlaysNoVideo) {
  // An empty expected value means that no press at all is allowed; it differs from every chosen
  // control, so picking a wrong one still fails the row.
  struct Case {
    const char* screen;
    std::vector<Control> controls;
    int stageNum;
    std::optional<std::string> pressed;
  };
  // The same name is judged by the popup it sits in: YesBtn is right in CommonPopup but refused in
  // MaxPowerPopup, and NoBtn is right there but not in GameOverPopup. UserSkinPopup also depends
  // on the stage, with YesBtn on 3 and NoBtn on 5. The wanted control often comes after one to
  // avoid, so taking the first entry would fail. The third field of a control, set for one Box4,
  // marks it as already opened and makes the choice fall through to CloseBtn.
  const std::vector<Case> cases{
      {"home: the plain start, not the reward-item video, settings or skins",
       {{"RewardItemBtn", {"HomePanel"}},
        {"ConfigBtn", {"InGameCanvas"}},
        {"SkinBtn", {"InGameCanvas"}},
        {"StartBtn", {"HomePanel"}}},
       5,
       "StartBtn@HomePanel"},
      {"home without the start: nothing",
       {{"RewardItemBtn", {"HomePanel"}}, {"RoadMapBtn", {"HomePanel"}}},
       5,
       std::nullopt},
      {"game over before the give-up shows: neither video",
       {{"YesBtn", {"Window", "GameOverPopup"}}, {"NoBtn", {"Window", "GameOverPopup"}}},
       5,
       std::nullopt},
      {"game over: give up",
       {{"YesBtn", {"GameOverPopup"}}, {"NoBtn", {"GameOverPopup"}}, {"CloseBtn", {"GameOverPopup"}}},
       5,
       "CloseBtn@GameOverPopup"},
      {"max-power offer: refuse",
       {{"YesBtn", {"MaxPowerPopup"}}, {"NoBtn", {"MaxPowerPopup"}}},
       5,
       "NoBtn@MaxPowerPopup"},
      {"user-skin offer on stage 5: refuse",
       {{"YesBtn", {"UserSkinPopup"}}, {"NoBtn", {"UserSkinPopup"}}},
       5,
       "NoBtn@UserSkinPopup"},
      {"user-skin offer on stage 3 is free", {{"YesBtn", {"UserSkinPopup"}}}, 3, "YesBtn@UserSkinPopup"},
      {"clear dialog: close, not the multiplier video",
       {{"RewardBtn", {"ClearPopup"}}, {"CloseBtn", {"ClearPopup"}}},
       5,
       "CloseBtn@ClearPopup"},
      {"challenge: spin with the plain start",
       {{"StartBtn", {"ChallengePopup"}}, {"RewardBtn", {"ChallengePopup"}}},
       5,
       "StartBtn@ChallengePopup"},
      {"treasure chest: a box for a key, not the key refill video",
       {{"RetryKeyBtn", {"Retry", "BtnGroup", "SelectBoxPopup"}},
        {"Box4", {"Boxes", "Window", "SelectBoxPopup"}},
        {"CloseBtn", {"BtnGroup", "SelectBoxPopup"}}},
       5,
       "Box4@Boxes"},
      {"treasure chest: an opened box is not pressed again",
       {{"Box4", {"Boxes", "SelectBoxPopup"}, true}, {"CloseBtn", {"BtnGroup", "SelectBoxPopup"}}},
       5,
       "CloseBtn@BtnGroup"},
      {"message box: OK",
       {{"YesBtn", {"Window", "CommonPopup"}}, {"CloseBtn", {"Window", "CommonPopup"}}},
       5,
       "YesBtn@Window"},
  };
  // Choose is called on the class with all its input passed in, so the rows do not build on each
  // other and can be reordered.
  for (const Case& c : cases) {
    EXPECT_EQ(Pressed(c.controls, c.stageNum), c.pressed) << c.screen;
  }
}
