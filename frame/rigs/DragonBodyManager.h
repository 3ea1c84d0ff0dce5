#pragma once
// DragonBodyManager: the composite rig of one dragon: a body skeleton, an optional wing and up
// to six body parts chosen by the rarity letters of the dragon body symbol. Every command
// fans out to the pieces that are present: show and hide, sorting layer and order (with a
// fixed offset per piece) and the six actions. Only the attack reports its end, when the
// body's attack clip has played.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class DragonBodyManager : public engine::Behaviour {
 public:
  // Part numbers, in the order of the part letters of the body symbol.
  static constexpr int Horn = 1;
  static constexpr int Eye = 2;
  static constexpr int Claw = 3;
  static constexpr int Chest = 4;
  static constexpr int Tail = 5;
  static constexpr int Rune = 6;

  engine::Ref<AnimBody> m_body;  // always present
  engine::Ref<AnimBody> m_wing;
  // The chosen parts (set by Load).
  engine::Ref<AnimBodyPart> m_horn;
  engine::Ref<AnimBodyPart> m_eye;
  engine::Ref<AnimBodyPart> m_claw;
  engine::Ref<AnimBodyPart> m_chest;
  engine::Ref<AnimBodyPart> m_tail;
  engine::Ref<AnimBodyPart> m_rune;

  // The thirty part objects of the template, each carrying an AnimBodyPart.
  engine::Ref<engine::GameObject> UncommonHorn, UncommonEye, UncommonClaw, UncommonChest, UncoomonTail,
      UncommonRune;
  engine::Ref<engine::GameObject> RareHorn, RareEye, RareClaw, RareChest, RareTail, RareRune;
  engine::Ref<engine::GameObject> EpicHorn, EpicEye, EpicClaw, EpicChest, EpicTail, EpicRune;
  engine::Ref<engine::GameObject> LegendaryHorn, LegendaryEye, LegendaryClaw, LegendaryChest, LegendaryTail,
      LegendaryRune;
  engine::Ref<engine::GameObject> MythicalHorn, MythicalEye, MythicalClaw, MythicalChest, MythicalTail,
      MythicalRune;

  std::string m_name;        // the dragon template name
  std::string m_bolSymbol;   // the body symbol the rig was loaded with
  std::string m_id;          // the id of the dragon it shows
  std::string m_realSymbol;  // the body skeleton's code, copied on the first frame

  const std::string& BolSymbol() const { return m_bolSymbol; }
  const std::string& ID() const { return m_id; }
  AnimBody* Body() const { return m_body.Get(); }
  const std::string& Name() const { return m_name; }
  // The body's code, read live.
  std::string RealSymbol() const;

  // Every renderer off, then the six parts chosen from the body symbol.
  void Load(const std::string& obName);
  void SetupBodyPart(const std::string& name);
  // The object of a part letter and part number; the body's own object for C, any other
  // letter, no letter or a number outside 1 to 6.
  engine::GameObject* DetectPartByString(std::string_view name, int part) const;

  void EnableDragon(bool isEnable);
  void SetLayer(const std::string& layer);
  void SetLayerOrder(int order);
  std::string GetCurrentLayer() const;
  int GetCurrentLayerOrder() const;

  void Idle();
  void Attack(std::function<void()> onComplete = {});
  void Hit();
  void Buff();
  void Skill();
  void Ultimate();

  void SetName(const std::string& name) { m_name = name; }
  void SetBolSymbol(const std::string& symbol) { m_bolSymbol = symbol; }
  void SetID(const std::string& id) { m_id = id; }
  void SetUpRealBoSymbol();

 protected:
  void Start() override;

 private:
  // The present pieces, in the order each fan-out uses.
  std::array<AnimBody*, 2> BodyAndWing() const { return {m_body.Get(), m_wing.Get()}; }
  // horn, eye, claw, chest, tail, rune: showing, hiding and sorting.
  std::array<AnimBodyPart*, 6> PartsInSlotOrder() const;
  // eye, chest, claw, horn, tail, rune: the actions.
  std::array<AnimBodyPart*, 6> PartsInActionOrder() const;
  void SetRenderersEnabled(bool enabled);
  // One action on body, wing, then the parts in action order.
  void FanOut(void (AnimBody::*pieceAction)(), void (AnimBodyPart::*partAction)());
};
