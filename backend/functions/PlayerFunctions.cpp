// The player functions: the dragons (with the conversion of each server dragon), the three
// campaign teams, the hero and its stamina, the user info, the skills and the tutorial step.
// Each reads its reply with the general serializer into the holders; a reply that cannot be
// read is logged as "error : " and stores nothing.
#include <algorithm>
#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/functions/PlayerReplyParts.h"
#include "backend/records/DragonFromServer.h"
#include "backend/records/DragonInfo.h"
#include "backend/records/FormationFromServer.h"
#include "backend/records/HeroFromServer.h"
#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/RarityBodyPart.h"
#include "backend/records/Skill.h"
#include "backend/records/SkillServer.h"
#include "backend/records/TeamFormation.h"
#include "backend/records/TutorialStepServer.h"
#include "backend/records/UserInfo.h"
#include "backend/state/DragonManager.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "platform/json/EnumExtension.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/LoadManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/json/Serializer.h"

using backend_functions::PresentMember;
using backend_functions::RequireMember;
using engine::Log;

namespace {

void LogError(const std::string& description) {
  Log::Info("error : " + description);
}

// The first body part of that exact name (case counts); a missing part leaves the dragon
// without its bonus, so the record cannot be converted.
const BodyPartServer& PartNamed(const DragonFromServer& dragon, const std::string& name) {
  const auto found = std::find_if(dragon.body_parts.begin(), dragon.body_parts.end(),
                                  [&](const BodyPartServer& part) { return part.body_name == name; });
  if (found == dragon.body_parts.end()) {
    throw std::invalid_argument("dragon " + dragon.id + " has no body part \"" + name + "\"");
  }
  // The reference points into the dragon's own body_parts, so it is valid only as long as that
  // record lives and its list is not changed.
  return *found;
}

// A rarity text that names no member of Rare throws, which fails the conversion of the whole
// dragon.
Rare RareOf(const BodyPartServer& part) {
  return EnumExtension::ParseEnum<Rare>(part.rarity);
}

// A team from the server as the hero keeps it: nine slots, whatever length it came with.
std::vector<std::string> NineSlots(std::vector<std::string> formation, int teamIndex) {
  const auto slots = static_cast<std::size_t>(TeamFormation::kSlots);
  if (formation.size() != slots) {
    Log::Info("Formation of team " + std::to_string(teamIndex) + " has " + std::to_string(formation.size()) +
              " slots; " + (formation.size() < slots ? "padded with empty slots" : "cut") + " to 9");
    // Growing appends empty strings and shrinking drops the tail: a formation of 7 keeps its slots
    // and gains two empty ones, one of 11 loses its last two. The log line above has to come
    // first, since it reports the length the server sent.
    formation.resize(slots);
  }
  return formation;
}

}  // namespace

// ---- dragons ----

engine::Task<bool> BackendConnection::FetchDataDragon() {
  // The reply is read twice: into typed records for the conversion, and as plain JSON because only
  // that still tells a missing or null part from a default one. All dragons are converted before
  // the hero gets any, so one bad dragon leaves the hero's list alone. InitDragonInfo looks the
  // skills up in DragonManager, so FetchUserSkill has to have filled that list before this runs.
  std::optional<std::string> reply = co_await FetchDataServer("get_user_dragons");
  std::optional<std::vector<DragonFromServer>> dragons;
  boost::json::value text;
  try {
    dragons = json::Deserialize<std::vector<DragonFromServer>>(reply);
    if (!dragons) {
      LogError("the dragon reply holds no dragon list");
      co_return false;
    }
    text = boost::json::parse(*reply);
  } catch (const std::exception& e) {
    LogError(e.what());
    co_return false;
  }

  DragonInfoList converted;
  try {
    // This is a reference to LoadManager's own list, so the symbols added below stay there even
    // when a later dragon fails.
    std::vector<std::string>& symbols = LoadManager::Instance()->ListBolSymbolLoaded;
    for (std::size_t i = 0; i < dragons->size(); ++i) {
      const DragonFromServer& dragon = (*dragons)[i];
      // Two dragons with the same symbol add it once.
      if (std::find(symbols.begin(), symbols.end(), dragon.bo_symbol) == symbols.end()) {
        symbols.push_back(dragon.bo_symbol);
      }
      // The rig has to be made before InitDragonInfo runs, because that asks the catalogue for the
      // skeleton by this same id.
      LoadDragon::Instance()->GenDragonBasedOnBolSymbol(dragon.bo_symbol, static_cast<int>(i), dragon.id);

      // The typed list and the JSON array come from the same text, so index i means the same
      // dragon in both. A mismatch throws and ends the fetch.
      const boost::json::value& shape = text.as_array().at(i);
      // Checked before the conversion, while a gap can still be told from a zero. If the third
      // dragon has no hp, the error names "[2].stats.hp".
      backend_functions::RequireDragonParts(shape, "[" + std::to_string(i) + "]");
      std::shared_ptr<DragonInfo> info = InitDragonInfo(dragon);
      // A null entry of the skill list is an empty slot, not a skill with an empty id.
      const std::vector<bool> present = backend_functions::PresentSkillEntries(shape);
      // A list of a skill, null and another skill gives true, false, true, so only slot 1 is
      // replaced by an empty Skill. The lookup in InitDragonInfo had left nullptr or a wrongly
      // matched record there. Both sizes bound the loop, since a dragon has three slots but may
      // list fewer skills.
      for (std::size_t k = 0; k < present.size() && k < info->Skills.size(); ++k) {
        if (!present[k]) info->Skills[k] = std::make_shared<Skill>();
      }
      converted.push_back(std::move(info));
    }
  } catch (const std::exception& e) {
    // The hero keeps the dragons it had; the rigs made so far stay in the catalogue.
    LogError(e.what());
    co_return false;
  }
  HeroManager::Instance()->PlayerHero().InitDragonFromServer(converted);
  co_return true;
}

