#pragma once

// The state of a road-map or progress-bar cell.
enum class StageType { Lock = 0, Active = 1, Clear = 2 };
