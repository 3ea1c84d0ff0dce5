#pragma once
// BattleTeamScene: an empty scene component of the battle screens; its first frame and every frame do
// nothing.
#include "platform/engine/Component.h"

class BattleTeamScene : public engine::Behaviour {};
