/*
 * Logs name and value pairs from CSV text that comes from a web address or from a local file.
 * Start launches a routine that waits for the download and splits it into lines, while the file
 * reader collects its lines itself; both hand the rows to the same logging helper.
 */
#include "frame/devtools/GoogleSheetReader.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/net/HttpGet.h"

namespace {

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. The
// result therefore has at least one element.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find(separator, from);
    pieces.emplace_back(
        text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) return pieces;
    from = end + 1;
  }
}

std::string WithoutQuotes(std::string field) {
  std::erase(field, '"');
  return field;
}

// Each row of two fields or more as "name = value", the double quotes of both removed; a row
// without a value (a blank line, the end of the text) says nothing.
void LogRows(const std::vector<std::string>& rows) {
  for (const std::string& row : rows) {
    const std::vector<std::string> fields = Split(row, ',');
    if (fields.size() < 2) continue;
    engine::Log::Info(WithoutQuotes(fields[0]) + " = " + WithoutQuotes(fields[1]));
  }
}

}  // namespace

void GoogleSheetReader::Start() {
  if (m_publicLinkGoogleSheet.empty()) {
    engine::Log::Info(std::string("GoogleSheetReader: no sheet address (local setting ") + kAddressSetting +
                      ")");
    return;
  }
  StartRoutine(ReadSheet(m_publicLinkGoogleSheet));
}

// The address is taken by value so that the routine owns it while it is suspended.
engine::Routine GoogleSheetReader::ReadSheet(std::string address) {
  std::string text;
  std::string failure;
  bool failed = false;
  try {
    text = co_await net::HttpGet(std::move(address));
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  // A separate flag marks the failure, since the text of an exception may be empty.
  if (failed) {
    engine::Log::Info(failure);
    co_return;
  }
  LogRows(Split(text, '\n'));
}

void GoogleSheetReader::ReadCSVFileInResources() {
  const std::filesystem::path file =
      engine::Application::persistentDataPath() / "Resources" / kTokenBalancingFile;
  std::ifstream in(file);
  if (!in) {
    engine::Log::Info("GoogleSheetReader: cannot read " + file.string());
    return;
  }
  std::vector<std::string> rows;
  // An empty line ends the reading even when more rows follow it.
  for (std::string row; std::getline(in, row) && !row.empty();) rows.push_back(row);
  LogRows(rows);
}
