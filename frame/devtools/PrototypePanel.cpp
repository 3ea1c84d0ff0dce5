/*
 * Shows and hides a panel by switching its content object, whose own active flag is the only
 * state.
 */
#include "frame/devtools/PrototypePanel.h"

#include "frame/ui/PanelAccess.h"

void PrototypePanel::Show() {
  SetActive(m_content, true);
}

void PrototypePanel::Hide() {
  SetActive(m_content, false);
}

bool PrototypePanel::IsShown() const {
  const engine::GameObject* content = m_content.Get();
  return content != nullptr && content->activeSelf();
}
