#pragma once
// UI_DragonListPanel: the scrolling list of dragon cards every dragon-picking screen shows.
// A build replaces every card: all the player's dragons, those of one element, or exactly a
// given list, in that list's order (the player's list is held highest rarity first). The
// widget only builds and marks cards; the screen subscribes to the new cards' click events
// after each build (the old cards' subscriptions go with them).
#include <memory>
#include <vector>

#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class DragonRecuitItem;

namespace ui {
class RectTransform;
class ScrollRect;
}  // namespace ui

class UI_DragonListPanel : public engine::Behaviour {
 public:
  // How far one scroll button moves the list, as a share of its range.
  static constexpr float kScrollStep = 0.1f;

  void InitDragonList();
  void InitDragonList(Element element);
  void InitDragonList(const DragonInfoList& dragons);

  void ShowDragonInfoButton(bool state);
  void RemoveHighlight();
  void ScrollUp();
  void ScrollDown();
  // The object the cards stand under; none when the scene set no list rectangle.
  engine::GameObject* DragonListContent() const;

  // Scene-set.
  engine::Ref<DragonRecuitItem> cardTemplate;
  engine::Ref<ui::RectTransform> m_listDragonView;
  engine::Ref<ui::ScrollRect> scrollRect;

  // The current cards in the order of the dragons given.
  std::vector<engine::Ref<DragonRecuitItem>> m_List;

 private:
  void Build(const DragonInfoList& dragons);
  void Scroll(float by);
};
