#pragma once
// Utils::GetComponentInBranch: among every T1 in the caller's whole tree (from its root), the
// first whose branch holds the caller (the caller under it, or it under the caller) and that
// has a T2 in its children; none otherwise. No T1 at all is a warning.
#include <string>
#include <typeinfo>

#include "frame/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace QV::Building {

class Utils {
 public:
  template <class T1, class T2 = T1>
  static T2* GetComponentInBranch(const engine::Component& callerComponent, bool includeInactive) {
    engine::GameObject* caller = callerComponent.gameObject();
    const auto found = caller->root()->GetComponentsInChildren<T1>(includeInactive);
    if (found.empty()) {
      engine::Log::Warning(std::string("Root component: No objects found with ") + frame_detail::TypeName(typeid(T1)) + " component");
      return nullptr;
    }
    for (T1* component : found) {
      engine::GameObject* branch = component->gameObject();
      if (!IsUnder(caller, branch) && !IsUnder(branch, caller)) continue;
      if (T2* inBranch = branch->GetComponentInChildren<T2>(includeInactive)) return inBranch;
    }
    return nullptr;
  }

 private:
  // Whether child is ancestor itself or lies below it.
  static bool IsUnder(const engine::GameObject* child, const engine::GameObject* ancestor) {
    for (const engine::GameObject* at = child; at != nullptr; at = at->parent()) {
      if (at == ancestor) return true;
    }
    return false;
  }
};

}  // namespace QV::Building
