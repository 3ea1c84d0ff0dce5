/*
 * Simulates sign-in by posting each answer to the engine's dispatch queue instead of answering
 * inside the request. Authenticate records the request and Complete later turns the chosen answer
 * into a local user and a status. The local user is updated before the callback runs, so the
 * callback can already read it.
 */
#include "platform/services/PlayGamesPlatform.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"

namespace services {

PlayGamesPlatform::PlayGamesPlatform() : engine_(&engine::Engine::Current()) {}

PlayGamesPlatform& PlayGamesPlatform::Current() {
  return engine::Engine::Current().Service<PlayGamesPlatform>();
}

const char* PlayGamesPlatform::StatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::InternalError: return "InternalError";
    case SignInStatus::NotAuthenticated: return "NotAuthenticated";
  }
  return "Unknown";
}

void PlayGamesPlatform::InitializeInstance(const ClientConfiguration& configuration) {
  configuration_ = configuration;
  ++initializeCalls_;
}

void PlayGamesPlatform::Activate() {
  active_ = true;
  ++activateCalls_;
}

void PlayGamesPlatform::Authenticate(Interactivity interactivity, AuthenticateCallback callback) {
  ++authenticateCalls_;
  lastInteractivity_ = interactivity;
  // The weak pointer expires with this object, so an answer still queued after its destruction
  // does nothing instead of using a dangling pointer.
  std::weak_ptr<bool> alive = alive_;
  engine_->dispatchQueue()->Post([this, alive, callback = std::move(callback)] {
    if (alive.lock()) Complete(callback);
  });
}

// The answer and player are read here, not in Authenticate, so AnswerWith or SignInAs called
// before the queue runs still decides a pending request.
void PlayGamesPlatform::Complete(const AuthenticateCallback& callback) {
  SignInStatus status = SignInStatus::Success;
  switch (answer_) {
    case Answer::Success:
      localUser_ = {playerId_, userName_, true};
      break;
    case Answer::Cancel:
      status = SignInStatus::Canceled;
      localUser_ = {};
      break;
    case Answer::Failure:
      status = SignInStatus::InternalError;
      localUser_ = {};
      break;
  }
  if (!callback) return;
  try {
    callback(status);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Play Games: error in the authentication callback: ") + e.what());
  }
}

void PlayGamesPlatform::SignOut() {
  // Clears only the signed-in user; the chosen player stays, so the next successful authentication
  // signs in the same one.
  localUser_ = {};
}

void PlayGamesPlatform::SignInAs(std::string playerId, std::string userName) {
  playerId_ = std::move(playerId);
  userName_ = std::move(userName);
}

}  // namespace services
