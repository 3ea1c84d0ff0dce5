#pragma once
// DragonManagerV2: a component kept for the scenes that carry it; it does nothing.
#include "platform/engine/Component.h"

class DragonManagerV2 : public engine::Behaviour {};
