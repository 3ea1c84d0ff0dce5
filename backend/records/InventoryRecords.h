#pragma once
// The inventory records, all read and written with the general serializer
// (json::Deserialize / json::Serialize): the "get_user_inventory" reply, the request of
// "start_user_inventory_actions" and its reply, the city's envelope over the items made.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/InventoryType.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RpcResponse.h"
#include "platform/json/FieldOptions.h"
#include "platform/json/RawJson.h"

namespace QV::Inventory {

// One item, generic over its metadata record.
template <class T>
struct InventoryItemServer {
  InventoryType type = InventoryType::dragon_stone;  // by member name
  std::string name;  // for a body part also the key of its sprite
  std::int32_t amount = 0;
  std::string description;
  T data{};
  std::vector<std::string> actions;  // the first is the one used

  bool operator==(const InventoryItemServer&) const = default;

  BOOST_DESCRIBE_CLASS(InventoryItemServer, (), (type, name, amount, description, data, actions), (), ())
};

template <class T>
constexpr auto qv_json_field_options(const InventoryItemServer<T>*) {
  using QvJsonSelf = InventoryItemServer<T>;
  return std::make_tuple(QV_JSON_ENUM_BY_NAME(type));
}

// Metadata of a body part; the client reads rarity, element and class (member names).
struct BodyPartMetadataServer {
  std::string id;
  std::string rarity;
  std::string for_dragon_element;
  std::string for_dragon_class;
  std::string bonus_unit;
  std::string user_id;
  std::string body_name;
  std::int32_t bonus_value = 0;
  std::string attr_bonus;
  std::string order_id;
  bool deleted = false;
  std::string update_at;
  std::string create_at;

  bool operator==(const BodyPartMetadataServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(BodyPartMetadataServer, (),
                      (id, rarity, for_dragon_element, for_dragon_class, bonus_unit, user_id, body_name, bonus_value,
                       attr_bonus, order_id, deleted, update_at, create_at))

// Metadata of a skill; the client reads DragonClass and Name.
struct SkillMetadataServer {
  std::string ID;
  std::string Name;
  std::string SkillType;
  std::string BoSymbol;
  std::string Description;
  std::string DragonClass;
  std::string DragonType;

  bool operator==(const SkillMetadataServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(SkillMetadataServer, (), (ID, Name, SkillType, BoSymbol, Description, DragonClass, DragonType))

// Metadata of a miscellaneous item; data is sent back exactly as it came.
struct MiscMetadataServer {
  std::string id;
  json::RawJson data;

  bool operator==(const MiscMetadataServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(MiscMetadataServer, (), (id, data))

// Reply of "get_user_inventory".
struct ResponseInventoryServer {
  std::vector<InventoryItemServer<MiscMetadataServer>> misc;
  std::vector<InventoryItemServer<BodyPartMetadataServer>> body_part;
  std::vector<InventoryItemServer<SkillMetadataServer>> skill;

  bool operator==(const ResponseInventoryServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(ResponseInventoryServer, (), (misc, body_part, skill))

// Payload of "start_user_inventory_actions".
struct SendInventoryAction {
  std::string action;  // the item's first offered action
  std::string type;    // the item's type as its member name
  MiscMetadataServer data;

  // The request that uses `item` with its first action; none offered sends "".
  static SendInventoryAction For(const InventoryItemServer<MiscMetadataServer>& item);

  bool operator==(const SendInventoryAction&) const = default;
};
BOOST_DESCRIBE_STRUCT(SendInventoryAction, (), (action, type, data))

// The reply of "start_user_inventory_actions", InventoryActionReply, is named in
// backend/records/ReplyEnvelopes.h; with the records above it is complete.

}  // namespace QV::Inventory
