#include "account/Login.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "account/EmailText.h"
#include "account/GuestDeviceId.h"
#include "account/LoginCalls.h"
#include "account/register/ResetPass.h"
#include "backend/BackendConnection.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/Errors.h"
#include "platform/net/UrlEncoding.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr const char* kLoginFailTitle = "LOGIN FAIL";
constexpr const char* kCannotConnectText = "Can't connect to the server!";
constexpr const char* kSignInIgnored = "Login: a sign-in is already running; this one is ignored";
constexpr std::string_view kMaskedId = "<device id>";
constexpr const char* kTestnetOverRefusal = "Requested resource was not found.";
constexpr const char* kTestnetOverText =
    "Your Testnet is completed. Please wait for the Announcement of Testnet Winner on our Official Channel.";

void ShowMessage(const std::string& title, const std::string& text) {
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(title, text);
}

// How a failed authentication or refresh ended: refused by the server (with its message)
// or not answered at all.
struct Failure {
  bool refused = false;
  std::string message;
};

Failure Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const net::ApiError& refusal) {
    // The backend refuses with its own error record, whose code is never 0. An error status
    // without one (a proxy's HTML 500, say) means the backend was not reached.
    return {refusal.code() != 0, refusal.what()};
  } catch (const std::exception& e) {
    return {false, e.what()};
  } catch (...) {
    return {false, "unknown error"};
  }
}

// A credential the sign-in keeps goes to the settings file at once: it is the only way back
// to the account, and a kill before the next save would lose it.
void KeepOnDisk() {
  if (!engine::PlayerPrefs::Save()) engine::Log::Warning("Login: the sign-in's settings are not on disk yet");
}

}  // namespace

void Login::Show() {
  gameObject()->SetActive(true);
}

void Login::Hide() {
  gameObject()->SetActive(false);
}

void Login::Start() {
  // Only Play Games is offered beside guest and e-mail: the Apple button stays hidden.
  SetActive(m_loginAppleButton, false);
  SetActive(m_loginGoogleButton, false);
  system = ui::EventSystem::current();
  SetActive(m_loginGoogleButton, true);
}

void Login::OnEnable() {
  const std::string storedEmail = engine::PlayerPrefs::GetString(kEmailKey, "");
  if (!storedEmail.empty() && emailInput) emailInput->SetText(storedEmail);
  if (m_loginRect) m_loginRect->sizeDelta = {1300, 900};
  SetActive(m_homepageButton, false);
  SetActive(m_marketplaceButton, false);
}

void Login::Update() {
  if (!system) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) MoveFocusToNextField();
  if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
    engine::Log::Info("Enter");
    LoginGame();
  }
}

void Login::MoveFocusToNextField() {
  engine::GameObject* selected = system->currentSelectedGameObject();
  if (selected == nullptr) return;
  auto* current = selected->GetComponent<ui::Selectable>();
  if (current == nullptr) return;
  ui::Selectable* next = current->FindSelectableOnDown();
  if (next == nullptr) next = current->FindSelectableOnUp();
  if (next == nullptr) return;
  if (auto* input = next->gameObject()->GetComponent<ui::InputField>()) input->ActivateInputField();
  system->SetSelectedGameObject(next->gameObject());
}

bool Login::BeginSignIn() {
  if (signInRunning_) {
    engine::Log::Info(kSignInIgnored);
    return false;
  }
  signInRunning_ = true;
  return true;
}

// ---- guest sign-in ----

void Login::PlayAsGuest() {
  if (!BeginSignIn()) return;
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::press_button_guest);
  isAlreadyLogin = false;
  isPlayAsGuest = true;
  ShowBusyOverlay();
  engine::Spawn(SignInAsGuest(), engine::Ref<Login>(this));
}

