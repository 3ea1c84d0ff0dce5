#include "tools/devserver/IssuedSecrets.h"

#include <fstream>

namespace devserver {

void IssuedSecrets::Record(std::string_view kind, std::string_view value) const {
  if (file_.empty() || value.empty()) return;
  std::lock_guard lock(mutex_);
  // Opened for each line, so a run killed at any moment leaves every line written so far.
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << kind << '\t' << value << '\n';
}

}  // namespace devserver
