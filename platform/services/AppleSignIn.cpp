/*
 * Turns a sign-in request into a stored callback and runs it when the manager is pumped.
 * LoginWithAppleId reads the chosen answer and the user data from the shared service, records the
 * request there and queues one closure on its own manager. Update then empties that manager's
 * queue. Managers can share a service, but each has to be pumped for its own answers to arrive.
 */
#include "platform/services/AppleSignIn.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace services {

namespace {
std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}
}  // namespace

AppleSignIn& AppleSignIn::Current() {
  return engine::Engine::Current().Service<AppleSignIn>();
}

const char* AppleSignIn::ErrorName(AuthorizationErrorCode code) {
  switch (code) {
    case AuthorizationErrorCode::Canceled: return "Canceled";
    case AuthorizationErrorCode::Failed: return "Failed";
    case AuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
    case AuthorizationErrorCode::NotHandled: return "NotHandled";
    case AuthorizationErrorCode::Unknown: return "Unknown";
  }
  return "Unknown";
}

void AppleSignIn::SignInAs(std::string user, std::string email, std::string identityToken) {
  user_ = std::move(user);
  email_ = std::move(email);
  token_ = std::move(identityToken);
}

void AppleAuthManager::LoginWithAppleId(unsigned options, SuccessCallback onSuccess, ErrorCallback onError) {
  AppleSignIn& service = *service_;
  ++service.requests_;
  service.lastOptions_ = options;
  switch (service.answer_) {
    case AppleSignIn::Answer::Success: {
      // Built at request time and owned by the closure, so a later SignInAs affects only later
      // requests.
      AppleSignIn::AppleIdCredential credential{service.user_, service.email_, "Apple Player",
                                                Bytes(service.token_), Bytes("apple-dev-authorization-code")};
      pending_.push_back([onSuccess = std::move(onSuccess), credential = std::move(credential)] {
        // Calling an empty std::function would throw std::bad_function_call, so a missing callback
        // is skipped.
        if (onSuccess) onSuccess(AppleSignIn::Credential{credential});
      });
      return;
    }
    case AppleSignIn::Answer::OtherCredential:
      pending_.push_back([onSuccess = std::move(onSuccess)] {
        // The credential's appleId stays unset, which is how the success callback tells this
        // answer from an Apple ID one.
        if (onSuccess) onSuccess(AppleSignIn::Credential{});
      });
      return;
    case AppleSignIn::Answer::Cancel:
    case AppleSignIn::Answer::Failure: {
      const auto code = service.answer_ == AppleSignIn::Answer::Cancel ? AppleSignIn::AuthorizationErrorCode::Canceled
                                                                        : AppleSignIn::AuthorizationErrorCode::Failed;
      pending_.push_back([onError = std::move(onError), code] {
        if (onError) onError(code);
      });
      return;
    }
  }
}

void AppleAuthManager::Update() {
  // Emptying pending_ first lets a callback call LoginWithAppleId without growing the vector this
  // loop walks.
  std::vector<std::function<void()>> due = std::exchange(pending_, {});
  for (const auto& answer : due) {
    // The try sits inside the loop so that one throwing callback does not cost the later ones
    // their answer.
    try {
      answer();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Sign in with Apple: error in a callback: ") + e.what());
    }
  }
}

}  // namespace services
