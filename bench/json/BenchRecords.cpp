/*
 * Builds the benchmark records in memory from a seeded pseudo-random sequence. Each maker starts
 * its own Numbers, so its result depends neither on the other makers nor on the order they are
 * called in. Within a maker every value comes from the next draw, so adding, removing or moving a
 * draw changes the values after it and with them the text being measured.
 */
#include "bench/json/BenchRecords.h"

#include <cstdint>

namespace bench_json {
namespace {

// A fixed sequence, so every run reads the same texts.
class Numbers {
 public:
  // Returns 0 to below - 1; below must be positive, as it is the divisor. The state wraps modulo
  // 2^64 by unsigned arithmetic, and the shift keeps its top 31 bits, since the low bits of such a
  // generator repeat after short periods.
  int Next(int below) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(below));
  }

 private:
  std::uint64_t state_ = 42;
};

// Braces evaluate their items from left to right, so the four draws go to the fields in a fixed
// order; a function call's arguments would not promise that.
BodyPart MakePart(Numbers& n) { return {n.Next(500), 1 + n.Next(30), n.Next(900), n.Next(900)}; }

DragonSkill MakeDragonSkill(Numbers& n) {
  return {"skill_" + std::to_string(n.Next(10000)), "Flame Breath " + std::to_string(n.Next(50)), 1 + n.Next(10),
          n.Next(5)};
}

}  // namespace

BattleReply MakeBattleReply() {
  Numbers n;
  BattleReply reply;
  reply.battle_id = "b7e1c0a2-5d3f-4c8e-9a61-2f4d8b9e0c17";
  reply.win = true;
  reply.exp_reward = 1250;
  reply.gold_reward = 830;
  for (int t = 0; t < 200; ++t) {
    BattleTurn turn;
    turn.turn = t + 1;
    turn.attacker = 1000 + n.Next(10);
    const int victims = 1 + n.Next(5);
    for (int v = 0; v < victims; ++v) {
      // The two HP values are drawn independently and do not add up across turns, and one target
      // may appear twice in a turn.
      turn.victims.push_back({2000 + n.Next(10), n.Next(3000), n.Next(20000), n.Next(4) == 0, n.Next(6) == 0});
    }
    turn.crit = n.Next(4) == 0;
    turn.dodge = n.Next(6) == 0;
    turn.skill = {"skill_" + std::to_string(n.Next(100)), "Storm Claw", "damage_aoe", "anim_storm_claw_02",
                  1 + n.Next(10)};
    for (int s = 0; s < 6; ++s) turn.speeds.push_back(80 + n.Next(120));
    reply.ListOfBattleTurn.push_back(std::move(turn));
  }
  return reply;
}

DragonList MakeDragons() {
  Numbers n;
  DragonList list;
  for (int i = 0; i < 200; ++i) {
    Dragon d;
    d.user_dragon_id = "ud_" + std::to_string(100000 + i);
    d.body_symbol = "H" + std::to_string(n.Next(9)) + "B" + std::to_string(n.Next(9)) + "W" + std::to_string(n.Next(9)) +
                    "T" + std::to_string(n.Next(9));
    d.rarity = static_cast<Rarity>(n.Next(4));
    // The bounds of these casts equal the number of enumerators (4, 6 and 4) and must follow the
    // enums: too large a bound gives values without a name, too small a one leaves enumerators
    // out.
    d.element = static_cast<Element>(n.Next(6));
    d.dragon_class = static_cast<DragonClass>(n.Next(4));
    d.head = MakePart(n);
    d.body = MakePart(n);
    d.wings = MakePart(n);
    d.tail = MakePart(n);
    d.horn = MakePart(n);
    d.eyes = MakePart(n);
    d.hp = 5000 + n.Next(20000);
    d.attack = 300 + n.Next(2000);
    d.defense = 300 + n.Next(2000);
    d.speed = 80 + n.Next(120);
    d.level = 1 + n.Next(60);
    d.exp = n.Next(100000);
    d.skill_1 = MakeDragonSkill(n);
    d.skill_2 = MakeDragonSkill(n);
    d.skill_3 = MakeDragonSkill(n);
    list.Items.push_back(std::move(d));
  }
  return list;
}

MailList MakeMails() {
  Numbers n;
  MailList list;
  for (int i = 0; i < 100; ++i) {
    Mail m;
    m.id = "mail_" + std::to_string(500000 + i);
    m.title = "Season " + std::to_string(1 + n.Next(9)) + " arena rewards";
    // The line break in the text must be escaped in JSON, so the strings are not all plain runs of
    // characters.
    m.content =
        "Congratulations, commander! Your team finished the arena season in the top ranks. "
        "Claim your rewards before the mail expires.\nRank: " +
        std::to_string(1 + n.Next(500));
    // Zero to three rewards, so empty arrays can occur too.
    const int rewards = n.Next(4);
    for (int r = 0; r < rewards; ++r) {
      m.rewards.push_back({"item_" + std::to_string(n.Next(300)), r % 2 == 0 ? "currency" : "chest", 1 + n.Next(999)});
    }
    m.is_read = n.Next(2) == 0;
    m.is_claimed = n.Next(3) == 0;
    m.is_system = n.Next(5) == 0;
    // 10 + (0 to 17) gives days 10 to 27, two digits without padding and valid in any month.
    m.created_at = "2024-03-" + std::to_string(10 + n.Next(18)) + "T08:15:30.000Z";
    m.expired_at = "2024-04-" + std::to_string(10 + n.Next(18)) + "T08:15:30.000Z";
    list.Items.push_back(std::move(m));
  }
  return list;
}

}  // namespace bench_json
