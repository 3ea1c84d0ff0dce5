/*
 * Builds a plain text snapshot of a bench's rigs and writes it into a label each frame. Describe
 * asks the dragon, the creep and the effects in turn for the clip on the shared track, and the
 * helpers above it turn missing rigs, tracks or parts into empty text or a default word. Nothing
 * is cached, so the text follows the rigs as they change.
 */
#include "battle/benches/BenchReadout.h"

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/RigClips.h"
#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/ui/Text.h"

namespace {

// Empty text stands for both a missing skeleton and a track with no entry, so callers need only
// one test.
std::string ClipOn(const rig::SkeletonAnimation* skeleton) {
  const rig::TrackEntry* entry = skeleton ? skeleton->state().GetCurrent(rig_clips::kTrack) : nullptr;
  return entry ? entry->animation : "";
}

// Puts a space before each clip, so the result can follow an effect's name directly.
void AddClip(std::string& clips, const rig::SkeletonAnimation* skeleton) {
  const std::string clip = ClipOn(skeleton);
  if (!clip.empty()) clips += " " + clip;
}

// The parts drawn now; "Common" when the body shows alone.
std::string ShownParts(const DragonBodyManager& dragon) {
  std::string parts;
  // This fixed order is also the order of the names in the text.
  for (const auto* slot :
       {&dragon.m_horn, &dragon.m_eye, &dragon.m_claw, &dragon.m_chest, &dragon.m_tail, &dragon.m_rune}) {
    const AnimBodyPart* part = slot->Get();
    // A part that sits on the body's own object is not a separate part and is not listed.
    if (part == nullptr || part->gameObject() == dragon.m_body->gameObject()) continue;
    const engine::MeshRenderer* mesh = part->Mesh();
    if (mesh == nullptr || !mesh->enabled()) continue;
    // "Dragon Part FRTK_UncommonHorn" reads "UncommonHorn".
    const std::string& name = part->gameObject()->name();
    // A name without an underscore is kept whole: rfind gives npos, and npos + 1 wraps to 0.
    parts += (parts.empty() ? "" : " ") + name.substr(name.rfind('_') + 1);
  }
  return parts.empty() ? "Common" : parts;
}

}  // namespace

std::string BenchReadout::Describe() const {
  std::string text;
  // ShownParts dereferences m_body, so a dragon without one is left out here.
  if (const DragonBodyManager* dragon = m_dragon.Get(); dragon != nullptr && dragon->m_body) {
    text += "Dragon " + ClipOn(dragon->m_body->m_skeletonBody.Get()) + "\nParts " + ShownParts(*dragon);
  }
  if (const CreepBodyManager* creep = m_creep.Get()) text += "\nCreep " + ClipOn(creep->SkeletonBody());
  std::string effects;
  for (const auto& ref : m_effects) {
    const SkillManager* effect = ref.Get();
    if (effect == nullptr) continue;
    std::string clips;
    if (const auto* back = effect->m_animPart1.Get()) AddClip(clips, back->m_skeletonBody.Get());
    if (const auto* front = effect->m_animPart2.Get()) {
      AddClip(clips, front->m_skeletonBody.Get());
      AddClip(clips, front->m_skeletonBody2.Get());
    }
    // An effect with no clip is left out; one named "Fx" with clips "a" and "b" reads "Fx a b".
    if (!clips.empty()) effects += (effects.empty() ? "" : ", ") + effect->gameObject()->name() + clips;
  }
  text += "\nEffects " + (effects.empty() ? std::string("none") : effects);
  return text;
}

void BenchReadout::LateUpdate() {
  if (ui::Text* label = m_label.Get()) {
    label->text = Describe();
  }
}
