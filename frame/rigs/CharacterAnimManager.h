#pragma once
// CharacterAnimManager: the rig of the player's hero, one per race under the rig registry. Its
// attack pose counts real time, so a paused or sped-up battle does not change it.
#include <string>

#include "backend/records/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace engine {
class MeshRenderer;
}
namespace rig {
class SkeletonAnimation;
}

class CharacterAnimManager : public engine::Behaviour {
 public:
  engine::Ref<rig::SkeletonAnimation> m_skeletonAnim;
  std::string m_idle;
  std::string m_actionAttack;
  engine::Ref<engine::MeshRenderer> m_mesh;
  HeroRace m_race = HeroRace::Human;
  engine::Sprite m_avatar;         // the hero portrait
  engine::Sprite m_accountAvatar;  // the account picture

  HeroRace Race() const { return m_race; }
  const engine::Sprite& Avatar() const { return m_avatar; }
  const engine::Sprite& AccountAvatar() const { return m_accountAvatar; }

  void Idle();
  // The attack pose, back to idle after the clip's duration on unscaled time.
  void ActionAttack();
  // Renderer only; the object's active state is left alone.
  void EnableCharacter(bool isEnable);
};