engine::Task<void> Login::SignInAsGuest() {
  net::SessionPtr session;
  std::exception_ptr error;
  try {
    session = co_await account::BackendClient().AuthenticateDeviceAsync(GetDeviceID(), "Guest", false);
  } catch (...) {
    error = std::current_exception();
  }
  if (!session) {
    const Failure failure = error ? Describe(error) : Failure{false, "no session"};
    // A backend's error text may echo the device id, which never reaches the log.
    engine::Log::Warning(std::string("Login: guest sign-in ") + (failure.refused ? "refused" : "failed") +
                         " (" + account::WithoutSecret(failure.message, m_deviceID, kMaskedId) + ")");
    // A guest typed no account details: only a refusal by the backend is about the account.
    ShowMessage(kLoginFailTitle,
                failure.refused ? "Please check your account information again!" : kCannotConnectText);
    HideBusyOverlay();
    EndSignIn();
    co_return;
  }
  co_await CompleteSignIn(std::move(session), std::nullopt);
  EndSignIn();
}

std::string Login::GetDeviceID() {
  const std::string stored = GameConfig::GetIDLocal();
  if (stored.empty()) {
    m_deviceID = account::MakeGuestDeviceId();
    GameConfig::SetIDLocal(m_deviceID);
    // On disk before the sign-in request that may make the account goes out.
    KeepOnDisk();
  } else {
    m_deviceID = stored;
  }
  return m_deviceID;
}

// ---- e-mail sign-in ----

void Login::LoginGame() {
  if (IsSignInRunning()) {
    engine::Log::Info(kSignInIgnored);
    return;
  }
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::press_button_login);
  const std::string typedEmail = emailInput ? emailInput->text() : std::string();
  const std::string password = passwordInput ? passwordInput->text() : std::string();
  if (typedEmail.empty() || password.empty()) {
    ShowMessage(kLoginFailTitle, "Email or password is empty.");
    return;
  }
  BeginSignIn();
  std::string email = account::RemoveWhitespace(typedEmail);
  isAlreadyLogin = false;
  ShowBusyOverlay();
  engine::Spawn(SignInByEmail(std::move(email), password), engine::Ref<Login>(this));
}

engine::Task<void> Login::SignInByEmail(std::string email, std::string password) {
  net::SessionPtr session;
  std::exception_ptr error;
  try {
    session = co_await account::BackendClient().AuthenticateEmailAsync(email, password, "", false);
  } catch (...) {
    error = std::current_exception();
  }
  if (!session) {
    const Failure failure = error ? Describe(error) : Failure{false, "no session"};
    std::string text;
    if (failure.refused) {
      engine::Log::Warning("Login: e-mail sign-in refused: " + failure.message);
      text = failure.message == kTestnetOverRefusal ? kTestnetOverText : failure.message;
    } else {
      engine::Log::Error("Login: e-mail sign-in failed: " + failure.message);
      text = kCannotConnectText;
    }
    ShowMessage(kLoginFailTitle, text);
    HideBusyOverlay();
    EndSignIn();
    co_return;
  }
  co_await CompleteSignIn(std::move(session), std::move(email));
  EndSignIn();
}

// ---- the end of every sign-in ----

engine::Task<void> Login::CompleteSignIn(net::SessionPtr session, std::optional<std::string> email) {
  if (!session) {
    engine::Log::Error("Login: a sign-in ended without a session");
    co_return;
  }
  BackendConnection* gateway = BackendConnection::Instance();
  // The session the gateway held before, put back when the dragons cannot be fetched.
  const net::SessionPtr earlierSession = gateway->Session;
  const std::string earlierAuthToken = gateway->authToken;
  const std::string earlierRefreshToken = gateway->refreshToken;
  gateway->Session = session;
  gateway->authToken = session->AuthToken;
  gateway->refreshToken = session->RefreshToken;
  HideBusyOverlay();
  if (email) {
    engine::PlayerPrefs::SetString(kEmailKey, *email);
    KeepOnDisk();
  }
  try {
    if (!co_await gateway->FetchDataDragon()) {
      // Without the dragons the account cannot be told new from old, so nothing is handed
      // over: the player is not signed in and may try again from this panel. The gateway is
      // left as it was before the sign-in, so a session check on a later return does not
      // take this half-made sign-in into the hub.
      engine::Log::Warning("Login: the dragons could not be fetched; the sign-in is not completed");
      gateway->Session = earlierSession;
      gateway->authToken = earlierAuthToken;
      gateway->refreshToken = earlierRefreshToken;
      HideBusyOverlay();
      Show();
      ShowMessage(kLoginFailTitle, kCannotConnectText);
      co_return;
    }
    const auto& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
    if (!dragons || dragons->empty()) {
      handOver->ShowHeroCreation();
    } else {
      isAlreadyLogin = true;
      LoadToHome();
    }
    Hide();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Login: the hand-over after the sign-in failed: ") + e.what());
  }
}

