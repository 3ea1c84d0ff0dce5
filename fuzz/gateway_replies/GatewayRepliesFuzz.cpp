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
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/common/ParserTable.h"
#include "fuzz/gateway_replies/ReplyReading.h"

namespace {

// Every family's readers, in one table whose order gives each its first byte.
const std::vector<fuzz::Parser>& Parsers() {
  static const std::vector<fuzz::Parser> parsers = [] {
    std::vector<fuzz::Parser> all;
    for (const auto family : {gateway_fuzz::PlayerReplies(), gateway_fuzz::CampaignAndArenaReplies(),
                              gateway_fuzz::CityAndInventoryReplies()}) {
      all.insert(all.end(), family.begin(), family.end());
    }
    return all;
  }();
  return parsers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::ListParsersWhenAsked(Parsers());
  fuzz::DropLogLines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadSelected(Parsers(), data, size);
  return 0;
}
