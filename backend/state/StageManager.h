#pragma once
// StageManager: a component kept for the scenes that carry it; it has no operations.
#include "platform/engine/Component.h"

class StageManager : public engine::Behaviour {};
