#pragma once
// IBuildingUIManage: a city zone's popup registry. The building menu and the buildings find
// the zone's popups (upgrade, detail, skip, activation, ...) through it, by type.
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class IBuildingUIManage {
 public:
  virtual ~IBuildingUIManage() = default;

  // The zone's popup of type T; none when the zone holds none or it was destroyed.
  template <class T>
  T* GetUI() const {
    for (const engine::Ref<UIBase>& entry : UIPanels()) {
      if (auto* panel = dynamic_cast<T*>(entry.Get())) return panel;
    }
    return nullptr;
  }

 protected:
  IBuildingUIManage() = default;
  IBuildingUIManage(const IBuildingUIManage&) = default;
  IBuildingUIManage& operator=(const IBuildingUIManage&) = default;

  // The zone's registry, in the order GetUI searches it.
  virtual const std::vector<engine::Ref<UIBase>>& UIPanels() const = 0;
};

}  // namespace QV::Building
