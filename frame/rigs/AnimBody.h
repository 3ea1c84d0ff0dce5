#pragma once
// AnimBody: the body or the wing skeleton of a dragon rig. It plays the six clips of a dragon
// on track 1; a one-shot clip returns to the idle loop once its duration has passed on scaled
// time, and only the attack reports its end.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class MeshRenderer;
}
namespace rig {
class SkeletonAnimation;
}

class AnimBody : public engine::Behaviour {
 public:
  // The skeleton of this piece; its object carries the piece's renderer.
  engine::Ref<rig::SkeletonAnimation> m_skeletonBody;
  std::string m_idle;
  std::string m_normalAttack;
  std::string m_hit;
  std::string m_buff;
  std::string m_skill;
  std::string m_ultimate;
  // The skeleton's own code, read from its object's name on creation.
  std::string m_boSymbol;

  std::string CurrentLayer() const;
  int CurrentOrderLayer() const;
  engine::MeshRenderer* Mesh() const;
  const std::string& BoSymbol() const { return m_boSymbol; }

  void SetUpBoSymbol();

  void Idle();
  void NormalAttack(std::function<void()> onComplete = {});
  void WasHit();
  void Buff();
  void Skill();
  void Ultimate();

 protected:
  void Awake() override;

 private:
  void PlayOnceThenIdle(const std::string& clip, std::function<void()> before = {});
};
