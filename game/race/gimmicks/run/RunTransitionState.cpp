/*
 * Discards the steering it is given and writes a fixed direction to the model.
 */
#include "game/race/gimmicks/run/RunTransitionState.h"

#include "game/race/character/CharacterModel.h"

void RunTransitionState::Drag(glm::vec2 /*direction*/) { _model->SetDirection({0.0f, 1.0f}); }
