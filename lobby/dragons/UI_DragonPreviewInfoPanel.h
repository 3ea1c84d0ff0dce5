#pragma once
// UI_DragonPreviewInfoPanel: the dragon detail popup a card's info button opens, made once
// from "UI/DragonDetailPanel" by the panel registry and reused (UIHandler::ShowDragonPreviewInfo
// sets its dragon, activates it and shows it). It shows the dragon's stats with the hero's
// bonus and its three skill slots; a click on an unlocked slot opens the skill popup for that
// slot, and a change made there redraws the slots here. Its close control is in the template;
// Hide, Back and Next do nothing.
#include <memory>
#include <optional>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

class SkillConfigPanel;
class UI_SkillItemPreview;

namespace ui {
class Canvas;
class Text;
}  // namespace ui

class UI_DragonPreviewInfoPanel : public UIBase {
 public:
  // The hero bonus follows each of attack, HP and defence in this mark-up.
  static constexpr const char* kBonusOpen = " <size=30><color=green>(+";
  static constexpr const char* kBonusClose = ")</color></size>";

  void Install(std::shared_ptr<DragonInfo> dragon);
  // Redraws the stats and the skill slots of the dragon set.
  void Show() override;
  void Hide() override {}
  void Back() override {}
  void Next() override {}

  // Every slot reset and locked; those below the dragon's unlocked count show its skills.
  void UpdateSkillUI(const DragonInfo& dragon);
  // A slot's click: the skill popup for this dragon and slot.
  void OnSelectSkillIcon(UI_SkillItemPreview& slot);

  engine::Ref<ui::Text> m_attackText;
  engine::Ref<ui::Text> m_HPText;
  engine::Ref<ui::Text> m_defText;
  engine::Ref<ui::Text> m_dodgeText;
  engine::Ref<ui::Text> m_critText;
  engine::Ref<ui::Text> m_speedMP;
  engine::Ref<ui::Canvas> m_canvas;
  std::vector<engine::Ref<UI_SkillItemPreview>> m_UI_SkillItemPreviews;  // slot order
  std::shared_ptr<DragonInfo> m_dragonInfo;

 protected:
  void Start() override;

 private:
  void SubscribeSlotsOnce();

  bool m_slotsSubscribed = false;
  // The one redraw handler this popup keeps on the skill popup's change event.
  engine::Ref<SkillConfigPanel> m_changeSkillPanel;
  std::optional<engine::ListenerId> m_changeSkillListener;
};
