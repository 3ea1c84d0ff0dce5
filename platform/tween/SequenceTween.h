#pragma once
// SequenceTween: a timeline of tweens and callbacks played as one tween.
//
//   auto seq = tween::Sequence();
//   seq->Append(tween::DOMove(go, {1, 0}, 0.5))        // 0.0 .. 0.5
//       .Join(tween::DOScale(go, 2.0f, 0.5))           // 0.0 .. 0.5, with the one before
//       .AppendInterval(0.25)                          // 0.5 .. 0.75
//       .AppendCallback([] { ... });                   // at 0.75
//
// A tween put in a sequence leaves the manager and is driven by the sequence's timeline;
// its own delay and loops count inside its slot (a forever loop counts once), its
// SetUpdate and Pause are ignored, and its start value is read when its slot starts.
// Configure a tween before adding it, and build the whole timeline before the sequence
// starts: later additions are refused.
// A child whose target is destroyed is skipped; the rest of the sequence plays on.
// Restart and Incremental loops replay the timeline from the start values; Yoyo plays it
// backwards every other loop (callbacks fire on forward passes only). Ease: Linear.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

class SequenceTween final : public Tween {
 public:
  SequenceTween();

  SequenceTween& Append(Tween& tween);  // at the end of the timeline
  SequenceTween& Append(const std::shared_ptr<Tween>& tween) { return tween ? Append(*tween) : *this; }
  SequenceTween& Join(Tween& tween);  // at the start of the tween or interval added last
  SequenceTween& Join(const std::shared_ptr<Tween>& tween) { return tween ? Join(*tween) : *this; }
  SequenceTween& Insert(double atSeconds, Tween& tween);
  SequenceTween& Insert(double atSeconds, const std::shared_ptr<Tween>& tween) {
    return tween ? Insert(atSeconds, *tween) : *this;
  }
  SequenceTween& AppendInterval(double seconds);
  SequenceTween& PrependInterval(double seconds);  // shifts everything added so far
  SequenceTween& AppendCallback(Callback callback);
  SequenceTween& InsertCallback(double atSeconds, Callback callback);

 protected:
  void Begin() override;
  void Render(float eased, int loop) override;
  void RenderAt(std::int64_t positionNs, bool backwards, int loop) override;
  void Release() override;

 private:
  struct Item {
    std::int64_t startNs;
    std::shared_ptr<Tween> tween;  // or else a callback
    Callback callback;
    bool fired = false;  // the callback ran in this loop
  };

  bool CanAdd(const char* what) const;
  bool Adopt(Tween& tween, std::int64_t atNs);
  void Extend(std::int64_t endNs);
  // Moves the playhead; going forward runs callbacks and children's callbacks.
  bool MoveTo(std::int64_t playheadNs);
  void ShowPlayhead(std::int64_t playheadNs, int loop);
  void Rewind() override;
  void RewindChildren();

  std::vector<Item> items_;  // by start time once begun
  std::int64_t lastStartNs_ = 0;
  std::int64_t playheadNs_ = 0;
  int renderedLoop_ = -1;
};

std::shared_ptr<SequenceTween> Sequence();

}  // namespace tween
