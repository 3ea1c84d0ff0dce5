#pragma once
// AppleSignIn: the Sign in with Apple stand-in, one per engine (Engine::Service), and the
// AppleAuthManager a game makes from it. A sign-in request is answered through the manager's
// pending callbacks, which run when the game pumps the manager (Update, once a frame), never
// inside the request. Nothing leaves the process: whether the platform supports the service,
// and what a request answers (an Apple ID credential for a chosen user, a credential of
// another kind, a cancel or a failure), is what a test or the front end chose.
//
// The identity token is a credential (the backend signs the player in with it), so the
// stand-in never logs it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

class AppleSignIn {
 public:
  enum class Answer { Success, OtherCredential, Cancel, Failure };
  enum class AuthorizationErrorCode { Canceled, Failed, InvalidResponse, NotHandled, Unknown };
  // What a request asks the player to share.
  enum LoginOptions : unsigned { None = 0, IncludeEmail = 1, IncludeFullName = 2 };

  struct AppleIdCredential {
    std::string user;  // the Apple user identifier
    std::string email;  // empty when the player shares none
    std::string fullName;
    std::vector<std::uint8_t> identityToken;  // UTF-8 text
    std::vector<std::uint8_t> authorizationCode;
  };
  // A credential of the request's answer; without an Apple ID credential it is of another kind
  // (a saved password, say).
  struct Credential {
    std::optional<AppleIdCredential> appleId;
  };

  static AppleSignIn& Current();
  static const char* ErrorName(AuthorizationErrorCode code);

  bool IsCurrentPlatformSupported() const { return supported_; }

  // ---- test and front-end controls ----
  void SetSupported(bool supported) { supported_ = supported; }
  void AnswerWith(Answer answer) { answer_ = answer; }
  // The credential a successful request answers: user id, e-mail (may be empty), token text.
  void SignInAs(std::string user, std::string email, std::string identityToken);

  // ---- what the game asked (tests read it) ----
  int requests() const { return requests_; }
  unsigned lastOptions() const { return lastOptions_; }

 private:
  friend class AppleAuthManager;

  bool supported_ = true;
  Answer answer_ = Answer::Success;
  std::string user_ = "apple-dev-user";
  std::string email_ = "apple.player@example.com";
  std::string token_ = "apple-dev-identity-token";
  int requests_ = 0;
  unsigned lastOptions_ = None;
};

class AppleAuthManager {
 public:
  using SuccessCallback = std::function<void(const AppleSignIn::Credential&)>;
  using ErrorCallback = std::function<void(AppleSignIn::AuthorizationErrorCode)>;

  explicit AppleAuthManager(AppleSignIn& service) : service_(&service) {}

  // Queues the answer the service chose now; it runs at a later Update.
  void LoginWithAppleId(unsigned options, SuccessCallback onSuccess, ErrorCallback onError);
  // Runs the answers pending; those queued meanwhile wait for the next Update.
  void Update();
  int pending() const { return static_cast<int>(pending_.size()); }

 private:
  AppleSignIn* service_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace services
