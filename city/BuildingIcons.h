#pragma once
// The icons a building makes on its first redraw: copies of the scene's templates (the UI
// root's harvest, countdown and full icons, or the elemental zone's countdown icon), under
// the zone's icon layer. A scene without the template or the layer gets none, and the
// building then draws without that icon.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"

namespace QV::Building {

// A copy of the template's object at a world position (the template's own when none is
// given), under `layer`, answering the copy's T. The copy is named after the template and the
// building ("CollectIcon_GOLD_MINE"), so each building's icon can be told apart.
template <class T>
T* CopyIconTemplate(const T* iconTemplate, engine::GameObject* layer, const std::string& buildingCode,
                    const engine::Vector3* worldPosition = nullptr) {
  if (iconTemplate == nullptr || layer == nullptr) return nullptr;
  const engine::Vector3 at =
      worldPosition != nullptr ? *worldPosition : iconTemplate->gameObject()->transform().position();
  engine::GameObject* copy = engine::Instantiate(iconTemplate->gameObject(), at, engine::Vector3{}, layer);
  if (copy == nullptr) return nullptr;
  copy->SetName(iconTemplate->gameObject()->name() + "_" + buildingCode);
  return copy->template GetComponent<T>();
}

}  // namespace QV::Building