// Builds a new record from one server dragon and stores it nowhere. It throws for an enum text
// without a member, for a missing body part and for more than three skills; FetchDataDragon
// catches that and drops the whole batch. The dragon's rig and the player's skill list must exist
// before the call.
std::shared_ptr<DragonInfo> BackendConnection::InitDragonInfo(const DragonFromServer& dragonFromServer) {
  const DragonFromServer& from = dragonFromServer;
  auto dragon = std::make_shared<DragonInfo>();
  dragon->ID = from.id;
  dragon->BoSymbol = from.bo_symbol;
  dragon->Name = from.name;
  dragon->DragonRare = EnumExtension::ParseEnum<Rare>(from.rarity);
  dragon->DragonElement = EnumExtension::ParseEnum<Element>(from.dragon_type);
  dragon->DragonClass = EnumExtension::ParseEnum<::DragonClass>(from.dragon_class);

  dragon->HP = from.stats.hp.value;
  dragon->defense = from.stats.def.value;
  dragon->dodge = from.stats.avoid.value;
  dragon->speed = from.stats.speed.value;
  dragon->crit = from.stats.crit.value;
  dragon->attackBonus = from.attack_bonus.value_or(0);
  // The bonus is already included in attack: 120 from the stats with a bonus of 15 gives 135. Code
  // that adds attackBonus again would count it twice. A dragon without a bonus adds 0.
  dragon->attack = from.stats.att.value + static_cast<float>(dragon->attackBonus);

  // All six named parts from here on are required. Each one supplies the rarity and value of a
  // single stat, apart from the base stats copied above.
  const BodyPartServer& claws = PartNamed(from, "Claws");
  dragon->BodyPartAttack = RarityBodyPartAttack{RareOf(claws), claws.value, {}};
  const BodyPartServer& chest = PartNamed(from, "Chest Jade");
  dragon->BodyPartDefense = RarityBodyPartDefense{RareOf(chest), chest.value, {}};
  const BodyPartServer& rune = PartNamed(from, "Rune");
  dragon->BodyPartHP = RarityBodyPartHP{RareOf(rune), rune.value, {}};
  // Read from the Rune part just stored, so it has to follow that line; the hp of the base stats
  // goes to HP instead.
  dragon->CurrentHP = dragon->BodyPartHP.HPValue;
  const BodyPartServer& tail = PartNamed(from, "Tail");
  dragon->BodyPartSpeed = RarityBodyPartSpeed{RareOf(tail), tail.value, {}};
  const BodyPartServer& eyes = PartNamed(from, "Eyes");
  dragon->BodyPartDodge = RarityBodyPartDodge{RareOf(eyes), eyes.value, {}};
  const BodyPartServer& horn = PartNamed(from, "Horn");
  dragon->BodyPartCrit = RarityBodyPartCrit{RareOf(horn), horn.value, {}};

  LoadDragon* catalogue = LoadDragon::Instance();
  // Found by the dragon's id, whereas the avatar goes by symbol and the element icon by type, so
  // dragons of one symbol ask for the same avatar.
  dragon->Skeleton = engine::Ref<engine::GameObject>(catalogue->GetDragonBasedOnID(from.id));
  dragon->Avatar = catalogue->GetAvatarDragonBasedOnBoSymbol(from.bo_symbol);
  dragon->ElementIcon = catalogue->FindDragonElementIcon(from.dragon_type);

  dragon->skillSlot = from.skill_slot;
  dragon->ability_stat = from.ability_stat;

  // Three slots whatever skill_slot says. A slot names the very record of the player's skill
  // list; an id the list does not hold leaves the slot without a skill (nullptr).
  if (from.list_of_skills.size() > 3) {
    throw std::invalid_argument("dragon " + from.id + " lists " + std::to_string(from.list_of_skills.size()) +
                                " skills for three slots");
  }
  dragon->Skills.clear();
  // Each slot gets an empty Skill of its own, so changing one slot's record cannot show up in
  // another.
  for (int k = 0; k < 3; ++k) dragon->Skills.push_back(std::make_shared<Skill>());
  const auto& playerSkills = DragonManager::Instance()->skills;
  // Fills the slots from the front. Two listed ids, the second unknown to the player's list, give
  // the found record, nullptr and an empty Skill. Readers of Skills therefore have to expect both
  // nullptr and a Skill without an id.
  for (std::size_t k = 0; k < from.list_of_skills.size(); ++k) {
    const std::string& wanted = from.list_of_skills[k].skill_id;
    const auto found =
        std::find_if(playerSkills.begin(), playerSkills.end(),
                     [&](const std::shared_ptr<Skill>& skill) { return skill && skill->ID == wanted; });
    // The slot shares the record with DragonManager's list instead of copying it, so a change to
    // that Skill shows in both places.
    dragon->Skills[k] = found != playerSkills.end() ? *found : nullptr;
  }
  return dragon;
}

