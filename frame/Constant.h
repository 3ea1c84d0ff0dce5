#pragma once
// Constant: the build's fixed configuration: one block of backend endpoint settings and
// marketplace page links per environment (main, dev, test), the current block the rest of
// the system reads, the other web links, and the stamina and chat constants.
//
// The environment blocks are settings, not code: LoadEndpointSettings reads them from a
// configuration file; without one they point at the embedded dev server. Server keys are
// never logged.
#include <filesystem>
#include <string>

class Constant {
 public:
  // The current block, copied from one environment block at start (ChooseEnvironment).
  static inline std::string backend_scheme;
  static inline std::string backend_host;
  static inline int backend_port = 0;
  static inline std::string backend_serverKey;
  static inline std::string accountPageURL;
  static inline std::string shopPageURL;
  static inline std::string heroPageURL;

  static inline std::string backend_scheme_mainnet = "http";
  static inline std::string backend_host_mainnet = "127.0.0.1";
  static inline int backend_port_mainnet = 7350;
  static inline std::string backend_serverKey_mainnet = "devserver";
  static inline std::string accountPageURL_mainnet = "https://market.quorvane.example/account";
  static inline std::string shopPageURL_mainnet = "https://market.quorvane.example/shop/heroes";
  static inline std::string heroPageURL_mainnet = "https://market.quorvane.example/shop/heroes";

  static inline std::string backend_scheme_dev = "http";
  static inline std::string backend_host_dev = "127.0.0.1";
  static inline int backend_port_dev = 7350;
  static inline std::string backend_serverKey_dev = "devserver-shared";
  static inline std::string accountPageURL_dev = "https://market-dev.quorvane.example/account";
  static inline std::string shopPageURL_dev = "https://market-dev.quorvane.example/shop/chests";
  static inline std::string heroPageURL_dev = "https://market-dev.quorvane.example/shop/heroes";

  static inline std::string backend_scheme_test = "http";
  static inline std::string backend_host_test = "127.0.0.1";
  static inline int backend_port_test = 7350;
  static inline std::string backend_serverKey_test = "devserver-shared";
  static inline std::string accountPageURL_test = "https://market-test.quorvane.example/account";
  static inline std::string shopPageURL_test = "https://market-test.quorvane.example/shop/chests";
  static inline std::string heroPageURL_test = "https://market-test.quorvane.example/shop/heroes";

  static inline std::string homePageURL = "https://quorvane.example";
  static inline std::string bundleURL = "https://assets.quorvane.example";
  static constexpr int StaminaCooldownTime = 1728;
  static inline std::string StaminaKey = "Stamina";
  static inline std::string GlobalChatZone = "General";
  static inline std::string GlobalChatId = "0";
  static constexpr int TimeDelayChat = 10;
  static inline std::string AndroidLink = "https://play.google.com/store/apps/details?id=example.quorvane";
  static inline std::string IOSLink = "https://apps.apple.com/app/id0000000000";
  static inline std::string facebookURL = "https://www.facebook.com/quorvane.example";
  static inline std::string telegramURL = "https://t.me/quorvane_example";
  static inline std::string twitterURL = "https://twitter.com/quorvane_example";
  static inline std::string discordURL = "https://discord.gg/quorvane-example";
  static inline std::string facebookCommunityURL = "https://www.facebook.com/groups/quorvane.example";
  static inline std::string memberShipURL = "https://quorvane.example/membership";
  static inline std::string starterPackAndMemberShipURL = "https://quorvane.example/membership";
  // The marketplace's root page, the outside wallet app's universal-link address and the
  // Android app store's app-details page, used by the sign-in panel's marketplace links.
  static inline std::string marketplaceURL = "https://market.quorvane.example/";
  static inline std::string walletLinkURL = "https://phantom.app/";
  static inline std::string appStoreDetailsURL = "https://play.google.com/store/apps/details";

  // Copies one environment block into the current block: main, else test, else dev, by
  // the first flag set; with no flag set nothing is copied.
  static void ChooseEnvironment(bool mainFlag, bool testFlag, bool devFlag);

  // Replaces the environment blocks with those of a JSON file:
  //   {"mainnet": {"scheme": "https", "host": "...", "port": 443, "serverKey": "...",
  //                "accountPageURL": "...", "shopPageURL": "...", "heroPageURL": "..."},
  //    "dev": {...}, "test": {...}}
  // A block or field that the file leaves out keeps its value. Answers false, with a log
  // line naming the file (never a value), when the file cannot be read or understood; the
  // blocks are then left as they were.
  static bool LoadEndpointSettings(const std::filesystem::path& file);
};
