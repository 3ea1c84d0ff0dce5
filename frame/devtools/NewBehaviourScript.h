#pragma once
// NewBehaviourScript: an empty behaviour, as a fresh script starts out; its first frame and
// every frame do nothing. A development tool: nothing in the game calls it.
#include "platform/engine/Component.h"

class NewBehaviourScript : public engine::Behaviour {};
