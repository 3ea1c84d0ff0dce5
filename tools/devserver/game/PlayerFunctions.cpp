/*
 * Connects the hero, dragon, skill and tutorial functions to one shared PlayerProgress. Reads
 * return the text it builds. Saves parse the body, store it, and then answer with the function's
 * fixture or, without one, a plain "Saved." envelope.
 */
#include "tools/devserver/game/PlayerFunctions.h"

#include <boost/json.hpp>
#include <memory>
#include <optional>
#include <string>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/game/PlayerProgress.h"

namespace devserver {
namespace {

// A save's body: a JSON list or object, as the function takes it.
boost::json::value RequestOf(const CallContext& call) {
  // The error-code overload lets a malformed body end as InvalidArgument instead of the parser's
  // own exception. A missing body is parsed as an empty text, which is not valid JSON, so it is
  // refused too. The shape of the value is checked later by the PlayerProgress method that takes
  // it.
  boost::system::error_code error;
  boost::json::value value = boost::json::parse(call.payload.value_or(""), error);
  if (error) throw Refusal::InvalidArgument("Invalid request body.");
  return value;
}

}  // namespace

void RegisterPlayerFunctions(DevServer& server, const std::shared_ptr<PlayerProgress>& progress) {
  // Captured by value below, since the handlers run after this function has returned.
  const std::string saved = R"({"message":["Saved."],"status":true})";

  // The campaign teams ("get_formation_of_user", "update_formation_of_user") are kept in the
  // same `progress` but registered by the world's lobby functions (WorldLobbyFunctions.cpp),
  // since the arena's team read shares the function id.
  server.RegisterFunction("get_user_dragons",
                          [progress](const CallContext& call) -> std::optional<std::string> {
                            return progress->Dragons(call.userId);
                          });
  server.RegisterFunction("update_skills_for_dragons",
                          [progress, saved](const CallContext& call) -> std::optional<std::string> {
                            // The save comes first: if it throws a refusal, the success text after
                            // it is not reached.
                            progress->SaveDragonSkills(call.userId, RequestOf(call));
                            return progress->FixtureText(call.functionId, saved);
                          });
  server.RegisterFunction("get_user_heros", [progress](const CallContext& call) -> std::optional<std::string> {
    return progress->Hero(call.userId);
  });
  server.RegisterFunction("get_user_skills",
                          [progress](const CallContext& call) -> std::optional<std::string> {
                            return progress->Skills(call.userId);
                          });
  server.RegisterFunction("create_user_hero_dragon",
                          [progress](const CallContext& call) -> std::optional<std::string> {
                            // No fallback text here, since CreateHero builds its reply from the
                            // dragons and skill it hands out.
                            return progress->CreateHero(call.userId, RequestOf(call));
                          });
  server.RegisterFunction("get_tutorial_step_of_user",
                          [progress](const CallContext& call) -> std::optional<std::string> {
                            return progress->TutorialStep(call.userId);
                          });
  server.RegisterFunction("update_tutorial_step_of_user",
                          [progress, saved](const CallContext& call) -> std::optional<std::string> {
                            progress->SaveTutorialStep(call.userId, RequestOf(call));
                            return progress->FixtureText(call.functionId, saved);
                          });
}

}  // namespace devserver
