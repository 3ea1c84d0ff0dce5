#pragma once
// UI_ProgressItem: a titled progress row of the city popups. It shows a value over a total,
// an upgrade preview, or counts up from a start to a total once a second (the detail popup's
// time into the current production period), optionally with the time as "HH:MM:SS". A new
// count stops the old one, and so does disabling the item.
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Text;
}

namespace QV::Building {

class UI_ProgressBar;

class UI_ProgressItem : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented

  void SetItemInfo(const std::string& title, float crrValue, float totalValue);
  void SetUpgradeInfo(const std::string& title, float crrValue, float upComingValue, float totalValue);
  // Counts up from crr without the time text.
  void SetCooldownInfo(const std::string& title, float crr, float total);
  // Counts up from crr with the time text; past the total it reads "60:00" and stops.
  void SetCooldownInfoWithText(const std::string& title, float crr, float total);

  engine::Ref<ui::Text> nameItem;
  engine::Ref<UI_ProgressBar> uiProgressBar;
  engine::Ref<ui::Text> timeText;

 protected:
  void OnDisable() override;

 private:
  engine::Routine CountUp(float crr, float total, bool withText);
};

}  // namespace QV::Building
