/*
 * Sizes the dragon list and shifts the grid and the save button once, to suit the camera's aspect
 * ratio.
 */
#include "lobby/formation/LobbyDefenseTeamSetup.h"

#include "lobby/LayoutRatio.h"
#include "platform/ui/RectTransform.h"

namespace {

void SetLocalX(ui::RectTransform* rect, float x) {
  if (rect == nullptr) return;
  engine::Transform& transform = rect->gameObject()->transform();
  // The height is kept and z is set to 0.
  const engine::Vector3 at = transform.localPosition();
  transform.SetLocalPosition({x, at.y, 0});
}

}  // namespace

void LobbyDefenseTeamSetup::Start() {
  const float aspect = lobby::MainCameraAspect();
  // At 1.6 just the list is sized, 720 wide. At 1.55 it is 490 with x at 745 and 181; at 1.33, 740
  // and 176.
  const bool wide = aspect >= kWideAspect;
  if (ui::RectTransform* list = m_UI_DragonListPanel.Get())
    list->sizeDelta = {wide ? 720.0f : 490.0f, 1210.0f};
  if (wide) return;
  const bool middle = aspect >= kMiddleAspect;
  SetLocalX(m_UI_Formation.Get(), middle ? 745.0f : 740.0f);
  SetLocalX(m_SaveBtn.Get(), middle ? 181.0f : 176.0f);
}
