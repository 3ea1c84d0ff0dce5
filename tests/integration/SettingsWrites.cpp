/*
 * Edits an expected settings text in place so that it shows what a flow leaves in the store. Both
 * functions split the text into a map by key, change or remove single lines, and join the map
 * again in key order. The purchase lines are copied from the current settings; where these do not
 * hold what a purchase should leave, a marker line goes in, so the caller's comparison fails with
 * a readable reason.
 */
#include "tests/integration/SettingsWrites.h"

#include <map>
#include <sstream>

#include "frame/GameConfig.h"
#include "lobby/IAPManager.h"
#include "platform/services/InAppPurchase.h"
#include "tests/integration/MainRoadState.h"

namespace main_road {
namespace {

// The settings text by key: each line under the key it starts with.
std::map<std::string, std::string> LinesByKey(const std::string& settings) {
  std::map<std::string, std::string> lines;
  std::istringstream in(settings);
  // A line without " = " becomes its own key, since substr then takes the whole line; of two lines
  // with one key the later stays.
  for (std::string line; std::getline(in, line);) lines[line.substr(0, line.find(" = "))] = line + "\n";
  return lines;
}

std::string Joined(const std::map<std::string, std::string>& lines) {
  std::string text;
  for (const auto& [key, line] : lines) text += line;
  return text;
}

}  // namespace

void WithPurchaseKept(std::string& settings) {
  std::map<std::string, std::string> lines = LinesByKey(settings);
  const std::map<std::string, std::string> now = LinesByKey(ReadSettings());
  const IAPManager& manager = *IAPManager::Instance();
  const auto take = [&](const std::string& key) {
    const auto found = now.find(key);
    lines[key] = found != now.end() ? found->second : key + " = <not written>\n";
  };
  take(manager.IAP_PURCHASED_KEY);
  take(manager.IAP_RECEIPT_JSON_KEY);
  take(manager.KeptReceiptsKey());
  if (lines[manager.IAP_PURCHASED_KEY].find("true") == std::string::npos)
    lines[manager.IAP_PURCHASED_KEY] = manager.IAP_PURCHASED_KEY + " = <the purchase is not marked>\n";
  const auto& pending = services::InAppPurchase::Current().pendingPurchases();
  // The size is tested first, so front() is reached only with exactly one pending purchase.
  if (pending.size() != 1 ||
      lines[manager.KeptReceiptsKey()].find(pending.front().transactionID) == std::string::npos)
    lines[manager.KeptReceiptsKey()] =
        manager.KeptReceiptsKey() + " = <the store's pending purchase is not kept>\n";
  settings = Joined(lines);
}

void WithoutDeviceIds(std::string& settings) {
  std::map<std::string, std::string> lines = LinesByKey(settings);
  lines.erase(GameConfig::ACCOUNT_ID_LOCAL);
  lines.erase(GameConfig::ID_KEY);
  settings = Joined(lines);
}

}  // namespace main_road
