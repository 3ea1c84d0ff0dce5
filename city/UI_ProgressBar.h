#pragma once
// UI_ProgressBar: a bar filled by a value over its total, with a text, and an optional
// preview fill behind it for what an upgrade would bring. Numbers are written in the device
// culture's general form; a total of 0 fills 0 or 1 (city/ProgressFraction.h).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_ProgressBar : public engine::Behaviour {
 public:
  virtual float fillAmount() const { return m_fillAmount; }
  virtual void fillAmount(float amount) { m_fillAmount = amount; }
  // The fill and "crr/total".
  virtual void SetFill(float crrValue, float totalValue);
  // The fill and a preview up to upComingValue; "crr(+gain)", or "crr" when upComingValue is 0 or less.
  virtual void SetUpgradeFill(float crrValue, float upComingValue, float totalValue);
  // The fill and "<title>crr/total" ("Exp: 40/100").
  void SetFill(const std::string& title, float crrValue, float totalValue);

  engine::Ref<ui::Image> fillImage;
  engine::Ref<ui::Image> fillImageUpgrade;
  engine::Ref<ui::Text> progressText;

 protected:
  void SetFraction(float crrValue, float totalValue);

  float m_fillAmount = 0.0f;  // the last fraction set
};

}  // namespace QV::Building
