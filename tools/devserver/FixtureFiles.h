#pragma once
// Fixture replies: tools/devserver/fixtures/<function id>.json, whose text is the reply
// payload as it stands. Read on every call, so a fixture can be edited while the server runs.
#include <filesystem>
#include <optional>
#include <string>

namespace devserver {

// nullopt when there is no such file, or the id is not a plain name (letters, digits, '_', '-').
std::optional<std::string> ReadFixture(const std::filesystem::path& folder, const std::string& functionId);

}  // namespace devserver
