#pragma once
// GoogleSheetReader: reads a spreadsheet of balancing values, published as CSV, and logs each
// row's name and value. A development tool: it only logs what it read, and nothing in the game
// calls it. The address is development data, not game configuration: the scene sets it (the
// development scene from the local setting kAddressSetting); with none the reader says so once.
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class Routine;
}

class GoogleSheetReader : public engine::Behaviour {
 public:
  // The local setting the development scene reads the address from.
  static constexpr const char* kAddressSetting = "dev_google_sheet_address";
  // The token balancing file, in the "Resources" folder of the application's data folder.
  static constexpr const char* kTokenBalancingFile = "TokenBalancing.csv";

  // The public CSV export address of the sheet.
  std::string m_publicLinkGoogleSheet;

  // The same rows read from the token balancing file, up to its first empty line.
  void ReadCSVFileInResources();

 protected:
  void Start() override;

 private:
  engine::Routine ReadSheet(std::string address);
};