// ---- the session check after a return to the home scene ----

void Login::CheckLogin() {
  engine::Spawn(RunCheckLogin(), engine::Ref<Login>(this));
}

engine::Task<void> Login::RunCheckLogin() {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::show_popup_login);
  engine::Log::Info("AccessAccountWeb Check Login");
  isAlreadyLogin = false;
  BackendConnection* gateway = BackendConnection::Instance();
  const net::SessionPtr session = gateway->Session;
  if (!session) {
    engine::Log::Info("Check Login: no session");
    co_return;
  }
  if (!session->HasExpired(now())) {
    LoadToHome();
    isAlreadyLogin = true;
    Hide();
    co_return;
  }

  net::SessionPtr fresh;
  std::exception_ptr error;
  try {
    fresh = co_await account::BackendClient().SessionRefreshAsync(session);
  } catch (...) {
    error = std::current_exception();
  }
  if (!fresh) {
    const Failure failure = error ? Describe(error) : Failure{false, "no session"};
    if (failure.refused) {
      engine::Log::Warning("Check Login: session refresh refused: " + failure.message);
      ShowMessage(kLoginFailTitle, failure.message);
    } else {
      engine::Log::Error("Check Login: session refresh failed: " + failure.message);
    }
    co_return;
  }
  // The token copies keep the sign-in's values; only the session is replaced.
  gateway->Session = std::move(fresh);
  isAlreadyLogin = true;
  LoadToHome();
  Hide();
}

void Login::LoadToHome() {
  engine::PlayerPrefs::DeleteKey(kAutoRefreshArenaKey);
  engine::PlayerPrefs::DeleteKey(kOpponentArenaKey);
  handOver->ShowHub();
}

// ---- content switches ----

void Login::RegisterAccount() {
  SetActive(m_registerContent, true);
  SetActive(m_loginContent, false);
}

void Login::ResetPass() {
  SetActive(m_resetPassContent, true);
  SetActive(m_loginContent, false);
  // The reset starts again at its e-mail step with empty inputs.
  if (auto* reset = GetComponent<::ResetPass>()) reset->Show();
}

void Login::TurnOffResetPass() {
  SetActive(m_loginContent, true);
  SetActive(m_resetPassContent, false);
}

// ---- web pages ----

void Login::AccessHomePage() {
  services::UrlOpener::Open(Constant::homePageURL);
}

void Login::AccessMarketplace() {
  AccessShop();
}

void Login::AccessShop() {
  OpenThroughWallet(Constant::marketplaceURL);
}

void Login::AccessAccountWeb() {
  OpenThroughWallet(Constant::marketplaceURL + "profile?menu=account");
}

void Login::OpenThroughWallet(const std::string& page) {
  bool installed = false;
  {
    // The bridge references are released when this block ends, whichever way it ends.
    services::AndroidBridge& bridge = services::AndroidBridge::Current();
    try {
      services::AndroidBridge::ObjectRef packageManager = bridge.GetPackageManager();
      services::AndroidBridge::ObjectRef launchIntent =
          bridge.GetLaunchIntentForPackage(packageManager, kWalletPackage);
      installed = static_cast<bool>(launchIntent);
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("Login: the wallet app query failed: ") + e.what());
    }
  }
  if (installed) {
    services::UrlOpener::Open(Constant::walletLinkURL + "ul/browse/" + net::PercentEncode(page));
  } else {
    services::UrlOpener::Open(Constant::appStoreDetailsURL + "?id=" + kWalletPackage);
  }
}

void Login::DisableLoginButton() {
  if (m_homepageButton) m_homepageButton->interactable = false;
  if (m_marketplaceButton) m_marketplaceButton->interactable = false;
}
