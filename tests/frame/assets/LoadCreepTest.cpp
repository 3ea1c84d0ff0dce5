/*
 * Checks how LoadCreep builds one hidden rig per unit id from the downloaded templates, and how it
 * finds avatar sprites. A creep code is turned into a name, the name is searched for in
 * LoadManager's ListCreep, and the copy is registered with SkeletonForUIManager, whose object
 * becomes its parent. Templates must therefore be added through Downloaded before a rig is
 * generated. The tests read a copy's tag to see which template it came from.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/assets/LoadCreep.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/frame/assets/CatalogueTemplates.h"
#include "tests/support/EngineTest.h"

namespace {
using catalogue_testing::CreepTemplate;
using catalogue_testing::SpriteNamed;
using engine::GameObject;

class CreepCatalogue : public testing_support::EngineTest {
 protected:
  void Downloaded(const std::vector<std::string>& names) {
    // The name doubles as the tag because the copy is renamed after its code, while the tag stays
    // that of the template.
    for (const std::string& name : names)
      LoadManager::Instance()->ListCreep.emplace_back(CreepTemplate(name, name));
  }
  LoadCreep& catalogue() { return *LoadCreep::Instance(); }
  SkeletonForUIManager& registry() { return *SkeletonForUIManager::Instance(); }
  std::string CopiedFrom(const std::string& id) {
    GameObject* rig = catalogue().GetCreepBasedOnBoSymbol(id);
    // An unknown id gives an empty tag here, so a lookup that fails shows up as a plain mismatch.
    return rig != nullptr ? rig->tag() : "";
  }
};

TEST_F(CreepCatalogue, CreepTakesTheFirstTemplateContainingTheNameIgnoringCase) {
  Downloaded({"WaterCreepMage", "firecreeptanker_a", "FireCreepTanker_B", "FireTankerBoss"});
  // "FRTKCR01" means FireCreepTanker. The first name containing it, ignoring case, is
  // "firecreeptanker_a", and index 3 plays no part because a match was found.
  catalogue().GenCreepBasedOnBolSymbol("FRTKCR01", 3, "m1");

  ASSERT_EQ(CopiedFrom("m1"), "firecreeptanker_a");
  auto* rig = catalogue().GetCreepBasedOnBoSymbol("m1")->GetComponent<CreepBodyManager>();
  EXPECT_EQ(rig->gameObject()->name(), "FireCreepTanker");
  EXPECT_EQ(rig->BolSymbol(), "FRTKCR01");
  EXPECT_EQ(rig->ID(), "m1");
  EXPECT_EQ(rig->gameObject()->parent(), registry().gameObject());
  // Activated once for its creation set-up, then hidden again.
  EXPECT_FALSE(rig->gameObject()->activeSelf());
  ASSERT_NE(rig->Mesh(), nullptr) << "the creation set-up took the renderer";
  // The rig is hidden in two ways, by the inactive object and by the disabled renderer, so showing
  // it takes both.
  EXPECT_FALSE(rig->Mesh()->enabled());
  ASSERT_EQ(registry().m_listCreep.size(), 1u);
  EXPECT_EQ(registry().m_listCreep[0].Get(), rig);
  EXPECT_EQ(catalogue().ListCreepsLoaded().size(), 1u);
}

TEST_F(CreepCatalogue, BossTakesTheBossTemplate) {
  Downloaded({"FireCreepTanker", "FireTankerBoss01", "FireTankerBoss02"});
  // The search uses the boss template name, FireTankerBoss, so the creep template at index 0 is
  // passed over and the first of the two bosses is taken.
  catalogue().GenCreepBasedOnBolSymbol("FRTKBS01", 0, "boss");
  EXPECT_EQ(CopiedFrom("boss"), "FireTankerBoss01");
  EXPECT_EQ(catalogue().GetCreepBasedOnBoSymbol("boss")->name(), "FireTankerBoss");
}

TEST_F(CreepCatalogue, WithoutAMatchFallsBackByPosition) {
  // "WDMGCR" means WoodCreepMage, which none of the templates contain. Indexes 0, 2 and 3 then
  // pick by position, while 4 and 9 go back to the first template, even though a fifth one exists.
  const std::vector<std::pair<int, std::string>> cases = {{0, "A"}, {2, "C"}, {3, "D"}, {4, "A"}, {9, "A"}};
  Downloaded({"A", "B", "C", "D", "E"});
  int id = 0;
  for (const auto& [index, expected] : cases) {
    // Each case needs a fresh id, because a repeated id would keep the rig of the case before.
    const std::string unit = "m" + std::to_string(id++);
    catalogue().GenCreepBasedOnBolSymbol("WDMGCR", index, unit);
    EXPECT_EQ(CopiedFrom(unit), expected) << "index " << index;
  }
}

TEST_F(CreepCatalogue, OneRigPerIdAndTheFirstKeepsItsLook) {
  Downloaded({"FireCreepTanker", "WaterCreepMage"});
  catalogue().GenCreepBasedOnBolSymbol("FRTKCR", 0, "m1");
  // The second code would match the other template, but the id is taken, so neither the look nor
  // the number of rigs may change.
  catalogue().GenCreepBasedOnBolSymbol("WTMGCR", 1, "m1");
  Step();
  EXPECT_EQ(CopiedFrom("m1"), "FireCreepTanker");
  EXPECT_EQ(catalogue().Creeps.size(), 1u);
  EXPECT_EQ(registry().m_listCreep.size(), 1u);
  EXPECT_EQ(registry().gameObject()->childCount(), 1);
  EXPECT_EQ(catalogue().GetCreepBasedOnBoSymbol("FRTKCR"), nullptr) << "looked up by id, not by code";
}

TEST_F(CreepCatalogue, NoTemplatesBuildsNothing) {
  // With an empty list there is no first template to fall back on, so the call logs the code and
  // registers nothing.
  catalogue().GenCreepBasedOnBolSymbol("FRTKCR", 0, "m1");
  EXPECT_TRUE(catalogue().Creeps.empty());
  EXPECT_TRUE(LogContains("No creep template for FRTKCR"));
}

TEST_F(CreepCatalogue, AvatarTakesTheExactNameBeforeAContainingOne) {
  // The first sprite contains FireCreepTanker, yet the second, equal apart from case, must win
  // although it comes later.
  catalogue().AvatarCreep = {SpriteNamed("BigFireCreepTanker"), SpriteNamed("FIRECREEPTANKER"),
                             SpriteNamed("avatar_FireBossTanker")};
  EXPECT_EQ(catalogue().GetCreepAvatarBasedOnBoSymbol("FRTKCR01").name, "FIRECREEPTANKER");
  // Bosses are searched for by avatar name, FireBossTanker, which is not the word order of their
  // template name.
  EXPECT_EQ(catalogue().GetCreepAvatarBasedOnBoSymbol("FRTKBS01").name, "avatar_FireBossTanker");
  // A failed search returns an empty sprite by value, so callers test empty() and not a null
  // pointer.
  EXPECT_TRUE(catalogue().GetCreepAvatarBasedOnBoSymbol("WTMGCR").empty());
  EXPECT_EQ(catalogue().GetCreepAvatarByName("bossTANKER").name, "avatar_FireBossTanker");
  catalogue().AvatarCreep.clear();
  EXPECT_TRUE(catalogue().GetCreepAvatarBasedOnBoSymbol("FRTKCR01").empty());
  EXPECT_TRUE(catalogue().GetRandomCreepAvatar().empty()) << "an empty list has nothing to draw";
}

TEST_F(CreepCatalogue, RandomAvatarIsOneOfTheList) {
  catalogue().AvatarCreep = {SpriteNamed("a"), SpriteNamed("b")};
  // The draw is random, so twenty draws are checked for membership in the list and not for a
  // particular sequence.
  for (int i = 0; i < 20; ++i) {
    const std::string name = catalogue().GetRandomCreepAvatar().name;
    EXPECT_TRUE(name == "a" || name == "b") << name;
  }
}

}  // namespace
