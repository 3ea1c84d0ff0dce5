#pragma once
// The bonus of one body part of a dragon, one record per stat; the dragon conversion fills
// them from the server's body parts and leaves the icons empty.
#include "backend/records/PlayerEnums.h"
#include "platform/engine/Sprite.h"

struct RarityBodyPartAttack {  // from "Claws"
  ::Rare Rare = ::Rare::Common;
  float AttackValue = 0;
  engine::Sprite Icon;
};

struct RarityBodyPartDefense {  // from "Chest Jade"
  ::Rare Rare = ::Rare::Common;
  float DefenseValue = 0;
  engine::Sprite Icon;
};

struct RarityBodyPartHP {  // from "Rune"
  ::Rare Rare = ::Rare::Common;
  float HPValue = 0;
  engine::Sprite Icon;
};

struct RarityBodyPartSpeed {  // from "Tail"
  ::Rare Rare = ::Rare::Common;
  float SpeedValue = 0;
  engine::Sprite Icon;
};

struct RarityBodyPartDodge {  // from "Eyes"
  ::Rare Rare = ::Rare::Common;
  float DodgeValue = 0;
  engine::Sprite Icon;
};

struct RarityBodyPartCrit {  // from "Horn"
  ::Rare Rare = ::Rare::Common;
  float CritValue = 0;
  engine::Sprite Icon;
};
