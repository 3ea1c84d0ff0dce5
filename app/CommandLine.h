#pragma once
// The quorvane command line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool fast = false;  // game time at 60 frames a second as fast as the CPU allows, not real time
  std::optional<std::filesystem::path> script;     // commands from a file instead of stdin
  std::optional<std::filesystem::path> dataDir;    // local settings folder
  std::optional<std::string> backend;              // a backend URL instead of the embedded dev server
  std::optional<std::filesystem::path> endpoints;  // the environment blocks' settings file
  std::optional<std::string> devScene;  // a development scene to open instead of the game, with no server
  std::optional<std::string> socialAnswer;  // what the Play Games and Apple sign-ins answer: success, cancel, fail
  std::optional<std::string> socialPlayer;  // the player id and identity token a social sign-in carries
  bool newPlayer = false;  // the embedded dev server's players start without a hero
  // The embedded dev server writes every secret it issues or receives here (a leak scan's list).
  std::optional<std::filesystem::path> issuedSecrets;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the arguments were understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// Why --dev-scene cannot open name, with the names it can open; empty when it can.
std::string DevSceneError(const std::string& name);

}  // namespace app
