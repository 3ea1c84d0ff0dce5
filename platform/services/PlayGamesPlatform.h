#pragma once
// PlayGamesPlatform: the Google Play Games sign-in stand-in, one per engine (Engine::Service).
// The game initialises it with a client configuration, activates it as the engine's social
// platform and asks it to authenticate the local player; the answer comes on the main thread
// in the next frame. Nothing leaves the process: which player signs in, and whether the
// player signs in at all, is what a test or the front end chose (AnswerWith, SignInAs).
//
// The local user's id is a credential (the backend signs the player in with it), so the
// stand-in never logs it.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}  // namespace engine

namespace services {

class PlayGamesPlatform {
 public:
  // The settings the game builds its client with; the stand-in keeps only what was asked.
  struct ClientConfiguration {
    bool defaults = true;  // built with the builder's default settings
  };
  // How an authentication request may talk to the player.
  enum class Interactivity { CanPromptAlways, CanPromptOnce, NoPrompt };
  enum class SignInStatus { Success, Canceled, InternalError, NotAuthenticated };
  // What the next authentications answer.
  enum class Answer { Success, Cancel, Failure };

  struct LocalUser {
    std::string id;
    std::string userName;
    bool authenticated = false;
  };

  using AuthenticateCallback = std::function<void(SignInStatus)>;

  PlayGamesPlatform();
  PlayGamesPlatform(const PlayGamesPlatform&) = delete;
  PlayGamesPlatform& operator=(const PlayGamesPlatform&) = delete;

  static PlayGamesPlatform& Current();
  static const char* StatusName(SignInStatus status);

  void InitializeInstance(const ClientConfiguration& configuration);
  // Makes this the engine's social platform (counted; there is no other).
  void Activate();
  bool IsActive() const { return active_; }
  // Answers the callback in the next frame with what AnswerWith chose; on success the local
  // user is the chosen player, otherwise it is signed out.
  void Authenticate(Interactivity interactivity, AuthenticateCallback callback);
  void SignOut();
  const LocalUser& localUser() const { return localUser_; }

  // ---- what the game asked (tests read it) ----
  int initializeCalls() const { return initializeCalls_; }
  int activateCalls() const { return activateCalls_; }
  int authenticateCalls() const { return authenticateCalls_; }
  const ClientConfiguration& configuration() const { return configuration_; }
  Interactivity lastInteractivity() const { return lastInteractivity_; }

  // ---- test and front-end controls ----
  void AnswerWith(Answer answer) { answer_ = answer; }
  // The player a successful authentication signs in.
  void SignInAs(std::string playerId, std::string userName);

 private:
  void Complete(const AuthenticateCallback& callback);

  engine::Engine* engine_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // posted answers check it
  ClientConfiguration configuration_;
  Interactivity lastInteractivity_ = Interactivity::NoPrompt;
  Answer answer_ = Answer::Success;
  std::string playerId_ = "g-dev-player";
  std::string userName_ = "PlayGamesPlayer";
  LocalUser localUser_;
  bool active_ = false;
  int initializeCalls_ = 0;
  int activateCalls_ = 0;
  int authenticateCalls_ = 0;
};

}  // namespace services
