#pragma once
// SavedEndpoints: every endpoint setting of Constant (the current block and the main, dev and
// test blocks: scheme, host, port, server key and the three page links), put back when it
// goes out of scope. A fixture holds one as a member, or a test at its top, so a failed
// assertion cannot leave later tests pointed elsewhere (the app's start-up and the embedded
// dev server change them too).
#include <string>
#include <vector>

namespace testing_support {

class SavedEndpoints {
 public:
  SavedEndpoints();
  ~SavedEndpoints();
  SavedEndpoints(const SavedEndpoints&) = delete;
  SavedEndpoints& operator=(const SavedEndpoints&) = delete;

 private:
  std::vector<std::string> texts_;
  std::vector<int> ports_;
};

}  // namespace testing_support
