/*
 * Turns a value and a total into a fill fraction and a text. The public fills go through
 * SetFraction, which stores the fraction before drawing it.
 */
#include "city/UI_ProgressBar.h"

#include "city/ProgressFraction.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

std::string General(float value) {
  return engine::Culture::Current().FormatGeneral(value);
}

}  // namespace

void UI_ProgressBar::SetFraction(float crrValue, float totalValue) {
  // Stored through the virtual setter and read back through the getter, so an override of either
  // also changes what is drawn.
  fillAmount(ProgressFraction(crrValue, totalValue));
  ::SetFill(fillImage, fillAmount());
}

void UI_ProgressBar::SetFill(float crrValue, float totalValue) {
  SetFraction(crrValue, totalValue);
  SetText(progressText, General(crrValue) + "/" + General(totalValue));
}

void UI_ProgressBar::SetFill(const std::string& title, float crrValue, float totalValue) {
  SetFraction(crrValue, totalValue);
  SetText(progressText, title + General(crrValue) + "/" + General(totalValue));
}

void UI_ProgressBar::SetUpgradeFill(float crrValue, float upComingValue, float totalValue) {
  SetFill(crrValue, totalValue);
  SetActive(fillImageUpgrade, true);
  ::SetFill(fillImageUpgrade, ProgressFraction(upComingValue, totalValue));
  // Replaces the text SetFill has just written. With 40, 60 and 100 the bar fills to 0.4, the
  // preview to 0.6 and the text reads "40(+20)".
  SetText(progressText, upComingValue > 0 ? General(crrValue) + "(+" + General(upComingValue - crrValue) + ")"
                                          : General(crrValue));
}

}  // namespace QV::Building
