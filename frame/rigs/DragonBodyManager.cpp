/*
 * Assembles a dragon from a body, a wing and six part slots, then treats them as one unit. Load
 * hides the current pieces and fills the slots from the body symbol; EnableDragon then activates
 * the object and shows what was chosen. Layer, order and action calls go to whatever the slots
 * hold at that moment, so parts that were not chosen are left untouched.
 */
#include "frame/rigs/DragonBodyManager.h"

#include <utility>

#include "platform/engine/MeshRenderer.h"

namespace {

// Sorting-order offsets from the rig's order.
constexpr int kWingOffset = 6;
constexpr int kEyeOffset = 5;
constexpr int kHornOffset = 4;
constexpr int kClawOffset = 3;
constexpr int kChestOffset = 2;
constexpr int kRuneOffset = 1;
constexpr int kTailOffset = -1;
// The water warrior body wraps its tail over the wing.
constexpr int kTailOverWingOffset = 9;
// Searched for inside the body skeleton's code, not inside the symbol passed to Load.
constexpr std::string_view kTailOverWingBody = "WTWR";

void SetMeshEnabled(engine::MeshRenderer* mesh, bool enabled) {
  if (mesh != nullptr) mesh->SetEnabled(enabled);
}
void SetMeshLayer(engine::MeshRenderer* mesh, const std::string& layer) {
  if (mesh != nullptr) mesh->SetSortingLayerName(layer);
}
void SetMeshOrder(engine::MeshRenderer* mesh, int order) {
  if (mesh != nullptr) mesh->SetSortingOrder(order);
}
engine::MeshRenderer* MeshOf(const engine::Ref<AnimBody>& piece) {
  return piece ? piece->Mesh() : nullptr;
}
engine::MeshRenderer* MeshOf(const engine::Ref<AnimBodyPart>& piece) {
  return piece ? piece->Mesh() : nullptr;
}

}  // namespace

std::string DragonBodyManager::RealSymbol() const {
  return m_body ? m_body->BoSymbol() : std::string();
}

// The code is copied here because the body reads its own in Awake, which runs before Start.
void DragonBodyManager::Start() {
  SetUpRealBoSymbol();
  Idle();
}

void DragonBodyManager::SetUpRealBoSymbol() {
  if (m_body) m_realSymbol = m_body->BoSymbol();
}

void DragonBodyManager::Load(const std::string& obName) {
  // Hiding comes before the slots change: afterwards the previously chosen parts could no longer
  // be reached and would stay visible.
  SetRenderersEnabled(false);
  SetupBodyPart(obName);
}

void DragonBodyManager::SetupBodyPart(const std::string& name) {
  // Token 1 of the body symbol: one rarity letter per part. A short or missing token leaves
  // the remaining parts without a letter, which chooses the body's own object.
  std::string_view letters;
  // For "WTWR_URELM_X" the letters become "URELM": horn U, eye R, claw E, chest L, tail M, and the
  // rune has no letter. Without a second underscore the rest of the name is taken.
  if (const auto first = name.find('_'); first != std::string::npos) {
    letters = std::string_view(name).substr(first + 1);
    letters = letters.substr(0, letters.find('_'));
  }
  // The order must match the part numbers Horn to Rune, since part - 1 indexes both this array and
  // the letters.
  std::array<engine::Ref<AnimBodyPart>*, 6> slots{&m_horn, &m_eye, &m_claw, &m_chest, &m_tail, &m_rune};
  for (int part = Horn; part <= Rune; ++part) {
    const auto index = static_cast<std::size_t>(part - 1);
    // The length test keeps substr from throwing when the token has fewer than six letters.
    const std::string_view letter = index < letters.size() ? letters.substr(index, 1) : std::string_view();
    engine::GameObject* object = DetectPartByString(letter, part);
    *slots[index] = object ? object->GetComponent<AnimBodyPart>() : nullptr;
  }
}

engine::GameObject* DragonBodyManager::DetectPartByString(std::string_view name, int part) const {
  using Row = std::array<const engine::Ref<engine::GameObject>*, 6>;
  // Each row lists its objects in part-number order, as the lookup at the end indexes them by part
  // - 1.
  const Row uncommon{&UncommonHorn,  &UncommonEye,  &UncommonClaw,
                     &UncommonChest, &UncoomonTail, &UncommonRune};
  const Row rare{&RareHorn, &RareEye, &RareClaw, &RareChest, &RareTail, &RareRune};
  const Row epic{&EpicHorn, &EpicEye, &EpicClaw, &EpicChest, &EpicTail, &EpicRune};
  const Row legendary{&LegendaryHorn,  &LegendaryEye,  &LegendaryClaw,
                      &LegendaryChest, &LegendaryTail, &LegendaryRune};
  const Row mythical{&MythicalHorn,  &MythicalEye,  &MythicalClaw,
                     &MythicalChest, &MythicalTail, &MythicalRune};

  const Row* row = nullptr;
  if (name == "U")
    row = &uncommon;
  else if (name == "R")
    row = &rare;
  else if (name == "E")
    row = &epic;
  else if (name == "L")
    row = &legendary;
  else if (name == "M")
    row = &mythical;
  // The range test also guards the array index below. When the body's object is returned, the slot
  // stays empty unless that object carries an AnimBodyPart.
  if (row == nullptr || part < Horn || part > Rune) return m_body ? m_body->gameObject() : nullptr;
  // May be null when the template leaves this object unset; SetupBodyPart then empties the slot.
  return (*row)[static_cast<std::size_t>(part - 1)]->Get();
}

