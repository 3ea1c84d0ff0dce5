#pragma once
// The whole tween library in one include.
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/tween/ValueTween.h"
