#pragma once
// The hero creation screen (SelectCharacter): the first popup, the race choice with its four
// race buttons, sex marks, portrait and three bonus bars, the two reveal widgets with their
// close buttons, and the closing popup for accounts that did not sign in as guest.
#include <memory>
#include <string>
#include <vector>

#include "frame/ui/HeroCreationReveals.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
class ReceiveDragon;
class ReceiveSkill;
class SelectCharacter;

namespace scenes {

// The two reveal widgets as hero creation sees them: each reveal's content shown or hidden,
// and the dragons past the reply's list hidden.
class RevealsInScene final : public HeroCreationReveals {
 public:
  RevealsInScene(ReceiveDragon* dragons, ReceiveSkill* skill);

  void SetDragonRevealShown(bool shown) override;
  void SetSkillRevealShown(bool shown) override;
  void RevealDragons(const std::vector<std::string>& symbols) override;
  void RevealSkill(const std::string& name) override;

 private:
  engine::Ref<ReceiveDragon> dragons_;
  engine::Ref<ReceiveSkill> skill_;
};

// Builds the screen below the canvas, its content hidden until a sign-in opens it, and
// answers the panel. Its buttons are wired by the panel on its first frame.
SelectCharacter* BuildHeroCreation(engine::GameObject* canvas);

}  // namespace scenes
