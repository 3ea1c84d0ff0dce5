/*
 * Checks the shipped dragons, creeps and hero rigs against the codes that select them. Most tests
 * first complete the loader's downloads, then either inspect the templates directly or build a rig
 * from a code under a fresh id and fetch it back by that id. Attack timing is read from the rig's
 * own clip and measured to the frame, so clip lengths may change within the ranges checked here.
 * The hero test works on its registry alone and downloads nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/assets/CodeWords.h"
#include "frame/assets/CreepSymbol.h"
#include "frame/assets/DragonBodySymbol.h"
#include "frame/assets/LoadCreep.h"
#include "frame/assets/LoadDragon.h"
#include "frame/assets/TemplateLookup.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/assets/RemoteAssets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "scenes/content/CreepTemplates.h"
#include "scenes/content/DragonTemplates.h"
#include "scenes/content/HeroRigs.h"
#include "scenes/content/LookCodes.h"
#include "scenes/content/RemoteContent.h"
#include "scenes/content/SkillTemplates.h"
#include "tests/scenes/content/ShippedContent.h"

namespace {
using content_testing::ShippedContent;
using engine::GameObject;

// Words are split at white space only, so "Dragon Part WTWR_UncommonHorn" counts as 3; the
// underscore does not separate.
int WordCount(const std::string& name) {
  std::istringstream words(name);
  int count = 0;
  for (std::string word; words >> word;) ++count;
  return count;
}

// Order and duplicates are kept, which the uniqueness check on the merged keys relies on.
std::vector<std::string> Keys(const std::vector<assets::AssetReference>& references) {
  std::vector<std::string> keys;
  for (const auto& reference : references) keys.push_back(reference.key);
  return keys;
}

// ---- the bundles and the loader's lists ----

TEST_F(ShippedContent, EveryRegisteredTemplateIsReferencedAndLoadsWithItsRigComponent) {
  LoadManager& loader = LoadedTemplates();
  EXPECT_TRUE(loader.ListFailedReference.empty());

  std::vector<std::string> referenced = Keys(loader.ListAssetReference);
  for (const auto* list : {&loader.ListCreepReference, &loader.ListSkillReference}) {
    for (const std::string& key : Keys(*list)) referenced.push_back(key);
  }
  // The merged keys follow the order of the three lists, so they are sorted before the
  // element-by-element comparison with the registered keys.
  std::sort(referenced.begin(), referenced.end());
  EXPECT_EQ(referenced, assets::RemoteAssets::Current().Keys()) << "no template unreferenced, no key unknown";
  // A set drops repeats, so a key referenced twice, even from two different lists, makes it
  // smaller than the vector.
  EXPECT_EQ(std::set<std::string>(referenced.begin(), referenced.end()).size(), referenced.size());

  // Equal sizes are asserted first: a list that came out empty would let the component loops below
  // pass unseen.
  ASSERT_EQ(loader.ListDragon.size(), content::DragonLooks().size());
  ASSERT_EQ(loader.ListCreep.size(), content::CreepLooks().size());
  ASSERT_EQ(loader.ListSkill.size(), content::SkillLooks().size());
  for (const auto& dragon : loader.ListDragon) EXPECT_NE(dragon->GetComponent<DragonBodyManager>(), nullptr);
  for (const auto& creep : loader.ListCreep) EXPECT_NE(creep->GetComponent<CreepBodyManager>(), nullptr);
  for (const auto& skill : loader.ListSkill) EXPECT_NE(skill->GetComponent<SkillManager>(), nullptr);
}

TEST_F(ShippedContent, ListsTheSceneSetsAreKeptAndOnlyEmptyOnesComeFromTheContent) {
  LoadManager* loader = LoadManager::Instance();
  // The list has to be set before LoadedTemplates runs the loader's first frame, because that
  // frame starts the downloads.
  loader->ListCreepReference = {{std::string(content::kCreepKeyPrefix) + "WaterTankerBoss"}};
  LoadedTemplates();
  // This assertion also guards the access to element 0 on the next line.
  ASSERT_EQ(loader->ListCreep.size(), 1u);
  EXPECT_EQ(loader->ListCreep[0]->name(), "WaterTankerBoss");
  EXPECT_EQ(loader->ListDragon.size(), content::DragonLooks().size());
  EXPECT_EQ(loader->ListSkill.size(), content::SkillLooks().size());
}

// ---- dragons ----

TEST_F(ShippedContent, EveryElementAndClassHasAPlayerAndAnEnemyDragonInEveryVariant) {
  LoadedTemplates();
  LoadDragon* catalogue = LoadDragon::Instance();
  for (const char* variant : {"1", "2", "3"}) {
    for (const std::string& element : content::ElementCodes()) {
      for (const std::string& dragonClass : content::ClassCodes()) {
        // With element WT, class WR and variant 2 this gives "CWTWRDR_CCCCCC_2": rarity letter,
        // element and class in the first token, one letter per part in the second, the variant in
        // the third.
        const std::string bol = "C" + element + dragonClass + "DR_CCCCCC_" + variant;
        const std::string expected =
            asset_codes::ElementWord(element) + "Dragon" + asset_codes::ClassWord(dragonClass) + variant;
        SCOPED_TRACE(bol);
        const std::string player = NextId();
        catalogue->GenDragonBasedOnBolSymbol(bol, 0, player);
        GameObject* built = catalogue->GetDragonBasedOnID(player);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->name(), expected);
        // The body's skeleton object carries the same two codes, "Dragon Body WTWR_Body" for the
        // example above, so a template with the right name but another dragon's body is caught.
        EXPECT_EQ(built->GetComponent<DragonBodyManager>()->Body()->m_skeletonBody->gameObject()->name(),
                  "Dragon Body " + element + dragonClass + "_Body");

        // The enemy gets its own id because player and enemy rigs are fetched through the same
        // GetDragonBasedOnID.
        const std::string enemy = NextId();
        catalogue->GenDragonEnemyBasedOnBolSymbol(bol, 7, enemy);
        const auto& templates = LoadManager::Instance()->ListDragon;
        EXPECT_EQ(template_lookup::LastContaining(templates, expected)->name(), expected)
            << "the enemy look-up by containment lands on the template of that very name";
        ASSERT_NE(catalogue->GetDragonBasedOnID(enemy), nullptr);
      }
    }
  }
}

TEST_F(ShippedContent, DragonTemplatesCarryBodyWingAndThirtyPartsEachWithSkeletonAndRenderer) {
  for (const auto& entry : LoadedTemplates().ListDragon) {
    SCOPED_TRACE(entry->name());
    auto* rig = entry->GetComponent<DragonBodyManager>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->m_body && rig->m_wing);
    std::vector<GameObject*> skeletonObjects{rig->m_body->m_skeletonBody->gameObject(),
                                             rig->m_wing->m_skeletonBody->gameObject()};
    for (char letter : std::string("UREML")) {
      // Counting from Horn to Rune needs the part constants to be consecutive. A part added
      // between them is covered at once, but the total of 32 below then has to change.
      for (int part = DragonBodyManager::Horn; part <= DragonBodyManager::Rune; ++part) {
        GameObject* object = rig->DetectPartByString(std::string(1, letter), part);
        ASSERT_NE(object, nullptr);
        // Getting the body's object back would mean that this letter and part have nothing of
        // their own to show.
        ASSERT_NE(object, rig->m_body->gameObject()) << letter << part << " has its own object";
        auto* piece = object->GetComponent<AnimBodyPart>();
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(piece->m_skeleton);
        EXPECT_EQ(piece->m_skeleton->gameObject(), object);
        skeletonObjects.push_back(object);
      }
    }
    // Five rarity letters times six parts, plus body and wing, make 32. The set counts distinct
    // objects, so two parts sharing one object fail.
    EXPECT_EQ(std::set<GameObject*>(skeletonObjects.begin(), skeletonObjects.end()).size(), 32u);
    for (GameObject* object : skeletonObjects) {
      EXPECT_NE(object->GetComponent<engine::MeshRenderer>(), nullptr) << object->name();
      EXPECT_GE(WordCount(object->name()), 3) << object->name();
    }
    // The stored code is the body's own, so the tail order is right before the first frame.
    EXPECT_EQ(rig->m_realSymbol, rig_clips::SkeletonCode(rig->m_body->m_skeletonBody->gameObject()->name()));
    EXPECT_FALSE(rig->m_realSymbol.empty());
  }
}

TEST_F(ShippedContent, PartLettersChooseTheRarityRowsAndAWaterWarriorPutsItsTailOnTop) {
  LoadedTemplates();
  const std::string id = NextId();
  // The middle token gives one rarity per part in the order horn, eye, claw, chest, tail, rune.
  // Six different letters are used so that two swapped positions would show up in the names below.
  LoadDragon::Instance()->GenDragonBasedOnBolSymbol("MWTWRDR_UREMLC_2", 0, id);
  auto* rig = LoadDragon::Instance()->GetDragonBasedOnID(id)->GetComponent<DragonBodyManager>();
  EXPECT_EQ(rig->m_horn->gameObject()->name(), "Dragon Part WTWR_UncommonHorn");
  EXPECT_EQ(rig->m_eye->gameObject()->name(), "Dragon Part WTWR_RareEye");
  EXPECT_EQ(rig->m_claw->gameObject()->name(), "Dragon Part WTWR_EpicClaw");
  EXPECT_EQ(rig->m_chest->gameObject()->name(), "Dragon Part WTWR_MythicalChest");
  EXPECT_EQ(rig->m_tail->gameObject()->name(), "Dragon Part WTWR_LegendaryTail");
  EXPECT_FALSE(rig->m_rune) << "a Common rune has no part of its own";

  rig->SetLayerOrder(10);
  // For this water warrior the tail goes 9 above the rig's base order: 10 becomes 19.
  EXPECT_EQ(rig->m_tail->Mesh()->sortingOrder(), 19);

  const std::string other = NextId();
  LoadDragon::Instance()->GenDragonBasedOnBolSymbol("MFRWRDR_LLLLLL_2", 0, other);
  auto* fire = LoadDragon::Instance()->GetDragonBasedOnID(other)->GetComponent<DragonBodyManager>();
  fire->SetLayerOrder(10);
  // For a fire dragon of the same class the tail goes 1 below the base, 10 becoming 9, so the
  // raised tail does not come from the class alone.
  EXPECT_EQ(fire->m_tail->Mesh()->sortingOrder(), 9);
}

// ---- clips and timing ----

// The lengths the battle is timed by: attacks 1 to 1.5 s, hits half a second, skills and
// ultimates 1.5 to 3 s, the idle a loop of its own length.
void ExpectRealisticUnitClips(const rig::SkeletonAnimation* skeleton) {
  // Adds the skeleton's object name to each failure, since one loop sends many skeletons through
  // these same checks.
  SCOPED_TRACE(skeleton->gameObject()->name());
  EXPECT_GE(skeleton->Duration("Attack"), 1.0f);
  EXPECT_LE(skeleton->Duration("Attack"), 1.5f);
  // Half a second has an exact float value, so comparing for equality is sound here.
  EXPECT_EQ(skeleton->Duration("Hit"), 0.5f);
  for (const char* clip : {"Buff", "Skill", "Ultimate"}) {
    EXPECT_GE(skeleton->Duration(clip), 1.5f) << clip;
    EXPECT_LE(skeleton->Duration(clip), 3.0f) << clip;
  }
  EXPECT_GT(skeleton->Duration("Idle"), 0.0f);
}

TEST_F(ShippedContent, UnitClipsHaveBattleLengths) {
  LoadManager& loader = LoadedTemplates();
  for (const auto& entry : loader.ListDragon) {
    auto* rig = entry->GetComponent<DragonBodyManager>();
    ExpectRealisticUnitClips(rig->m_body->m_skeletonBody.Get());
    ExpectRealisticUnitClips(rig->m_wing->m_skeletonBody.Get());
    // The mythical tail carries a full set of unit clips of its own and is held to the same
    // lengths as body and wing.
    ExpectRealisticUnitClips(rig->MythicalTail->GetComponent<rig::SkeletonAnimation>());
  }
  for (const auto& entry : loader.ListCreep) {
    ExpectRealisticUnitClips(entry->GetComponent<CreepBodyManager>()->SkeletonBody());
  }
}

TEST_F(ShippedContent, ADragonRigIdlesAndItsAttackCompletesAfterItsClip) {
  LoadedTemplates();
  for (const std::string& dragonClass : content::ClassCodes()) {
    SCOPED_TRACE(dragonClass);
    const std::string id = NextId();
    // The inner std::string makes the first plus a string concatenation; two bare literals could
    // not be added. Class WR gives "ETDWRDR_EEEEEE_3".
    LoadDragon::Instance()->GenDragonBasedOnBolSymbol("E" + std::string("TD") + dragonClass + "DR_EEEEEE_3",
                                                      0, id);
    auto* rig = LoadDragon::Instance()->GetDragonBasedOnID(id)->GetComponent<DragonBodyManager>();
    // The idle is looked for only after the rig has been enabled and has run a frame.
    rig->EnableDragon(true);
    Step();
    rig::SkeletonAnimation* body = rig->Body()->m_skeletonBody.Get();
    EXPECT_EQ(TrackClip(body), "Idle");
    EXPECT_TRUE(TrackLoops(body));
    // The horn stands for the parts here: it must play the same clip as the body, or it would come
    // apart from it on screen.
    EXPECT_EQ(TrackClip(rig->m_horn->m_skeleton.Get()), "Idle");

    int completions = 0;
    // The callback refers to a counter local to this iteration, so the attack has to finish before
    // the iteration ends.
    rig->Attack([&completions] { ++completions; });
    EXPECT_EQ(TrackClip(body), "Attack");
    // One frame before the clip's end nothing may have completed, and the next frame must complete
    // it exactly once. For a 1.0 s attack that is the difference between 1.0 s less a frame and
    // 1.0 s.
    RunFor(body->Duration("Attack") - kFrame);
    EXPECT_EQ(completions, 0);
    RunFor(kFrame);
    EXPECT_EQ(completions, 1);
    // Body and horn must both return to the idle by the frame that completes the attack, without
    // another call.
    EXPECT_EQ(TrackClip(body), "Idle");
    EXPECT_EQ(TrackClip(rig->m_horn->m_skeleton.Get()), "Idle");
  }
}

TEST_F(ShippedContent, CreepAndBossRigsIdleAndTheirAttacksCompleteAfterTheirClips) {
  LoadedTemplates();
  for (const content::CreepLook& look : content::CreepLooks()) {
    SCOPED_TRACE(look.Symbol());
    const std::string id = NextId();
    LoadCreep::Instance()->GenCreepBasedOnBolSymbol(look.Symbol(), 9, id);
    GameObject* built = LoadCreep::Instance()->GetCreepBasedOnBoSymbol(id);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), look.TemplateName());
    auto* rig = built->GetComponent<CreepBodyManager>();
    EXPECT_EQ(rig->RealSymbol(), look.elementCode + look.classCode);
    // Creeps are looked up by the first match and dragons by the last, so the order of the creep
    // list decides if one name contains another.
    EXPECT_EQ(
        template_lookup::FirstContaining(LoadManager::Instance()->ListCreep, look.TemplateName())->name(),
        look.TemplateName())
        << "the creep look-up by containment lands on the template of that very name";
    // The name checks above run for every look; only WT looks of class MG go on to the slower
    // timing checks.
    if (look.classCode != "MG" || look.elementCode != "WT") continue;  // timing: one creep and one boss
    rig->EnableCreep(true);
    Step();
    EXPECT_EQ(TrackClip(rig->SkeletonBody()), "Idle");
    EXPECT_TRUE(TrackLoops(rig->SkeletonBody()));
    bool done = false;
    rig->NormalAttack([&done] { done = true; });
    RunFor(rig->SkeletonBody()->Duration("Attack") - kFrame);
    EXPECT_FALSE(done);
    RunFor(kFrame);
    EXPECT_TRUE(done);
    EXPECT_EQ(TrackClip(rig->SkeletonBody()), "Idle");
  }
}

// ---- heroes ----

TEST_F(ShippedContent, HeroRigsComeOncePerRaceUnderTheRegistryAndHidden) {
  SkeletonForUIManager* registry = SkeletonForUIManager::Instance();
  content::AddHeroRigs(*registry);
  // The second call must add nothing: the registry still holds 4 rigs afterwards, not 8.
  content::AddHeroRigs(*registry);
  ASSERT_EQ(registry->m_listCharacter.size(), 4u);
  std::set<HeroRace> races;
  std::set<std::string> avatars;
  for (const auto& hero : registry->m_listCharacter) {
    races.insert(hero->Race());
    avatars.insert(hero->Avatar().name);
    avatars.insert(hero->AccountAvatar().name);
    EXPECT_EQ(hero->gameObject()->parent(), registry->gameObject());
    // The rig is hidden through its mesh, while its object stays in place under the registry.
    EXPECT_FALSE(hero->m_mesh->enabled());
    EXPECT_EQ(hero->m_skeletonAnim->Duration("Attack"), content::kHeroAttackSeconds);
  }
  EXPECT_EQ(races.size(), 4u);
  // Four heroes with two pictures each give 8 names, so any picture shared between or within
  // heroes lowers the count.
  EXPECT_EQ(avatars.size(), 8u);
}

}  // namespace
