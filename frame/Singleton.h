#pragma once
// Singleton<T>: base of the process-wide managers. At most one registered instance per T;
// Instance finds or makes it and keeps its object across scene loads; a second copy (the
// one a reloaded scene brings along) destroys its whole object when it is created.
//
//   class SoundsManager : public Singleton<SoundsManager> { ... };
//   SoundsManager::Instance()->PlayEffect("click");
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace frame_detail {
// T's unqualified class name ("SoundsManager" for QV::Sound::SoundsManager).
std::string TypeName(const std::type_info& type);
}  // namespace frame_detail

template <class T>
class Singleton : public engine::Behaviour {
 public:
  // The registered instance; made on the spot (a new object named after T) when there is none.
  static T* Instance() {
    if (T* live = m_instance.Get()) return live;
    T* found = engine::FindObjectOfType<T>();
    if (found == nullptr) {
      auto* go = engine::GameObject::Create(frame_detail::TypeName(typeid(T)));
      found = go->AddComponent<T>();  // its creation hook registers it
      if (T::kLogsOnDemandCreation) engine::Log::Info("Test");
    }
    Register(found);
    return found;
  }
  static bool Active() { return static_cast<bool>(m_instance); }

  // Whether the registered object is kept across scene loads (the panel registry is not).
  static constexpr bool kSurvivesSceneLoads = true;
  static constexpr bool kLogsOnDemandCreation = false;

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

  // The creation hook: register this one, or destroy the duplicate's whole object.
  void Awake() override {
    T* registered = m_instance.Get();
    if (registered == nullptr) {
      Register(static_cast<T*>(this));
    } else if (registered != this) {
      engine::Destroy(gameObject());
    }
  }
  // The destruction hook.
  void OnDestroy() override {
    if (m_instance.Get() == this) m_instance.Reset();
  }

 private:
  static void Register(T* instance) {
    m_instance = instance;
    if (T::kSurvivesSceneLoads) engine::SceneManager::DontDestroyOnLoad(instance->gameObject());
  }
  static inline engine::Ref<T> m_instance;
};