// ---- campaign teams ----

engine::Task<bool> BackendConnection::FetchDataFormation() {
  // Replaces the hero's three teams one after another. An unreadable reply changes none of them,
  // but a team missing from a readable one stops the loop there.
  std::optional<std::string> reply = co_await FetchDataServer("get_formation_of_user");
  std::optional<std::vector<FormationFromServer>> formations;
  try {
    formations = json::Deserialize<std::vector<FormationFromServer>>(reply);
  } catch (const std::exception& e) {
    LogError(e.what());
    co_return false;
  }
  if (!formations) {
    LogError("the formation reply holds no formation list");
    co_return false;
  }
  HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  for (int teamIndex = 1; teamIndex <= 3; ++teamIndex) {
    // Teams are matched by their teamIndex from 1 to 3 and not by position, so the reply may list
    // them in any order. Of two entries with the same index the first counts, and other indexes
    // are ignored.
    const auto entry = std::find_if(formations->begin(), formations->end(),
                                    [&](const FormationFromServer& f) { return f.teamIndex == teamIndex; });
    if (entry == formations->end()) {
      // The teams set before this one keep their new slots.
      LogError("the formation reply holds no team " + std::to_string(teamIndex));
      co_return false;
    }
    // GetFormation gives access to the hero's own slots, so this assignment is what stores the
    // team.
    hero.GetFormation(teamIndex) = NineSlots(entry->formation, teamIndex);
  }
  co_return true;
}

// Sends all three teams on each call, even if one changed, as the hero holds them when the request
// is built. The message box appears only after a successful send; on failure the caller gets false
// and no box is shown here.
engine::Task<bool> BackendConnection::UpdateFormation(bool isShowPopupResult) {
  HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  std::vector<FormationFromServer> teams;
  for (int teamIndex = 1; teamIndex <= 3; ++teamIndex) {
    FormationFromServer team;
    team.teamIndex = teamIndex;
    // Copied, so the request does not change if the hero's team is edited while the call is under
    // way.
    team.formation = hero.GetFormation(teamIndex);
    teams.push_back(std::move(team));
  }
  const bool sent = co_await SendDataServer("update_formation_of_user", json::Serialize(teams));
  if (sent && isShowPopupResult) {
    UIHandler::Instance()->ShowMessageBox("Update Formation", "Update Formation Success!");
  }
  co_return sent;
}

// ---- hero ----

