// The default word lists of the bad-word filter stand-in: mild words, enough for the send
// path to be seen masking. The real filter's lists are outside the game.
#include "platform/services/BadWordFilter.h"

namespace services {

std::vector<BadWordFilter::WordList> BadWordFilter::DefaultLists() {
  return {
      {"damn", "darn", "crap", "heck"},
      {"idiot", "moron", "stupid", "loser", "noob"},
  };
}

}  // namespace services
