/*
 * Loads a function's canned reply, <functionId>.json, from the folder at each call, so an edited
 * file counts from the next read. A name or file that will not do gives nullopt.
 */
#include "tools/devserver/FixtureFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace devserver {
namespace {

// Keeps a function id from naming a file outside the fixtures folder.
bool IsPlainName(const std::string& id) {
  // Dots and slashes fail the test, so "../x" is refused. The cast is needed because isalnum is
  // undefined for negative values.
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
  });
}

}  // namespace

std::optional<std::string> ReadFixture(const std::filesystem::path& folder, const std::string& functionId) {
  if (!IsPlainName(functionId)) return std::nullopt;
  const std::filesystem::path file = folder / (functionId + ".json");
  std::error_code ec;
  // With ec passed, a missing file or folder gives false instead of an exception.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace devserver
