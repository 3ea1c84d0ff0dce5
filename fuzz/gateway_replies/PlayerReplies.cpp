// The replies of the player, account, referral, starter-pack and version functions.
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/functions/PlayerReplyParts.h"
#include "backend/functions/VersionNumber.h"
#include "backend/records/DragonFromServer.h"
#include "backend/records/FormationFromServer.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/records/HeroFromServer.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/PVPFormation.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/ReferralRecords.h"
#include "backend/records/SkillServer.h"
#include "backend/records/StarterPackRecords.h"
#include "backend/records/StatusRPC.h"
#include "backend/records/TutorialStepServer.h"
#include "backend/records/UserInfo.h"
#include "fuzz/gateway_replies/ReplyReading.h"
#include "platform/json/EnumExtension.h"

namespace gateway_fuzz {
namespace {

// ---- the player functions ----

void Dragons(std::string_view text) {
  // The typed read comes first: an empty result, from a malformed text or a reply without a
  // record, ends the function, so the second parse below sees only texts the serializer accepted.
  const std::optional<std::vector<DragonFromServer>> dragons = BySerializer<std::vector<DragonFromServer>>(text);
  if (!dragons) return;
  const std::optional<boost::json::value> shape = Parsed(text);
  // The loop below pairs record i with JSON element i, so the second parse must be an array of
  // exactly the same length before any index is used.
  if (!shape || !shape->is_array() || shape->as_array().size() != dragons->size()) {
    Disagree("the serializer read a dragon list that Boost.JSON reads otherwise");
  }
  for (std::size_t i = 0; i < dragons->size(); ++i) {
    const DragonFromServer& dragon = (*dragons)[i];
    // Each dragon gets its own Converting, so a refused rarity in dragon 0 ends only that dragon's
    // checks and dragon 1 is still converted. The index becomes the path given to the check, "[0]"
    // for the first.
    Converting([&] {
      backend_functions::RequireDragonParts(shape->as_array()[i], "[" + std::to_string(i) + "]");
      backend_functions::PresentSkillEntries(shape->as_array()[i]);
      EnumExtension::ParseEnum<Rare>(dragon.rarity);
      EnumExtension::ParseEnum<Element>(dragon.dragon_type);
      EnumExtension::ParseEnum<DragonClass>(dragon.dragon_class);
      for (const BodyPartServer& part : dragon.body_parts) EnumExtension::ParseEnum<Rare>(part.rarity);
    });
  }
}

void Hero(std::string_view text) {
  // The comparison is with the whole text, so only the bare four characters stop here; a null with
  // a blank beside it goes on to the serializer.
  if (text == "null") return;
  const std::optional<HeroFromServer> hero = BySerializer<HeroFromServer>(text);
  if (!hero) return;
  const std::optional<boost::json::value> shape = Parsed(text);
  if (!shape) Disagree("the serializer read a hero that Boost.JSON refuses");
  Converting([&] {
    // Members are looked up in the parsed text because a filled HeroFromServer cannot tell an
    // absent member from one left at its default. The first lookup that throws skips the rest of
    // the lambda, ParseHeroRace included.
    const boost::json::value& stats = backend_functions::RequireMember(*shape, "hero_basic_bonus_stat", "");
    for (const char* stat : {"att", "def", "hp"}) backend_functions::RequireMember(stats, stat, "hero_basic_bonus_stat");
    backend_functions::RequireMember(*shape, "abilities", "");
    ParseHeroRace(hero->hero_type);
  });
}

void Skills(std::string_view text) {
  const std::optional<std::vector<SkillServer>> skills = BySerializer<std::vector<SkillServer>>(text);
  if (!skills) return;
  // Converting wraps one skill at a time, so an unknown class name in one entry does not hide the
  // entries after it.
  for (const SkillServer& skill : *skills) Converting([&] { EnumExtension::ParseEnum<DragonClass>(skill.DragonClass); });
}

// The server writes null for a step not reached yet; the function reads it as 0.
void TutorialStep(std::string_view reply) {
  // The view cannot be edited, so the substitution works on a copy.
  std::string text(reply);
  // The search resumes at at + 1 because the replacement is one character long. For "[null,null]"
  // the first hit at 1 gives "[0,null]", the next search starts at 2 and finds the second at 3,
  // and the result is "[0,0]".
  for (std::size_t at = text.find("null"); at != std::string::npos; at = text.find("null", at + 1)) {
    text.replace(at, 4, "0");
  }
  BySerializer<TutorialStepServer>(text);
}

// ---- version ----

void Version(std::string_view text) {
  const std::optional<LastestVersion> version = ByUtility<LastestVersion>(text);
  if (!version) return;
  const VersionGame& versions = version->data;
  for (const std::string* number : {&versions.android, &versions.ios, &versions.config.android.testEnvironment.version,
                                    &versions.config.ios.testEnvironment.version}) {
    const std::optional<VersionNumber> parsed = VersionNumber::Parse(*number);
    // A text that Parse refuses is accepted here. The parsed numbers are compared, not the texts,
    // so a spelling that ToString writes differently is fine as long as it means the same number.
    if (parsed && VersionNumber::Parse(parsed->ToString()) != parsed) Disagree("a version number written reads back otherwise");
  }
}

// Named by the server function whose reply each reads (the fixture of that name seeds it);
// a name with a suffix after a dot is a second reader of the same function's reply.

constexpr fuzz::Parser kParsers[] = {
    // player
    {"get_user_dragons", Dragons},
    {"get_formation_of_user", Serializer<std::vector<FormationFromServer>>},
    {"get_formation_of_user.pvp_arena", Serializer<PVPFormation>},
    {"get_user_heros", Hero},
    {"get_user_info", Serializer<UserInfo>},
    {"find_user", Serializer<std::vector<UserInfo>>},
    {"get_user_skills", Skills},
    {"get_tutorial_step_of_user", TutorialStep},
    // account, referral, starter pack
    {"create_user_hero_dragon", Utility<DataForGuest>},
    {"delete_account", Utility<StatusRPC>},
    {"claim_user_referral_reward", Utility<StatusRPC>},
    {"user_redeem_referral", Utility<StatusRPC>},
    {"get_user_referral", Utility<ReferralUser>},
    {"get_starter_package_info", Utility<StarterPack>},
    {"update_user_starter_package", Utility<StarterPackAfterPurchase>},
    // version
    {"get_lastest_version", Version},
};

}  // namespace

// The span views a constexpr array of static storage, so it stays valid after the return. This
// family is joined first and has 16 entries, at positions 0 to 15; adding or removing one moves
// every campaign, arena, city and inventory reader, and older inputs then select other readers.
std::span<const fuzz::Parser> PlayerReplies() { return kParsers; }

}  // namespace gateway_fuzz
