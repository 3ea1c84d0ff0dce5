#include "battle/ui/CameraShake.h"

#include <random>

#include "platform/engine/Time.h"

engine::Vector3 CameraShake::RandomInsideUnitSphere() {
  static thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
  for (;;) {
    const engine::Vector3 p{coordinate(generator), coordinate(generator), coordinate(generator)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

void CameraShake::Awake() {
  if (!camTransform) camTransform = gameObject();
}

void CameraShake::OnEnable() {
  if (engine::GameObject* cam = camTransform.Get()) originalPos = cam->transform().localPosition();
  Restart(engine::Time::timeNs());
}

void CameraShake::Restart(std::int64_t fromNs) {
  m_runStartNs = fromNs;
  m_runStartDuration = shakeDuration;
  m_runFactor = decreaseFactor;
  m_lastWritten = shakeDuration;
  m_lastFrameNs = engine::Time::timeNs();
}

void CameraShake::Update() {
  engine::GameObject* cam = camTransform.Get();
  if (cam == nullptr) return;
  // A duration or factor set from outside since the last frame starts a new run-down, counted
  // from that frame: it was set after it.
  if (shakeDuration != m_lastWritten || decreaseFactor != m_runFactor) Restart(m_lastFrameNs);
  if (shakeDuration > 0) {
    cam->transform().SetLocalPosition(originalPos + insideUnitSphere() * shakeAmount);
    // The time of this frame counts too: the run-down is read after this frame's step.
    const double elapsed = engine::NsToSeconds(engine::Time::timeNs() - m_runStartNs);
    shakeDuration = static_cast<float>(m_runStartDuration - elapsed * m_runFactor);
  } else {
    shakeDuration = 0;
    cam->transform().SetLocalPosition(originalPos);
  }
  m_lastWritten = shakeDuration;
  m_lastFrameNs = engine::Time::timeNs();
}