engine::Task<bool> BackendConnection::FetchDataHero() {
  std::optional<std::string> reply = co_await FetchDataServer("get_user_heros");
  // The text null counts as success and leaves the hero as it was, without raising OnHeroFetched.
  if (reply == "null") co_return true;
  try {
    const std::optional<HeroFromServer> read = json::Deserialize<HeroFromServer>(reply);
    if (!read) throw std::invalid_argument("the hero reply holds no hero");
    // The typed record has defaults where the reply had gaps, so the checks below need the JSON
    // itself.
    const boost::json::value text = boost::json::parse(*reply);
    const HeroFromServer& from = *read;
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();

    // Applied in this order; a part found missing on the way leaves the earlier ones applied.
    const boost::json::value& stats = RequireMember(text, "hero_basic_bonus_stat", "");
    RequireMember(stats, "att", "hero_basic_bonus_stat");
    hero.Attack = from.hero_basic_bonus_stat.att.value;
    RequireMember(stats, "def", "hero_basic_bonus_stat");
    hero.Defense = from.hero_basic_bonus_stat.def.value;
    // Each check stands directly before the value it guards. If hp is missing, Attack and Defense
    // are already new, while Health and everything after it stay old, the event is not raised and
    // the result is false.
    RequireMember(stats, "hp", "hero_basic_bonus_stat");
    hero.Health = from.hero_basic_bonus_stat.hp.value;
    hero.Stamina = from.stamina;
    hero.Exp = from.exp;
    hero.Target_Exp = from.target_exp;
    hero.achieved_exp = from.achieved_exp;
    hero.Level = from.level;
    hero.Name = from.hero_type;
    RequireMember(text, "abilities", "");
    // The abilities must be present but may be an empty list; the hero then keeps the description
    // it had. Of several abilities only the first is used.
    if (!from.abilities.empty()) hero.abilitiies_description = from.abilities.front().description;

    hero.race = ParseHeroRace(from.hero_type);
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    // The character is set before its avatar is requested, both for the race just derived from
    // hero_type.
    rigs->SetCharacter(hero.race);
    hero.Avatar = rigs->GetHeroAvatar(hero.race);
    // Raised last, so listeners get the hero with its stats, race and avatar already updated.
    OnHeroFetched.Invoke(hero);
    co_return true;
  } catch (const std::exception& e) {
    LogError(e.what());
  }
  co_return false;
}

// Asks for the same hero reply as FetchDataHero but takes over the stamina alone. It raises no
// event and does not require the stats or abilities to be present, so it can succeed on a reply
// that FetchDataHero refuses.
engine::Task<bool> BackendConnection::FetchStaminaHero() {
  std::optional<std::string> reply = co_await FetchDataServer("get_user_heros");
  if (reply == "null") co_return true;
  try {
    const std::optional<HeroFromServer> read = json::Deserialize<HeroFromServer>(reply);
    if (!read) throw std::invalid_argument("the hero reply holds no hero");
    HeroManager::Instance()->PlayerHero().Stamina = read->stamina;
    co_return true;
  } catch (const std::exception& e) {
    LogError(e.what());
  }
  co_return false;
}

// ---- user info ----

engine::Task<bool> BackendConnection::FetchUserInfo() {
  std::optional<std::string> reply = co_await FetchDataServer("get_user_info");
  if (reply == "null") co_return true;
  Log::Info("FetchUserInfo : " + reply.value_or(""));
  try {
    const std::optional<UserInfo> read = json::Deserialize<UserInfo>(reply);
    // Stands before the first write, so a reply without a record leaves the holder completely
    // unchanged.
    if (!read) throw std::invalid_argument("the user info reply holds no user info");
    GameDataManager* holder = GameDataManager::Instance();
    holder->draw = read->draw;
    holder->vyre = read->vyre;
    holder->arenaTicket = read->arena_ticket;
    holder->is_guest = read->is_guest;
    holder->status = read->status;
    holder->user_type = read->user_type;
    holder->username = read->username;
    holder->email = read->email;
    holder->referral = read->referral;
    // ClaimAllUserReferralReward later sends this id, so the user info has to be fetched before
    // that claim.
    holder->id = read->id;
    holder->redeem_referral_code = read->redeem_referral_code;
    holder->isLinkApple = read->isLinkApple;
    holder->isLinkGoogle = read->isLinkGoogle;
    co_return true;
  } catch (const std::exception& e) {
    LogError(e.what());
  }
  co_return false;
}

