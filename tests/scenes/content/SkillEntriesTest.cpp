// Every skill the dev server's player owns has an authored entry of its name, so the skill
// screens can show its name, description and icon; and the home scene authors them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "backend/records/SkillServer.h"
#include "backend/state/DragonManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/json/Serializer.h"
#include "scenes/Scenes.h"
#include "scenes/content/SkillEntries.h"
#include "tests/backend/records/RecordFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(SkillEntries, EverySkillTheServerSendsHasAnEntryOfItsName) {
  const auto skills =
      json::Deserialize<std::vector<SkillServer>>(records_test::FixtureText("get_user_skills"));
  ASSERT_TRUE(skills && !skills->empty());
  DragonSkillAssetReference asset{content::SkillEntries()};
  for (const SkillServer& skill : *skills) {
    const DragonSkillInfo* entry = asset.GetSkillByType(skill.Name);
    ASSERT_NE(entry, nullptr) << skill.Name;
    EXPECT_FALSE(entry->SKillIcon.empty()) << skill.Name;
    EXPECT_FALSE(entry->Description.empty()) << skill.Name;
  }
}

class HomeSceneSkills : public testing_support::EngineTest {};

TEST_F(HomeSceneSkills, TheHomeSceneAuthorsTheEntriesOnce) {
  scenes::RegisterAll(engine());
  engine::SceneManager::LoadScene(scenes::kGame);
  Step();
  EXPECT_EQ(DragonManager::Instance()->DragonSkillAssetReference().list.size(),
            content::SkillEntries().size());
  engine::SceneManager::LoadScene(scenes::kGame);
  Step();
  EXPECT_EQ(DragonManager::Instance()->DragonSkillAssetReference().list.size(),
            content::SkillEntries().size())
      << "a reload keeps them, once";
}

}  // namespace
