#pragma once
// BattleAreaInfo: an empty scene component of the battle screens; its first frame and every frame do
// nothing.
#include "platform/engine/Component.h"

class BattleAreaInfo : public engine::Behaviour {};
