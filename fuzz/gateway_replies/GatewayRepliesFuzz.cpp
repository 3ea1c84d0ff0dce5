// The gateway's replies, each through the reader its server function runs on it: the same
// codec (the general serializer or the engine's JSON utility) into the same record, the same
// rewriting of the text before it, and the conversions the client makes of what it read
// (the checks of the dragon and hero replies, the enum names, the stage, gift and building
// conversions, the inventory's unknown kinds, the result popup's body part, the version
// numbers). An input's first byte picks the function. A read either gives its record (or no
// record) or throws json::ReadError; a conversion throws only what it names (an argument or
// range error). Anything else is a finding, and so is a record whose written text does not
// read back the same.
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <boost/system/system_error.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/functions/GiftStart.h"
#include "backend/functions/InventoryRowKinds.h"
#include "backend/functions/PlayerReplyParts.h"
#include "backend/functions/StageConversion.h"
#include "backend/functions/VersionNumber.h"
#include "backend/records/ArenaRecords.h"
#include "backend/records/Battle.h"
#include "backend/records/ChapterData.h"
#include "backend/records/CityRecords.h"
#include "backend/records/DragonFromServer.h"
#include "backend/records/FormationFromServer.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/records/HeroFromServer.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/MailRecords.h"
#include "backend/records/MapData.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/OpponentArenaFromServer.h"
#include "backend/records/OpponentArenaInfo.h"
#include "backend/records/PVPFormation.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/ReferralRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RewardData.h"
#include "backend/records/RpcResponse.h"
#include "backend/records/SkillServer.h"
#include "backend/records/StageTessor.h"
#include "backend/records/StarterPackRecords.h"
#include "backend/records/StatusRPC.h"
#include "backend/records/StoredBattle.h"
#include "backend/records/TutorialStepServer.h"
#include "backend/records/UserInfo.h"
#include "city/ClientBuildingRecords.h"
#include "frame/JsonHelper.h"
#include "fuzz/common/ParserTable.h"
#include "platform/json/EnumExtension.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/RawJson.h"
#include "platform/json/ReadError.h"
#include "platform/json/Serializer.h"

