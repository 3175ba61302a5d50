#pragma once

// The end of the course, registered under the built-in resources:
//   "Prefabs/Field/Goal"        the goal line: a gate over the course, the trigger that clears
//                               the first character through it, the challenge point where the
//                               user's character stops (3.5 units behind the line), the goal
//                               camera that shows it there, a floor for what stands behind the
//                               line, and two stands of spectators that rise when a runner
//                               crosses;
//   "Prefabs/Goal/Judge01"      the judge, with its four marks on a podium row along +Z (the
//                               fourth furthest away: it is walked three times as long);
//   "Prefabs/Challenge/Roulette01"  the challenge's wheel, beside the challenge point;
//   "Animators/Spectator"       the spectators' sway ("Sit") and rise ("Stand").
// The stage places the goal right after the last gimmick zone, the challenge at (-2, 0, +5) and
// the judge at (0, 0, +6) from it.
class GoalTemplates {
 public:
  static constexpr float kChallengePointZ = 3.5f;
  // The marks' Z in the judge's own space.
  static constexpr float kMarkZ[4] = {3.0f, 6.0f, 9.0f, 18.0f};
  static constexpr const char* kSpectatorAnimatorPath = "Animators/Spectator";

  static void Register();
};
