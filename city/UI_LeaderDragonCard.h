#pragma once
// UI_LeaderDragonCard: one dragon of the city's leader list: its avatar and name, a
// selection mark, an info button the leader list keeps hidden, and a button whose press
// raises onSelected with the card.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct DragonInfo;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_LeaderDragonCard : public engine::Behaviour {
 public:
  // The dragon shown; its avatar and name drawn.
  void SetDragon(std::shared_ptr<DragonInfo> dragon);
  // The select button's only action raises onSelected (a copied card binds its own).
  void BindSelect();
  void EnableCheckbox();
  void DisableCheckbox();
  bool IsChecked() const;

  std::shared_ptr<DragonInfo> Dragon;
  std::function<void(UI_LeaderDragonCard&)> onSelected;
  engine::Ref<ui::Image> avatar;
  engine::Ref<ui::Text> nameText;
  engine::Ref<engine::GameObject> checkbox;
  engine::Ref<engine::GameObject> infoButton;
  engine::Ref<ui::Button> selectButton;
};

}  // namespace QV::Building
