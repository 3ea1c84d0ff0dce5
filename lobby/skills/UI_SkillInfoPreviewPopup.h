#pragma once
// UI_SkillInfoPreviewPopup: a stand-alone popup with one skill kind's authored name,
// description and icon, made from "UI/SkillInfoPreviewPopup" by the panel registry
// (UIHandler::ShowSkillPreviewInfo). Its panel operations do nothing: the registry activates it.
#include "backend/records/DragonSkillInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class UI_SkillInfoPreviewPopup : public UIBase {
 public:
  void Install(const DragonSkillInfo& info);

  void Show() override {}
  void Hide() override {}
  void Back() override {}
  void Next() override {}

  engine::Ref<ui::Text> skillNameText;
  engine::Ref<ui::Text> skillDescriptionText;
  engine::Ref<ui::Image> skillIcon;
};
