#pragma once

// Strength of a haptic pulse: Heavy for race events, Medium for buttons and rewards.
enum class VibrateType { None = 0, Heavy = 1, Medium = 2, Selection = 3 };
