/*
 * Places an icon over a building's world position. ShowWith stores the position once, and
 * LateUpdate hands it to FollowOnCanvas on every pass, so the icon keeps its place while the
 * camera moves.
 */
#include "city/UI_FullIcon.h"

#include <stdexcept>

#include "city/FollowOnCanvas.h"
#include "city/IBuilding.h"
#include "city/StorageController.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Camera.h"
#include "platform/ui/RectTransform.h"

namespace QV::Building {

void UI_FullIcon::Show() {
  SetActive(contentNode, true);
}

void UI_FullIcon::Hide() {
  SetActive(contentNode, false);
}

void UI_FullIcon::Back() {
  throw std::logic_error("UI_FullIcon::Back is not implemented");
}

void UI_FullIcon::Next() {
  throw std::logic_error("UI_FullIcon::Next is not implemented");
}

void UI_FullIcon::ShowWith(const std::any& argument) {
  IBuilding* const* building = std::any_cast<IBuilding*>(&argument);
  // Any other building or argument type ends as null here and leaves the icon and its target
  // unchanged.
  auto* storage = building != nullptr ? dynamic_cast<StorageController*>(*building) : nullptr;
  if (storage == nullptr) return;
  Show();
  _targetPosition = storage->gameObject()->transform().position();
}

void UI_FullIcon::LateUpdate() {
  FollowOnCanvas(*this, targetCamera.Get(), m_canvasRect.Get(), _targetPosition);
}

}  // namespace QV::Building