void DragonBodyManager::EnableDragon(bool isEnable) {
  // Activation first: a piece's first activation switches its renderer off.
  gameObject()->SetActive(isEnable);
  SetRenderersEnabled(isEnable);
}

void DragonBodyManager::SetRenderersEnabled(bool enabled) {
  for (AnimBody* piece : BodyAndWing()) {
    if (piece) SetMeshEnabled(piece->Mesh(), enabled);
  }
  for (AnimBodyPart* part : PartsInSlotOrder()) {
    if (part) SetMeshEnabled(part->Mesh(), enabled);
  }
}

// A part's Awake sets its own layer and order, so values given before its first activation are
// overwritten.
void DragonBodyManager::SetLayer(const std::string& layer) {
  for (AnimBody* piece : BodyAndWing()) {
    if (piece) SetMeshLayer(piece->Mesh(), layer);
  }
  for (AnimBodyPart* part : PartsInSlotOrder()) {
    if (part) SetMeshLayer(part->Mesh(), layer);
  }
}

void DragonBodyManager::SetLayerOrder(int order) {
  // Start fills m_realSymbol; while it is empty the search fails and the tail takes its usual
  // place behind the body.
  const bool tailOverWing = m_realSymbol.find(kTailOverWingBody) != std::string::npos;
  // With order 10 the body gets 10, the wing 16, the eye 15 and the tail 9, or 19 for a "WTWR"
  // body. Rigs whose orders lie closer together than these offsets can interleave on the same
  // layer.
  SetMeshOrder(MeshOf(m_body), order);
  SetMeshOrder(MeshOf(m_wing), order + kWingOffset);
  SetMeshOrder(MeshOf(m_horn), order + kHornOffset);
  SetMeshOrder(MeshOf(m_eye), order + kEyeOffset);
  SetMeshOrder(MeshOf(m_claw), order + kClawOffset);
  SetMeshOrder(MeshOf(m_chest), order + kChestOffset);
  SetMeshOrder(MeshOf(m_tail), order + (tailOverWing ? kTailOverWingOffset : kTailOffset));
  SetMeshOrder(MeshOf(m_rune), order + kRuneOffset);
}

std::string DragonBodyManager::GetCurrentLayer() const {
  return m_body ? m_body->CurrentLayer() : std::string();
}

// The body has no offset, so this returns the same number that SetLayerOrder was given.
int DragonBodyManager::GetCurrentLayerOrder() const {
  return m_body ? m_body->CurrentOrderLayer() : 0;
}

void DragonBodyManager::Idle() {
  FanOut(&AnimBody::Idle, &AnimBodyPart::Idle);
}

void DragonBodyManager::Attack(std::function<void()> onComplete) {
  // The completion follows the body's clip alone.
  if (m_body) m_body->NormalAttack(std::move(onComplete));
  // The wing and parts return to idle by their own clip lengths, so they may still be moving when
  // onComplete runs.
  if (m_wing) m_wing->NormalAttack();
  for (AnimBodyPart* part : PartsInActionOrder()) {
    if (part) part->NormalAttack();
  }
}

void DragonBodyManager::Hit() {
  FanOut(&AnimBody::WasHit, &AnimBodyPart::WasHit);
}
void DragonBodyManager::Buff() {
  FanOut(&AnimBody::Buff, &AnimBodyPart::Buff);
}
void DragonBodyManager::Skill() {
  FanOut(&AnimBody::Skill, &AnimBodyPart::Skill);
}
void DragonBodyManager::Ultimate() {
  FanOut(&AnimBody::Ultimate, &AnimBodyPart::Ultimate);
}

// Takes only actions without arguments, which is why Attack, with its callback, has its own loop.
void DragonBodyManager::FanOut(void (AnimBody::*pieceAction)(), void (AnimBodyPart::*partAction)()) {
  for (AnimBody* piece : BodyAndWing()) {
    if (piece) (piece->*pieceAction)();
  }
  for (AnimBodyPart* part : PartsInActionOrder()) {
    if (part) (part->*partAction)();
  }
}

std::array<AnimBodyPart*, 6> DragonBodyManager::PartsInSlotOrder() const {
  return {m_horn.Get(), m_eye.Get(), m_claw.Get(), m_chest.Get(), m_tail.Get(), m_rune.Get()};
}

std::array<AnimBodyPart*, 6> DragonBodyManager::PartsInActionOrder() const {
  return {m_eye.Get(), m_chest.Get(), m_claw.Get(), m_horn.Get(), m_tail.Get(), m_rune.Get()};
}
