/*
 * Loads fixture replies and turns them into the text that a round trip should produce.
 * ExpectedRoundTrip reads the fixture, compacts it so that layout doesn't count, and then applies
 * the row's edits in order. A missing fixture or an edit that matches nothing throws, so an
 * outdated row can't pass unnoticed.
 */
#include "tests/backend/records/RecordFixtures.h"

#include "tools/devserver/FixtureFiles.h"

namespace records_test {

std::string FixtureText(const std::string& functionId) {
  const std::optional<std::string> text = devserver::ReadFixture(QV_DEVSERVER_FIXTURES, functionId);
  if (!text) throw std::runtime_error("no fixture " + functionId);
  return *text;
}

std::string Compact(std::string_view text) {
  std::string out;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      out += c;
      // After a backslash the next character is taken as it is. In "a\"b c" the inner quote
      // therefore doesn't end the string, and the blank behind it is kept.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
      out += c;
    } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
      out += c;
    }
  }
  return out;
}

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& edits) {
  for (const auto& [from, to] : edits) {
    std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("fixture lacks " + from);
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text isn't replaced again. Later edits do see the results of earlier ones.
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  }
  return text;
}

std::string ExpectedRoundTrip(const RoundTripCase& row) {
  return Replaced(Compact(FixtureText(row.fixture)), row.rewrites);
}

}  // namespace records_test
