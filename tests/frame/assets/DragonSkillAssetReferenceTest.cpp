/*
 * Checks that GetSkillByType, despite its name, looks an entry up by its exact skill name,
 * returning the first match or null.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "frame/assets/DragonSkillAssetReference.h"

namespace {

// Builds an entry whose icon name serves as a label, so a test can see which of several entries
// was returned.
DragonSkillInfo Entry(SkillType kind, std::string name, std::string icon) {
  DragonSkillInfo entry;
  entry.skillType = kind;
  entry.SkillName = std::move(name);
  entry.SKillIcon.name = std::move(icon);
  return entry;
}

TEST(DragonSkillAssetReference, GetSkillByTypeTakesTheFirstEntryNamedExactly) {
  DragonSkillAssetReference asset;
  // The first two entries share a name and differ in type and icon, so only list order can decide
  // between them.
  asset.list.push_back(Entry(SkillType::Buff, "Fire Ball", "first"));
  asset.list.push_back(Entry(SkillType::AttackDamage, "Fire Ball", "second"));
  asset.list.push_back(Entry(SkillType::AttackDebuff, "Ice", "ice"));
  ASSERT_NE(asset.GetSkillByType("Fire Ball"), nullptr);
  EXPECT_EQ(asset.GetSkillByType("Fire Ball")->SKillIcon.name, "first");
  EXPECT_EQ(asset.GetSkillByType("Ice")->skillType, SkillType::AttackDebuff);
  EXPECT_EQ(asset.GetSkillByType("fire ball"), nullptr) << "case-sensitive";
  EXPECT_EQ(asset.GetSkillByType("Fire"), nullptr) << "equal, not contained";
  // An empty list gives null even for an empty name.
  EXPECT_EQ(DragonSkillAssetReference{}.GetSkillByType(""), nullptr);
}

}  // namespace