namespace {

using fuzz::Disagree;

// ---- the two codecs, each with the check that what it writes reads back the same ----

template <class T>
void ReadsBackBySerializer(const T& record) {
  const std::string written = json::Serialize(record);
  try {
    const std::optional<T> again = json::Deserialize<T>(written);
    if (!again || json::Serialize(*again) != written) Disagree("a record the serializer wrote reads back otherwise");
  } catch (const json::ReadError&) {
    Disagree("the serializer cannot read a record it wrote");
  }
}

template <class T>
void ReadsBackByUtility(const T& record) {
  const std::string written = json::JsonUtility::ToJson(record);
  try {
    const std::optional<T> again = json::JsonUtility::FromJson<T>(written);
    if (!again || json::JsonUtility::ToJson(*again) != written) Disagree("a record the utility wrote reads back otherwise");
  } catch (const json::ReadError&) {
    Disagree("the utility cannot read a record it wrote");
  }
}

// The reply read by the general serializer; none for no record or a failure answer.
template <class T>
std::optional<T> BySerializer(std::string_view text) {
  try {
    std::optional<T> read = json::Deserialize<T>(text);
    if (read) ReadsBackBySerializer(*read);
    return read;
  } catch (const json::ReadError&) {
    return std::nullopt;
  }
}

template <class T>
std::optional<T> ByUtility(std::string_view text) {
  try {
    std::optional<T> read = json::JsonUtility::FromJson<T>(text);
    if (read) ReadsBackByUtility(*read);
    return read;
  } catch (const json::ReadError&) {
    return std::nullopt;
  }
}

template <class T>
void Serializer(std::string_view text) {
  BySerializer<T>(text);
}
template <class T>
void Utility(std::string_view text) {
  ByUtility<T>(text);
}

// A conversion that may refuse with an argument or range error, as its function documents.
template <class F>
void Converting(F&& convert) {
  try {
    convert();
  } catch (const std::invalid_argument&) {
  } catch (const std::out_of_range&) {
  } catch (const json::ReadError&) {
  }
}

// The reply text as a JSON value, as the dragon and hero functions parse it a second time
// to look at which members are there; none when Boost.JSON does not take it.
std::optional<boost::json::value> Parsed(std::string_view text) {
  boost::system::error_code error;
  boost::json::value value = boost::json::parse(text, error);
  if (error) return std::nullopt;
  return value;
}

// ---- the player functions ----

void Dragons(std::string_view text) {
  const std::optional<std::vector<DragonFromServer>> dragons = BySerializer<std::vector<DragonFromServer>>(text);
  if (!dragons) return;
  const std::optional<boost::json::value> shape = Parsed(text);
  if (!shape || !shape->is_array() || shape->as_array().size() != dragons->size()) {
    Disagree("the serializer read a dragon list that Boost.JSON reads otherwise");
  }
  for (std::size_t i = 0; i < dragons->size(); ++i) {
    const DragonFromServer& dragon = (*dragons)[i];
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
  if (text == "null") return;
  const std::optional<HeroFromServer> hero = BySerializer<HeroFromServer>(text);
  if (!hero) return;
  const std::optional<boost::json::value> shape = Parsed(text);
  if (!shape) Disagree("the serializer read a hero that Boost.JSON refuses");
  Converting([&] {
    const boost::json::value& stats = backend_functions::RequireMember(*shape, "hero_basic_bonus_stat", "");
    for (const char* stat : {"att", "def", "hp"}) backend_functions::RequireMember(stats, stat, "hero_basic_bonus_stat");
    backend_functions::RequireMember(*shape, "abilities", "");
    ParseHeroRace(hero->hero_type);
  });
}

void Skills(std::string_view text) {
  const std::optional<std::vector<SkillServer>> skills = BySerializer<std::vector<SkillServer>>(text);
  if (!skills) return;
  for (const SkillServer& skill : *skills) Converting([&] { EnumExtension::ParseEnum<DragonClass>(skill.DragonClass); });
}

// The server writes null for a step not reached yet; the function reads it as 0.
void TutorialStep(std::string_view reply) {
  std::string text(reply);
  for (std::size_t at = text.find("null"); at != std::string::npos; at = text.find("null", at + 1)) {
    text.replace(at, 4, "0");
  }
  BySerializer<TutorialStepServer>(text);
}

// ---- campaign ----

void Stage(std::string_view text) {
  const std::optional<StageTessor> stage = ByUtility<StageTessor>(text);
  if (!stage) return;
  backend_functions::ToMapStage(*stage);
  Converting([&] { backend_functions::ToStageInfo(*stage); });
}

// ---- city ----

void UserBuildings(std::string_view text) {
  const std::optional<QV::Building::UserBuildingReply> reply = BySerializer<QV::Building::UserBuildingReply>(text);
  if (!reply || !reply->status) return;
  using QV::Building::BuildingType;
  for (const QV::Building::UserBuildingFromServer& from : reply->data) {
    Converting([&] {
      switch (from.building_type) {
        case BuildingType::RESOURCE_GOLD:
        case BuildingType::RESOURCE_IRON:
        case BuildingType::RESOURCE_WOOD:
          QV::Building::ToResourceUserBuildingData(from);
          break;
        case BuildingType::ATTACK:
          QV::Building::ToElementalUserBuildingData(from);
          break;
        case BuildingType::WAREHOUSE:
          QV::Building::ToStorageUserBuildingData(from);
          break;
        default:
          break;
      }
    });
  }
}

// ---- inventory, gifts, mail ----

void Inventory(std::string_view text) {
  const std::optional<std::string> known =
      backend_functions::WithoutUnknownInventoryKinds(std::string(text), {"misc", "body_part", "skill"});
  if (!known) Disagree("the unknown kinds taken out of a reply left no text");
  BySerializer<QV::Inventory::ResponseInventoryServer>(*known);
}

// The action's items; a body part's metadata is read again by the result popup.
void InventoryAction(std::string_view text) {
  const std::optional<std::string> known = backend_functions::WithoutUnknownInventoryKinds(std::string(text), {"data"});
  if (!known) Disagree("the unknown kinds taken out of a reply left no text");
  const std::optional<QV::Inventory::InventoryActionReply> reply = BySerializer<QV::Inventory::InventoryActionReply>(*known);
  if (!reply) return;
  for (const auto& item : reply->data) {
    if (!item.data.value().is_object()) continue;
    BySerializer<QV::Inventory::BodyPartMetadataServer>(json::Serialize(item.data));
  }
}

void OnlineGifts(std::string_view text) {
  const auto gifts = BySerializer<std::vector<QV::OnlineGift::OnlineGiftItemResponse>>(text);
  if (!gifts) return;
  Converting([&] {
    for (const auto& gift : *gifts) {
      QV::OnlineGift::OnlineGiftItemServer::From(gift);
      backend_functions::ReadGiftStart(gift.start_at);
    }
    QV::OnlineGift::ResponseOnlineGiftServer::From(*gifts);
  });
}

// The claim's payload is read as the "Items" of a record made around it.
void MailClaim(std::string_view text) {
  try {
    JsonHelper::FromJson<MailServer>("{\"Items\":" + std::string(text) + "}");
  } catch (const json::ReadError&) {
  }
}

// ---- version ----

void Version(std::string_view text) {
  const std::optional<LastestVersion> version = ByUtility<LastestVersion>(text);
  if (!version) return;
  const VersionGame& versions = version->data;
  for (const std::string* number : {&versions.android, &versions.ios, &versions.config.android.testEnvironment.version,
                                    &versions.config.ios.testEnvironment.version}) {
    const std::optional<VersionNumber> parsed = VersionNumber::Parse(*number);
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
    // campaign and battles
    {"get_pve_user_chapter", Utility<ChapterData>},
    {"get_pve_user_map", Utility<MapData>},
    {"get_pve_user_stage", Stage},
    {"claim_pve_map_reward", Utility<RewardData>},
    {"start_battle", Utility<Battle>},
    {"start_battle_arena", Utility<Battle>},
    {"battles", Utility<StoredBattle>},
    // arena
    {"join_arena_battle", Utility<DataFetchFromServer>},
    {"get_arena_opponents", Utility<OpponentArenaFromServer>},
    {"get_arena_battle_logs", Utility<ArenaBattleLogFromServer>},
    {"get_top_arena_rankings", Utility<ArenaRankingFromServer>},
    {"get_stage_arena_info", Utility<ArenaStageFromServer>},
    {"get_arena_number_of_refresh", Utility<ArenaRefreshFromServer>},
    {"update_arena_number_of_refresh", Utility<ArenaRefreshFromServer>},
    // city
    {"choose_dragon_leader", Serializer<QV::Building::DragonLeaderReply>},
    {"get_user_building_info", UserBuildings},
    {"get_building_info", Serializer<QV::Building::BuildingInfoReply>},
    {"spend_user_resource", Serializer<QV::Building::UserResourceReply>},
    {"collect_user_resource", Serializer<QV::Building::UserResourceReply>},
    // inventory, gifts, mail
    {"get_user_inventory", Inventory},
    {"start_user_inventory_actions", InventoryAction},
    {"get_user_online_gifts", OnlineGifts},
    {"claim_user_online_gifts", OnlineGifts},
    {"get_announcements_of_user", Serializer<std::vector<MailServer>>},
    {"claim_reward_from_announcement", MailClaim},
    {"delete_announcement", Utility<StatusRPC>},
    // version
    {"get_lastest_version", Version},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::ListParsersWhenAsked(kParsers);
  fuzz::DropLogLines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadSelected(kParsers, data, size);
  return 0;
}