// Asks for the same reply as FetchUserInfo but hands the record to the caller and leaves
// GameDataManager untouched. A reply that cannot be read is written to the standard output and
// gives nullopt.
engine::Task<std::optional<UserInfo>> BackendConnection::GetUserInfo() {
  std::optional<std::string> reply = co_await FetchDataServer("get_user_info");
  try {
    co_return json::Deserialize<UserInfo>(reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  co_return std::nullopt;
}

// ---- skills ----

engine::Task<bool> BackendConnection::FetchUserSkill() {
  std::optional<std::string> reply = co_await FetchDataServer("get_user_skills");
  // The new list is built aside and swapped in only when every skill was converted.
  std::vector<std::shared_ptr<Skill>> refilled;
  try {
    const std::optional<std::vector<SkillServer>> read = json::Deserialize<std::vector<SkillServer>>(reply);
    if (!read) throw std::invalid_argument("the skill reply holds no skill list");
    for (const SkillServer& from : *read) {
      auto skill = std::make_shared<Skill>();
      skill->ID = from.ID;
      skill->Name = from.Name;
      skill->SkillType = from.SkillType;
      skill->DragonType = from.DragonType;
      skill->description = from.Description;
      // A class text without a matching member throws and so rejects the whole list, not just this
      // skill.
      skill->DragonClass = EnumExtension::ParseEnum<::DragonClass>(from.DragonClass);
      refilled.push_back(std::move(skill));
    }
  } catch (const std::exception& e) {
    // The list the dragon slots point at stays as it was.
    LogError(e.what());
    co_return false;
  }
  // Dragons converted earlier still share the old Skill records, which stay alive through their
  // slots. Only another FetchDataDragon makes the slots point into the new list.
  DragonManager::Instance()->skills = std::move(refilled);
  co_return true;
}

// Sends the skills of all the hero's dragons in one request. A dragon without skills still gets an
// entry with an empty id list, and a hero without a dragon list sends an empty request.
engine::Task<bool> BackendConnection::UpdateSkill() {
  std::vector<DragonSkillUpdateServer> request;
  const std::shared_ptr<DragonInfoList> dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  if (dragons) {
    for (const std::shared_ptr<DragonInfo>& dragon : *dragons) {
      if (!dragon) continue;
      DragonSkillUpdateServer entry;
      entry.DragonID = dragon->ID;
      for (const std::shared_ptr<Skill>& skill : dragon->Skills) {
        // Skips both kinds of unfilled slot, nullptr and a Skill without an id. The slot number is
        // not sent: a filled, an empty and a filled slot become a list of two ids.
        if (skill && !skill->ID.empty()) entry.SkillID.push_back(skill->ID);
      }
      request.push_back(std::move(entry));
    }
  }
  co_return co_await SendDataServer("update_skills_for_dragons", json::Serialize(request));
}

// ---- tutorial ----

engine::Task<bool> BackendConnection::FetchTutorialStep() {
  std::optional<std::string> reply = co_await FetchDataServer("get_tutorial_step_of_user");
  // "" is the helper's answer for a failed call: the step the holder has is still the latest.
  if (reply && reply->empty()) {
    LogError("no tutorial step came");
    co_return false;
  }
  try {
    // The server writes null for a step not reached yet.
    std::string text = reply.value_or("");
    // In {"a":null,"b":2} the word is found at 5 and replaced by a single 0, and the search goes
    // on at 6, right behind it. Without this step a null would reach the serializer where the step
    // record expects a number.
    for (std::size_t at = text.find("null"); at != std::string::npos; at = text.find("null", at + 1)) {
      text.replace(at, 4, "0");
    }
    // A missing reply is passed on as missing and not as the empty text made above, so the two
    // cases stay apart for the serializer.
    const std::optional<::TutorialStepServer> read =
        json::Deserialize<::TutorialStepServer>(reply ? std::optional<std::string>(text) : std::nullopt);
    if (!read) throw std::invalid_argument("the tutorial reply holds no step");
    // A new record replaces the old one, so whoever still holds the earlier pointer keeps the
    // earlier step.
    GameDataManager::Instance()->TutorialStepServer = std::make_shared<::TutorialStepServer>(*read);
    co_return true;
  } catch (const std::exception& e) {
    LogError(e.what());
  }
  co_return false;
}

// Only sends the step; the one in GameDataManager stays as it is until it is set or fetched again.
// The coroutine owns its copy, so the caller's record may be gone before the task finishes.
engine::Task<bool> BackendConnection::UpdateTutorialStep(::TutorialStepServer tutorialStepServer) {
  co_return co_await SendDataServer("update_tutorial_step_of_user", json::Serialize(tutorialStepServer));
}
