/*
 * Fills the loader's template list by hand, asks the catalogue to build rigs from symbols, and
 * reads the result back by id, from the rig's tag and from the two registry lists. Player rigs
 * demand a template of exactly the derived name, while enemy rigs settle for a containing name and
 * then for a position in the list. The remaining tests cover icon, avatar, aura and word lookups,
 * which answer with something empty when nothing fits. Catalogue, registry and loader are
 * singletons, so the tests count on starting with their lists empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/assets/LoadDragon.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/frame/assets/CatalogueTemplates.h"
#include "tests/support/EngineTest.h"

namespace {
using catalogue_testing::DragonTemplate;
using catalogue_testing::SpriteNamed;
using engine::GameObject;

class DragonCatalogue : public testing_support::EngineTest {
 protected:
  // The downloaded templates, in completion order, each tagged with its name.
  void Downloaded(const std::vector<std::string>& names) {
    // The tag is what identifies the source afterwards: a rig is renamed after its symbol, so its
    // name can differ from that of the template it was copied from.
    for (const std::string& name : names)
      LoadManager::Instance()->ListDragon.emplace_back(DragonTemplate(name, name));
  }
  LoadDragon& catalogue() { return *LoadDragon::Instance(); }
  SkeletonForUIManager& registry() { return *SkeletonForUIManager::Instance(); }
  // The tag of the template the rig of `id` was copied from; "" when there is no rig.
  std::string CopiedFrom(const std::string& id) {
    // Turning a missing rig into "" lets a test compare tags directly and fail with a readable
    // difference instead of dereferencing null.
    GameObject* rig = catalogue().GetDragonBasedOnID(id);
    return rig != nullptr ? rig->tag() : "";
  }
};

TEST_F(DragonCatalogue, PlayerRigComesFromTheTemplateNamedExactly) {
  Downloaded({"FireDragonTanker01", "FireDragonTanker10", "FireDragonTanker1", "firedragontanker1"});
  // Index 2 is the exact name among near misses: 01, 10 and a lower-case twin. It gets a position
  // and scale unlike the defaults, so the checks below can tell that the copy keeps them after
  // being put under the registry's object.
  GameObject* chosen = LoadManager::Instance()->ListDragon[2].Get();
  chosen->transform().SetLocalPosition({1, 2, 0});
  chosen->transform().SetLocalScale({0.5f, 0.5f, 1});
  // The symbol yields FireDragonTanker1: element, the word Dragon, class, then the number after
  // the last underscore.
  catalogue().GenDragonBasedOnBolSymbol("CFRTKDR_CCCCCC_1", 0, "d1");

  ASSERT_EQ(CopiedFrom("d1"), "FireDragonTanker1");
  GameObject* rigObject = catalogue().GetDragonBasedOnID("d1");
  auto* rig = rigObject->GetComponent<DragonBodyManager>();
  EXPECT_EQ(rigObject->name(), "FireDragonTanker1");
  EXPECT_EQ(rig->Name(), "FireDragonTanker1");
  EXPECT_EQ(rig->BolSymbol(), "CFRTKDR_CCCCCC_1");
  EXPECT_EQ(rig->ID(), "d1");
  EXPECT_EQ(rigObject->parent(), registry().gameObject());
  EXPECT_FALSE(rigObject->activeSelf()) << "hidden until a screen shows it";
  EXPECT_EQ(rigObject->transform().localPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(rigObject->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 1}));
  ASSERT_EQ(registry().m_listDragon.size(), 1u);
  // The registry must refer to the component on the rig itself, so the pointers are compared, not
  // the ids.
  EXPECT_EQ(registry().m_listDragon[0].Get(), rig);
  EXPECT_TRUE(registry().m_listDragonEnemies.empty());
  ASSERT_EQ(catalogue().ListDragonsLoaded().size(), 1u);
}

TEST_F(DragonCatalogue, PlayerRigWithoutAnExactTemplateIsNotBuilt) {
  // FireDragonTanker10 contains the wanted FireDragonTanker1, which would be enough for an enemy;
  // a player rig must refuse it.
  Downloaded({"FireDragonTanker01", "FireDragonTanker10"});
  catalogue().GenDragonBasedOnBolSymbol("CFRTKDR_CCCCCC_1", 0, "d1");
  EXPECT_EQ(catalogue().GetDragonBasedOnID("d1"), nullptr);
  EXPECT_TRUE(catalogue().Dragons.empty());
  EXPECT_EQ(registry().gameObject()->childCount(), 0);
  EXPECT_TRUE(LogContains("No dragon template named FireDragonTanker1"));
}

TEST_F(DragonCatalogue, EnemyRigTakesTheLastTemplateContainingTheNameIgnoringCase) {
  // The first two names both contain FireDragonTanker1 when case is ignored, and the later one
  // wins. The mage at the end shows that the last match is taken, not the last entry.
  Downloaded({"firedragontanker1", "FireDragonTanker10", "WaterDragonMage1"});
  catalogue().GenDragonEnemyBasedOnBolSymbol("EFRTKDR_CCCCCC_1", 2, "e1");
  EXPECT_EQ(CopiedFrom("e1"), "FireDragonTanker10");
  ASSERT_EQ(registry().m_listDragonEnemies.size(), 1u);
  EXPECT_EQ(registry().m_listDragonEnemies[0]->ID(), "e1");
  // The object is named after the symbol, although its tag says it was copied from
  // FireDragonTanker10.
  EXPECT_EQ(registry().m_listDragonEnemies[0]->gameObject()->name(), "FireDragonTanker1");
  EXPECT_TRUE(registry().m_listDragon.empty());
}

// The symbol asks for WaterDragonMage2, which none of these templates contains, so the index
// decides. Positions 0 to 3 pick their own entry; 4, -1 and a position past the end of the list
// all go to the first entry, as with index 3 in a list of two.
TEST_F(DragonCatalogue, EnemyWithoutAMatchFallsBackByPosition) {
  struct Case {
    int index;
    std::vector<std::string> templates;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, {"A", "B", "C", "D", "E"}, "A"},  {1, {"A", "B", "C", "D", "E"}, "B"},
      {3, {"A", "B", "C", "D", "E"}, "D"},  {4, {"A", "B", "C", "D", "E"}, "A"},
      {-1, {"A", "B", "C", "D", "E"}, "A"}, {3, {"A", "B"}, "A"},  // a list too short for the position
  };
  int id = 0;
  for (const Case& c : cases) {
    // Each case needs its own template list, and also a fresh id, because an id that already has a
    // rig would not be built again.
    LoadManager::Instance()->ListDragon.clear();
    Downloaded(c.templates);
    const std::string unit = "e" + std::to_string(id++);
    catalogue().GenDragonEnemyBasedOnBolSymbol("CWTMGDR_CCCCCC_2", c.index, unit);
    EXPECT_EQ(CopiedFrom(unit), c.expected) << "index " << c.index;
  }
}

TEST_F(DragonCatalogue, EnemyWithNoTemplatesAtAllBuildsNothing) {
  // With an empty list even the fallback to the first entry has nothing to copy, so the call must
  // end in a log line.
  catalogue().GenDragonEnemyBasedOnBolSymbol("CWTMGDR_CCCCCC_2", 0, "e1");
  EXPECT_TRUE(catalogue().Dragons.empty());
  EXPECT_TRUE(LogContains("No dragon template for CWTMGDR_CCCCCC_2"));
}

TEST_F(DragonCatalogue, OneRigPerIdAndTheFirstKeepsItsLook) {
  Downloaded({"FireDragonTanker1", "WaterDragonMage2"});
  catalogue().GenDragonBasedOnBolSymbol("CFRTKDR_CCCCCC_1", 0, "d1");
  // Both later calls name a template that is available, so only the repeated id can be what stops
  // them.
  catalogue().GenDragonBasedOnBolSymbol("CWTMGDR_CCCCCC_2", 1, "d1");
  // Player and enemy rigs share one id space.
  catalogue().GenDragonEnemyBasedOnBolSymbol("CWTMGDR_CCCCCC_2", 0, "d1");
  Step();  // a destroyed copy would be gone by now

  EXPECT_EQ(CopiedFrom("d1"), "FireDragonTanker1");
  EXPECT_EQ(catalogue().GetDragonBasedOnID("d1")->GetComponent<DragonBodyManager>()->BolSymbol(),
            "CFRTKDR_CCCCCC_1");
  EXPECT_EQ(catalogue().Dragons.size(), 1u);
  EXPECT_EQ(registry().m_listDragon.size(), 1u);
  EXPECT_TRUE(registry().m_listDragonEnemies.empty());
  // Counts the objects under the registry, which would reveal a second copy left there without
  // being listed.
  EXPECT_EQ(registry().gameObject()->childCount(), 1);
}

TEST_F(DragonCatalogue, RigsOfSeveralIdsAreFoundByIdInBuildOrder) {
  Downloaded({"FireDragonTanker1", "WaterDragonMage2"});
  catalogue().GenDragonBasedOnBolSymbol("CFRTKDR_CCCCCC_1", 0, "d1");
  catalogue().GenDragonBasedOnBolSymbol("CWTMGDR_CCCCCC_2", 1, "d2");
  EXPECT_EQ(CopiedFrom("d1"), "FireDragonTanker1");
  EXPECT_EQ(CopiedFrom("d2"), "WaterDragonMage2");
  EXPECT_EQ(catalogue().GetDragonBasedOnID("D1"), nullptr) << "ids are compared exactly";
  EXPECT_EQ(catalogue().GetDragonBasedOnID(""), nullptr);
  ASSERT_EQ(catalogue().Dragons.size(), 2u);
  EXPECT_EQ(catalogue().Dragons[1]->ID(), "d2");
}

TEST_F(DragonCatalogue, AvatarTakesTheExactNameBeforeAContainingOne) {
  // Ignoring case, UncommonFireDragonTanker contains CommonFireDragonTanker and stands first in
  // the list. A search by containment alone would return it for the common symbol, so the whole
  // list has to be tried for an equal name first.
  catalogue().AvatarDragon = {SpriteNamed("UncommonFireDragonTanker"), SpriteNamed("commonfiredragontanker"),
                              SpriteNamed("avatar_EpicWaterDragonMage_big")};
  EXPECT_EQ(catalogue().GetAvatarDragonBasedOnBoSymbol("CFRTKDR_CCCCCC_1").name, "commonfiredragontanker");
  EXPECT_EQ(catalogue().GetAvatarDragonBasedOnBoSymbol("UFRTKDR_CCCCCC_1").name, "UncommonFireDragonTanker");
  EXPECT_EQ(catalogue().GetAvatarDragonBasedOnBoSymbol("EWTMGDR_CCCCCC_1").name,
            "avatar_EpicWaterDragonMage_big");
  // No sprite here carries the name of this symbol, so the answer is an empty sprite, as it is for
  // an empty list.
  EXPECT_TRUE(catalogue().GetAvatarDragonBasedOnBoSymbol("LWDRGDR_CCCCCC_1").empty());
  catalogue().AvatarDragon.clear();
  EXPECT_TRUE(catalogue().GetAvatarDragonBasedOnBoSymbol("CFRTKDR_CCCCCC_1").empty());
}

TEST_F(DragonCatalogue, ElementAndPartIconsByName) {
  // Element icons need the whole name, apart from case, whereas part icons are found although
  // their sprite names carry more than the element.
  catalogue().ElementDragon = {SpriteNamed("FIRE"), SpriteNamed("Water")};
  catalogue().DragonPartElement = {SpriteNamed("icon_fire"), SpriteNamed("icon_water")};
  EXPECT_EQ(catalogue().FindDragonElementIcon("fire").name, "FIRE");
  EXPECT_EQ(catalogue().FindDragonElementIcon("Water").name, "Water");
  EXPECT_TRUE(catalogue().FindDragonElementIcon("Wat").empty()) << "names are equal, not contained";
  EXPECT_EQ(catalogue().FindDragonPartElementIcon("WATER").name, "icon_water");
  EXPECT_TRUE(catalogue().FindDragonPartElementIcon("Earth").empty());
}

TEST_F(DragonCatalogue, PartClassIconByClassNameCaseIgnored) {
  catalogue().DragonPartClass = {SpriteNamed("tanker"), SpriteNamed("sp"), SpriteNamed("warrior"),
                                 SpriteNamed("ranger"), SpriteNamed("mage")};
  EXPECT_EQ(catalogue().FindDragonPartClassIcon("Tanker").name, "tanker");
  EXPECT_EQ(catalogue().FindDragonPartClassIcon("sp").name, "sp");
  EXPECT_EQ(catalogue().FindDragonPartClassIcon("MAGE").name, "mage");
  // Texts naming no class answer none instead of raising.
  for (const std::string text : {"Support", "", "4", " Mage"}) {
    EXPECT_TRUE(catalogue().FindDragonPartClassIcon(text).empty()) << text;
  }
  catalogue().DragonPartClass.resize(2);
  EXPECT_TRUE(catalogue().FindDragonPartClassIcon("Mage").empty()) << "a list without that entry";
}

TEST_F(DragonCatalogue, AuraByElementInTheAuthoredOrder) {
  // The list order matters: Fire, Earth, Water, Wood, Thunder. Whoever fills the aura list must
  // keep it.
  std::vector<std::string> names = {"FireAura", "EarthAura", "WaterAura", "WoodAura", "ThunderAura"};
  for (const std::string& name : names) catalogue().AuraDragon.emplace_back(GameObject::CreateTemplate(name));
  EXPECT_EQ(catalogue().GetAuraByDragonType(Element::Fire)->name(), "FireAura");
  EXPECT_EQ(catalogue().GetAuraByDragonType(Element::Earth)->name(), "EarthAura");
  EXPECT_EQ(catalogue().GetAuraByDragonType(Element::Water)->name(), "WaterAura");
  EXPECT_EQ(catalogue().GetAuraByDragonType(Element::Wood)->name(), "WoodAura");
  EXPECT_EQ(catalogue().GetAuraByDragonType(Element::Thunder)->name(), "ThunderAura");
  // A value outside the five elements gives null rather than an entry from the list.
  EXPECT_EQ(catalogue().GetAuraByDragonType(static_cast<Element>(7)), nullptr);
  catalogue().AuraDragon.resize(3);
  EXPECT_EQ(catalogue().GetAuraByDragonType(Element::Thunder), nullptr) << "fewer than five entries";
}

TEST_F(DragonCatalogue, WordTablesByCode) {
  EXPECT_EQ(catalogue().FindDragonTypeWithString("WD"), "Wood");
  EXPECT_EQ(catalogue().FindDragonClassWithString("RG"), "Ranger");
  EXPECT_EQ(catalogue().GetDragonRareBasedOnBoSymbol("L"), "Legendary");
  // Codes are matched with their case, unlike most names in these tests; an unknown code gives an
  // empty word.
  EXPECT_EQ(catalogue().FindDragonTypeWithString("wd"), "");
}

TEST_F(DragonCatalogue, TheLoadersUnloadEventDestroysEveryRig) {
  Downloaded({"FireDragonTanker1"});
  catalogue().GenDragonBasedOnBolSymbol("CFRTKDR_CCCCCC_1", 0, "d1");
  Step();  // the catalogue subscribes on its first frame
  LoadManager::Instance()->onUnloadDragonComplete.Invoke();
  // Gives the destruction a frame to finish before the rig is looked up.
  Step();
  EXPECT_EQ(catalogue().GetDragonBasedOnID("d1"), nullptr);
  // The size of the list is therefore no count of living rigs, and a lookup by id has to pass over
  // entries whose rig is gone.
  EXPECT_EQ(catalogue().Dragons.size(), 1u) << "the list keeps its entries";
}

}  // namespace
