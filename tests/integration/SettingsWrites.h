#pragma once
// SettingsWrites: what a flow writes in the settings store, on MainRoadState's settings text
// (one "key = value" line a key, in key order): the fault matrix expects it of the flows
// that write there whatever their call answers, or only once it went through.
#include <string>

namespace main_road {

// The purchase manager's lines as a completed store purchase leaves them before its receipt
// goes to the server: the purchased flag, the receipt text and the receipts kept for the
// server, taken from the settings as they are now. Where the kept receipts do not hold the
// store's pending purchase, or the flag is not set, a line saying so goes in instead.
void WithPurchaseKept(std::string& settings);

// The device's stored ids removed, as a deleted account leaves the settings.
void WithoutDeviceIds(std::string& settings);

}  // namespace main_road
