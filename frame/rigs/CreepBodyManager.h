#pragma once
// CreepBodyManager: the rig of one stage monster (a creep or a boss): one skeleton with the six
// clips of a unit on track 1. One-shot clips return to the idle loop after their duration on
// scaled time; only the attack reports its end.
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

class CreepBodyManager : public engine::Behaviour {
 public:
  // The skeleton; its object carries the renderer.
  engine::Ref<rig::SkeletonAnimation> m_skeletonBody;
  std::string m_idle;
  std::string m_normalAttack;
  std::string m_hit;
  std::string m_buff;
  std::string m_skill;
  std::string m_ultimate;
  // The skeleton's renderer, taken on creation.
  engine::Ref<engine::MeshRenderer> m_mesh;
  std::string m_bolSymbol;   // the creep symbol it was built from
  std::string m_id;          // the monster id
  std::string m_realSymbol;  // the skeleton's own code, read on creation

  const std::string& BolSymbol() const { return m_bolSymbol; }
  const std::string& RealSymbol() const { return m_realSymbol; }
  const std::string& ID() const { return m_id; }
  engine::MeshRenderer* Mesh() const;
  rig::SkeletonAnimation* SkeletonBody() const;
  // The sorting layer of the renderer on the skeleton's object, read live.
  std::string CurrentLayer() const;

  void SetUpRealBoSymbol();
  // Renderer off and the idle loop; the argument is not read, so a reload keeps the look.
  void Load(const std::string& obName);
  void EnableCreep(bool isEnable);
  void SetLayer(const std::string& layer);
  void SetLayerOrder(int order);
  std::string GetCurrentLayer() const;
  int GetCurrentLayerOrder() const;

  void Idle();
  void NormalAttack(std::function<void()> onComplete = {});
  void WasHit();
  void Buff();
  void Skill();
  void Ultimate();

  void SetBolSymbol(const std::string& symbol) { m_bolSymbol = symbol; }
  void SetID(const std::string& id) { m_id = id; }

 protected:
  void Awake() override;

 private:
  void PlayOnceThenIdle(const std::string& clip, std::function<void()> before = {});
};
