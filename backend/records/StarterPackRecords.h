#pragma once
// The starter-pack records. The replies of "get_starter_package_info" and
// "update_user_starter_package" and the store's receipt text are read with the engine's
// JSON utility (json::JsonUtility); the receipt is sent back with the general serializer.
// "messsage" and "old" are the server's own keys.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>

// The offer; engine's JSON utility.
struct StarterPackData {
  bool bought = false;
  std::int32_t gold = 0;
  std::int32_t iron = 0;
  std::int32_t wood = 0;
  std::int32_t stamina = 0;
  float price = 0.0f;  // dollars

  bool operator==(const StarterPackData&) const = default;
};
BOOST_DESCRIBE_STRUCT(StarterPackData, (), (bought, gold, iron, wood, stamina, price))

// Reply of "get_starter_package_info"; engine's JSON utility.
struct StarterPack {
  std::string status;
  std::string messsage;
  StarterPackData data;

  bool operator==(const StarterPack&) const = default;
};
BOOST_DESCRIBE_STRUCT(StarterPack, (), (status, messsage, data))

// What a purchase granted; engine's JSON utility.
struct StarterPackDataAfterPurchase {
  std::int32_t old = 0;  // the gold granted
  std::int32_t iron = 0;
  std::int32_t wood = 0;
  std::int32_t stamina = 0;
  std::string dragon_bo_symbol;
  std::string skill_name;

  bool operator==(const StarterPackDataAfterPurchase&) const = default;
};
BOOST_DESCRIBE_STRUCT(StarterPackDataAfterPurchase, (), (old, iron, wood, stamina, dragon_bo_symbol, skill_name))

// Reply of "update_user_starter_package"; engine's JSON utility.
struct StarterPackAfterPurchase {
  std::string status;  // "success" when the pack was granted
  std::string messsage;
  StarterPackDataAfterPurchase data;

  bool IsGranted() const { return status == "success"; }

  bool operator==(const StarterPackAfterPurchase&) const = default;
};
BOOST_DESCRIBE_STRUCT(StarterPackAfterPurchase, (), (status, messsage, data))

// The store's receipt: read from the purchased product's receipt text (engine's JSON
// utility), sent whole as the payload of "update_user_starter_package" (general serializer).
struct PurchaseReceipt {
  std::string Payload;
  std::string Store;
  std::string TransactionID;

  bool operator==(const PurchaseReceipt&) const = default;
};
BOOST_DESCRIBE_STRUCT(PurchaseReceipt, (), (Payload, Store, TransactionID))
