/*
 * Checks the game-data holder as a live component: its state right after creation, its sprite
 * lookups, its day comparison and its survival across scene loads. Most tests use the holder that
 * the fixture attaches to a fresh object, while the scene test goes through the static Instance().
 * The day comparison shares one PlayerPrefs entry, "OfflineTime", with the tests, which write it
 * directly to stand in for an earlier or later visit.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "backend/state/GameDataManager.h"
#include "platform/engine/Culture.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

class Holder : public EngineTest {
 protected:
  // Base classes are constructed before members, so the EngineTest part is in place when this
  // initializer creates the object.
  GameDataManager* holder = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
};

TEST_F(Holder, StartsEmptyWithTheRecordsThatMustExist) {
  EXPECT_EQ(holder->draw, 0);
  EXPECT_FALSE(holder->isInPvp);
  EXPECT_EQ(holder->id, "");
  EXPECT_TRUE(holder->mails.empty());
  EXPECT_TRUE(holder->ReferralListID.empty());
  // The records have different types, so their addresses are cast to const void* to go through one
  // loop.
  for (const void* record : {static_cast<const void*>(holder->arenaInfo.get()), static_cast<const void*>(holder->MapInfo.get()),
                             static_cast<const void*>(holder->StageInfo.get()), static_cast<const void*>(holder->Battle.get()),
                             static_cast<const void*>(holder->StagePvPInfo.get()), static_cast<const void*>(holder->pvpOpponent.get())}) {
    EXPECT_NE(record, nullptr);
  }
  // Were both fields to point at one record, a write through either would show up in the other.
  EXPECT_NE(holder->StagePvPInfo, holder->pvpOpponent) << "two records, not one";
  EXPECT_EQ(holder->currentSelectedChapterData, nullptr) << "none until the first chapter fetch";
}

TEST_F(Holder, SpriteLookupsTakeTheFirstExactMatch) {
  auto sprite = [](const char* name) { return engine::Sprite{name, {64, 64}}; };
  // "Horn" is listed twice with different sprites, so the result shows which entry wins: horn_a,
  // the earlier one.
  holder->SetSpriteTables({{"Horn", sprite("horn_a")}, {"Horn", sprite("horn_b")}, {"eye", sprite("eye_a")}},
                          {{QV::Inventory::InventoryType::gold, sprite("gold_chest")}});
  EXPECT_EQ(holder->GetDragonBodyPartSprite("Horn")->name, "horn_a");
  EXPECT_FALSE(holder->GetDragonBodyPartSprite("Eye").has_value()) << "names match case-sensitively";
  EXPECT_FALSE(holder->GetDragonBodyPartSprite("").has_value());
  EXPECT_EQ(holder->GetInventorySprite(QV::Inventory::InventoryType::gold)->name, "gold_chest");
  EXPECT_FALSE(holder->GetInventorySprite(QV::Inventory::InventoryType::vyre).has_value());
}

TEST_F(Holder, IsNextDayComparesTheStoredCalendarDateWithToday) {
  EXPECT_TRUE(holder->IsNextDay()) << "nothing stored";
  holder->SaveTime();
  EXPECT_FALSE(holder->IsNextDay());
  using namespace std::chrono;
  // A stored date in the future counts as another day just like one in the past. The shift of 400
  // days also lands in a different year, so the year has to be part of the comparison.
  for (const auto shift : {hours(-24), hours(24), hours(24 * 400)}) {
    const auto when = engine::LocalDateTime::FromTimePoint(system_clock::now() + shift);
    engine::PlayerPrefs::SetString("OfflineTime", engine::Culture::ToStoredText(when));
    EXPECT_TRUE(holder->IsNextDay());
  }
  engine::PlayerPrefs::SetString("OfflineTime", "not a time");
  EXPECT_TRUE(holder->IsNextDay()) << "an unreadable text counts as another day";
}

TEST_F(Holder, ASecondLoadOfTheHomeSceneKeepsTheFirstHolderAndItsValues) {
  engine().RegisterScene("Game", [](engine::Scene&) { GameObject::Create("GameDataManager")->AddComponent<GameDataManager>(); });
  engine().LoadScene("Game");
  Step();
  GameDataManager* first = GameDataManager::Instance();
  // The value marks this particular holder, so one that was replaced or reset by the second load
  // would be noticed.
  first->vyre = 42;
  engine().LoadScene("Game");
  Step();
  EXPECT_EQ(GameDataManager::Instance(), first);
  EXPECT_EQ(GameDataManager::Instance()->vyre, 42);
  EXPECT_EQ(engine().FindObjectsOfType<GameDataManager>().size(), 1u);
}

}  // namespace
