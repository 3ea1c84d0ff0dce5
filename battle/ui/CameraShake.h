#pragma once
// CameraShake: shakes a transform (its own unless told otherwise) around where it stood when
// enabled: every frame while shakeDuration is above 0 the transform sits at a random point
// within shakeAmount of that place, and shakeDuration runs down by the scaled time times
// decreaseFactor; then it stays still at its place. The battle's own shakes use another
// component; this one is a scene component that nothing starts yet.
//
// The run-down is counted on the engine's scaled clock from the moment shakeDuration was last
// set (by the scene or a caller), so frame lengths never add up into drift.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class CameraShake : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> camTransform;
  float shakeDuration = 1;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  engine::Vector3 originalPos;

  // A random point inside the unit sphere; tests put a fixed one in its place.
  std::function<engine::Vector3()> insideUnitSphere = &RandomInsideUnitSphere;
  static engine::Vector3 RandomInsideUnitSphere();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Where the current run-down started: the clock and the duration and factor then.
  void Restart(std::int64_t fromNs);
  std::int64_t m_runStartNs = 0;
  float m_runStartDuration = 0;
  float m_runFactor = 0;
  float m_lastWritten = 0;         // the duration this component wrote last frame
  std::int64_t m_lastFrameNs = 0;  // the scaled clock at that frame
};
