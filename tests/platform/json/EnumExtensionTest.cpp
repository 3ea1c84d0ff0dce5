/*
 * Checks that EnumExtension::ParseEnum reads enum names in whatever letter case they come, and
 * throws std::invalid_argument for a text that names no member.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>

#include <stdexcept>

#include "platform/json/EnumExtension.h"

namespace {

enum class Element { Fire, Earth, Thunder, Water, Wood };
BOOST_DESCRIBE_ENUM(Element, Fire, Earth, Thunder, Water, Wood)
enum class HeroRace { Human, Elf, DarkElf, Orc };
BOOST_DESCRIBE_ENUM(HeroRace, Human, Elf, DarkElf, Orc)

TEST(ParseEnum, AcceptsMemberNamesIgnoringCaseOnly) {
  for (const char* text : {"Fire", "fire", "FIRE", "fIrE"}) EXPECT_EQ(EnumExtension::ParseEnum<Element>(text), Element::Fire);
  EXPECT_EQ(EnumExtension::ParseEnum<HeroRace>("darkelf"), HeroRace::DarkElf);
  // "darkelf" is read above, but the space in "Dark Elf" is enough to refuse it.
  for (const char* text : {"", "Dark Elf", " Fire", "Fire ", "0", "Fir", "Fires"}) {
    EXPECT_THROW(EnumExtension::ParseEnum<HeroRace>(text), std::invalid_argument) << text;
  }
}

}  // namespace
