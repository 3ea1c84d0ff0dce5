#pragma once
// What every rig shares: its clips play on animation track 1, looping or once, and a one-shot
// clip hands over to what follows (usually the idle loop) when its duration has passed. The
// skeleton code is read from the name of a skeleton's object.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Object;
}
namespace rig {
class SkeletonAnimation;
}

namespace rig_clips {

inline constexpr int kTrack = 1;

// Starts `clip` looping on track 1; nothing without a skeleton.
void PlayLoop(rig::SkeletonAnimation* skeleton, const std::string& clip);

// Starts `clip` once on track 1 and, when the clip's duration has passed on scaled time (real
// time with `unscaled`), runs `then`. The pending call is never cancelled, so a later clip on
// the same track is cut by it; it belongs to `owner` and is dropped once the owner is
// destroyed. A missing skeleton or clip counts as a clip of no length, so `then` still comes
// (in the next tween update) and an attack waiting for its end does not hang.
void PlayOnce(rig::SkeletonAnimation* skeleton, const std::string& clip, engine::Object* owner, bool unscaled,
              std::function<void()> then);

// The code of a skeleton from its object's name: "(" and ")" removed, the third word (words
// split at single spaces), up to its first "_". "Dragon Body WTWR_Body" gives "WTWR"; a name of
// fewer than three words gives "".
std::string SkeletonCode(std::string_view skeletonObjectName);

}  // namespace rig_clips
