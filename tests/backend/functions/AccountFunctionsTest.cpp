// The account functions over the scripted fake client: the request each sends, the log
// lines, what GameDataManager holds afterwards, the box shown and the answer, per reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backend/records/AccountRequests.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/StatusRPC.h"
#include "tests/backend/functions/AccountMailGateway.h"
#include "tests/support/CaseNames.h"

namespace {
using account_mail_test::AccountMailGateway;
using account_mail_test::Outcome;

// The space in the password shows that it is sent unaltered, and it keeps the log search for "Pa
// ss" from matching any other field.
AccountProfile Profile() {
  return AccountProfile{"rider", "rider@example.com", "Pa ss", "Pa ss", "EMB3R7"};
}

// What stays the same for one function whatever the reply is. Many table rows point to one of
// these, so that a row holds only the outcome and what follows from it.
struct AccountOp {
  const char* id;
  // Takes the gateway as an argument because these objects are built at namespace scope, before
  // any fixture has made one.
  std::function<engine::Task<bool>(BackendConnection&)> call;
  // Compared as text, so key order and spacing count. Functions without arguments send "".
  const char* payload;     // the exact request text
  // Equals the payload text only where there is nothing to mask; otherwise passwords and codes
  // appear as stars.
  const char* before;      // the operation's own line before the call; nullptr: none
  const char* afterLabel;  // the label the reply is logged under
};

// The race is sent under its display name, so DarkElf becomes "Dark Elf" with a space.
const AccountOp kCreateDarkElf{
    "create_user_hero_dragon", [](BackendConnection& g) { return g.CreateAccount(HeroRace::DarkElf); },
    R"({"hero_type":"Dark Elf"})", R"(fetch hero create: json = {"hero_type":"Dark Elf"})",
    "fetch hero create: "};
const AccountOp kCreateOrc{
    "create_user_hero_dragon", [](BackendConnection& g) { return g.CreateAccount(HeroRace::Orc); },
    R"({"hero_type":"Orc"})", R"(fetch hero create: json = {"hero_type":"Orc"})", "fetch hero create: "};
// Sends no address, unlike kSendCode, which calls a different id and passes the email.
const AccountOp kSendCodeVerifyEmail{"send_code",
                                     [](BackendConnection& g) { return g.SendCodeVerifyEmail(); }, "",
                                     nullptr, "SendCodeVerifyEmail: "};
const AccountOp kVerifyEmail{"verify_email", [](BackendConnection& g) { return g.VerifyEmail("ab12cd"); },
                             R"({"verify_code":"ab12cd"})", nullptr, "VerifyEmail: "};
const AccountOp kChangePass{"change_password",
                            [](BackendConnection& g) {
                              // Outside the gateway class the bare name ChangePass means the
                              // record; the method of the same name is reached through `g`.
                              return g.ChangePass(ChangePass{"old", "n3w", "n3w"});
                            },
                            R"({"old_password":"old","new_password":"n3w","verify_password":"n3w"})", nullptr,
                            "ChangePass: "};
// Sends the same fields as kSignUp under another id. Its reply label is "UpdateProfile: ", shorter
// than the method's name, and no request line is expected.
const AccountOp kUpdateProfile{
    "update_user_info_for_guest", [](BackendConnection& g) { return g.UpdateProfileForGuest(Profile()); },
    R"({"username":"rider","email":"rider@example.com","password":"Pa ss","verify_password":"Pa ss","referral":"EMB3R7"})",
    nullptr, "UpdateProfile: "};
// The server must get the code and passwords in the clear while the log line shows them as stars.
// The email stays readable in both.
const AccountOp kResetPass{
    "forgot_password",
    [](BackendConnection& g) {
      return g.ResetPass(ResetPassword{"AB12cd", "n3w", "n3w", "rider@example.com"});
    },
    R"({"verify_code":"AB12cd","new_password":"n3w","verify_password":"n3w","email":"rider@example.com"})",
    R"({"verify_code":"******","new_password":"******","verify_password":"******","email":"rider@example.com"})",
    "ResetPass: "};
// An email is not masked, so the request and the logged text are the same.
const AccountOp kSendCode{
    "send_code_by_email", [](BackendConnection& g) { return g.SendCode(SendCode{"rider@example.com"}); },
    R"({"email":"rider@example.com"})", R"({"email":"rider@example.com"})", "SendCode: "};
// The username, email and referral stay readable in the log; only the two password fields are
// masked.
const AccountOp kSignUp{
    "signup", [](BackendConnection& g) { return g.SignUp(Profile()); },
    R"({"username":"rider","email":"rider@example.com","password":"Pa ss","verify_password":"Pa ss","referral":"EMB3R7"})",
    R"({"username":"rider","email":"rider@example.com","password":"******","verify_password":"******","referral":"EMB3R7"})",
    "SignUp: "};
// A registration without a referral code sends the key with null.
const AccountOp kSignUpWithoutReferral{
    "signup",
    [](BackendConnection& g) {
      AccountProfile profile = Profile();
      // Profile() returns a fresh value each time, so clearing the referral here leaves the other
      // operations untouched.
      profile.referral.reset();
      return g.SignUp(profile);
    },
    R"({"username":"rider","email":"rider@example.com","password":"Pa ss","verify_password":"Pa ss","referral":null})",
    R"({"username":"rider","email":"rider@example.com","password":"******","verify_password":"******","referral":null})",
    "SignUp: "};
// Has no request line, but its reply is still logged under the label, even though the answer
// doesn't depend on what the text says.
const AccountOp kDeleteAccount{"delete_account", [](BackendConnection& g) { return g.DeleteAccount(); }, "",
                               nullptr, "DeleteAccount: "};

// Three lines, to show how they are joined: the box text ends each one with a line break, the last
// included, as kDoneBox spells out.
const char* kDone =
    R"({"message":["Code sent.","Check your mail.","It expires in 10 minutes."],"status":true})";
const char* kDoneBox = "Notification|Code sent.\nCheck your mail.\nIt expires in 10 minutes.\n";
// A well-formed reply with a false status. It is not a failed call: VerifyEmail answers true to it
// and shows its line.
const char* kRefusal = R"({"message":["Wrong code."],"status":false})";
const char* kRefusalBox = "Notification|Wrong code.\n";
// Holds two dragons, while the fixture's earlier record holds one, so "dragons:2" can only come
// from this reply.
const char* kHeroCreated =
    R"({"data":{"dragon":[{"dragon_id":"d-001","rarity":"Common","dragon_class":"Tanker","dragon_type":"Fire"},)"
    R"({"dragon_id":"d-002","rarity":"Common","dragon_class":"Support","dragon_type":"Water"}],)"
    R"("skill":{"name":"Flame Burst","bo_symbol":"SK_FR_01"}}})";

// One function with one outcome, and everything that must follow from it: the answer, the box and
// the record held afterwards.
struct AccountCase {
  const char* name;
  // Points to one of the constants above, which live as long as the program, so the table can be
  // copied freely.
  const AccountOp* op;
  Outcome outcome;
  // Null for every other outcome. The test turns null into "" first, because a std::string must
  // not be built from a null pointer.
  const char* reply;  // for Outcome::Reply
  bool answer;
  const char* box;  // "title|text", "" for none
  // The StatusRPC held: "status:true", "status:false", "none" (no record), "kept" (the earlier
  // one); or the DataForGuest held: "dragons:N", "dragons:kept".
  const char* stored;
};
QV_PRINT_CASE(AccountCase, c.name)

class AccountFunctions : public AccountMailGateway, public ::testing::WithParamInterface<AccountCase> {
 protected:
  // Plants an earlier status and an earlier hero record, so that a test can tell a record left
  // alone from one that was cleared or replaced.
  AccountFunctions() {
    earlierStatus = std::make_shared<StatusRPC>();
    earlierStatus->message = {"earlier"};
    earlierStatus->status = true;
    holder->StatusRPC = earlierStatus;
    earlierHero = std::make_shared<DataForGuest>();
    earlierHero->data.dragon.resize(1);
    holder->DataForGuest = earlierHero;
  }
  // Uses `kind` only to choose which record to describe and then reports what is really held. If
  // "dragons:kept" is expected but a new set of two was stored, it returns "dragons:2" and the
  // comparison fails with both texts. The earlier record is recognised by pointer, before its
  // contents are looked at, so a planted status of true reads as "kept" and not as "status:true".
  std::string Stored(const char* kind) const {
    if (std::string(kind).rfind("dragons", 0) == 0) {
      if (holder->DataForGuest == earlierHero) return "dragons:kept";
      return holder->DataForGuest ? "dragons:" + std::to_string(holder->DataForGuest->data.dragon.size())
                                  : "none";
    }
    if (holder->StatusRPC == earlierStatus) return "kept";
    if (!holder->StatusRPC) return "none";
    return holder->StatusRPC->status ? "status:true" : "status:false";
  }
  // Holding these pointers keeps the earlier records alive after the holder lets go of them, so a
  // new record can't land on the same address and pass for the old one.
  std::shared_ptr<StatusRPC> earlierStatus;
  std::shared_ptr<DataForGuest> earlierHero;
};

// Scripts the reply, makes the call through the row's function, lets the box settle, and then
// checks the request, answer, box, held record and log. The reply has to be scripted before the
// call starts.
TEST_P(AccountFunctions, RequestLogHolderBoxAndAnswer) {
  const AccountCase& c = GetParam();
  Script(c.op->id, c.outcome, c.reply ? c.reply : "");
  const bool answer = Await(c.op->call(*gateway));
  RunFor(0.6);  // the box's fade

  ExpectOneCall(c.op->id, c.op->payload);  // one call, never retried
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(Box(), c.box);
  // The expected text also selects the record: a "dragons" prefix means the hero data, anything
  // else the status.
  EXPECT_EQ(Stored(c.stored), c.stored);

  std::vector<std::string> lines;
  if (c.op->before) lines.push_back(c.op->before);
  // For outcomes without a text the line is the bare label, such as "VerifyEmail: ". For a
  // malformed reply the broken text follows the label, so it is logged even though it can't be
  // read.
  lines.push_back(c.op->afterLabel + LoggedReply(c.outcome, c.reply ? c.reply : ""));
  EXPECT_TRUE(LogHasInOrder(lines)) << ::testing::PrintToString(LogTexts());
  // Goes through every line and not just the expected ones, so a secret in an unrelated line fails
  // the test too.
  for (const auto& text : LogTexts()) {
    EXPECT_EQ(text.find("Pa ss"), std::string::npos) << "no password in the clear: " << text;
    // The search is case-sensitive; "AB12cd" is the code of kResetPass, whose request line is
    // logged with the code masked.
    EXPECT_EQ(text.find("AB12cd"), std::string::npos) << "no verification code in the clear: " << text;
    EXPECT_EQ(text.find("secret-"), std::string::npos) << text;
  }
}

// For the functions that read a status, a reply without one (empty, null, no payload, refused,
// unreachable) clears the held status, while malformed text leaves the earlier one in place. Hero
// creation never clears: without a new set the old one stays. The answers differ as well:
// SendCodeVerifyEmail is true even when the server is unreachable and false only for malformed
// text, whereas DeleteAccount is true for malformed text and for a missing payload.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountFunctions,
    ::testing::Values(
        // Hero creation: a starter set replaces the last one; no set keeps it and answers false.
        AccountCase{"CreateDarkElf", &kCreateDarkElf, Outcome::Reply, kHeroCreated, true, "", "dragons:2"},
        AccountCase{"CreateOrc", &kCreateOrc, Outcome::Reply, kHeroCreated, true, "", "dragons:2"},
        AccountCase{"CreateEmpty", &kCreateDarkElf, Outcome::Empty, nullptr, false, "", "dragons:kept"},
        AccountCase{"CreateNull", &kCreateDarkElf, Outcome::Null, nullptr, false, "", "dragons:kept"},
        AccountCase{"CreateMalformed", &kCreateDarkElf, Outcome::Malformed, nullptr, false, "",
                    "dragons:kept"},
        AccountCase{"CreateNoPayload", &kCreateDarkElf, Outcome::NoPayload, nullptr, false, "",
                    "dragons:kept"},
        AccountCase{"CreateRefused", &kCreateDarkElf, Outcome::Refused, nullptr, false, "", "dragons:kept"},
        AccountCase{"CreateUnreachable", &kCreateDarkElf, Outcome::Unreachable, nullptr, false, "",
                    "dragons:kept"},
        // Sending the verification code reads nothing of the envelope and shows nothing.
        AccountCase{"SendCodeVerifyEmailDone", &kSendCodeVerifyEmail, Outcome::Reply, kDone, true, "",
                    "status:true"},
        AccountCase{"SendCodeVerifyEmailRefusal", &kSendCodeVerifyEmail, Outcome::Reply, kRefusal, true, "",
                    "status:false"},
        AccountCase{"SendCodeVerifyEmailEmpty", &kSendCodeVerifyEmail, Outcome::Empty, nullptr, true, "",
                    "none"},
        AccountCase{"SendCodeVerifyEmailNull", &kSendCodeVerifyEmail, Outcome::Null, nullptr, true, "",
                    "none"},
        AccountCase{"SendCodeVerifyEmailMalformed", &kSendCodeVerifyEmail, Outcome::Malformed, nullptr, false,
                    "", "kept"},
        AccountCase{"SendCodeVerifyEmailUnreachable", &kSendCodeVerifyEmail, Outcome::Unreachable, nullptr,
                    true, "", "none"},
        // The envelope functions that always show the lines.
        AccountCase{"VerifyEmailDone", &kVerifyEmail, Outcome::Reply, kDone, true, kDoneBox, "status:true"},
        AccountCase{"VerifyEmailRefusal", &kVerifyEmail, Outcome::Reply, kRefusal, true, kRefusalBox,
                    "status:false"},
        AccountCase{"VerifyEmailEmpty", &kVerifyEmail, Outcome::Empty, nullptr, false, "", "none"},
        AccountCase{"VerifyEmailNull", &kVerifyEmail, Outcome::Null, nullptr, false, "", "none"},
        AccountCase{"VerifyEmailMalformed", &kVerifyEmail, Outcome::Malformed, nullptr, false, "", "kept"},
        AccountCase{"VerifyEmailNoPayload", &kVerifyEmail, Outcome::NoPayload, nullptr, false, "", "none"},
        AccountCase{"VerifyEmailRefused", &kVerifyEmail, Outcome::Refused, nullptr, false, "", "none"},
        AccountCase{"VerifyEmailUnreachable", &kVerifyEmail, Outcome::Unreachable, nullptr, false, "",
                    "none"},
        AccountCase{"ChangePassDone", &kChangePass, Outcome::Reply, kDone, true, kDoneBox, "status:true"},
        AccountCase{"ChangePassMalformed", &kChangePass, Outcome::Malformed, nullptr, false, "", "kept"},
        AccountCase{"ChangePassRefused", &kChangePass, Outcome::Refused, nullptr, false, "", "none"},
        AccountCase{"UpdateProfileDone", &kUpdateProfile, Outcome::Reply, kDone, true, kDoneBox,
                    "status:true"},
        AccountCase{"UpdateProfileRefusal", &kUpdateProfile, Outcome::Reply, kRefusal, true, kRefusalBox,
                    "status:false"},
        AccountCase{"UpdateProfileUnreachable", &kUpdateProfile, Outcome::Unreachable, nullptr, false, "",
                    "none"},
        AccountCase{"ResetPassDone", &kResetPass, Outcome::Reply, kDone, true, kDoneBox, "status:true"},
        AccountCase{"ResetPassRefused", &kResetPass, Outcome::Refused, nullptr, false, "", "none"},
        AccountCase{"SignUpDone", &kSignUp, Outcome::Reply, kDone, true, kDoneBox, "status:true"},
        AccountCase{"SignUpRefusal", &kSignUp, Outcome::Reply, kRefusal, true, kRefusalBox, "status:false"},
        AccountCase{"SignUpMalformed", &kSignUp, Outcome::Malformed, nullptr, false, "", "kept"},
        AccountCase{"SignUpUnreachable", &kSignUp, Outcome::Unreachable, nullptr, false, "", "none"},
        AccountCase{"SignUpWithoutReferral", &kSignUpWithoutReferral, Outcome::Reply, kDone, true, kDoneBox,
                    "status:true"},
        // Sending the reset code shows the lines only when the server says no.
        AccountCase{"SendCodeDone", &kSendCode, Outcome::Reply, kDone, true, "", "status:true"},
        AccountCase{"SendCodeRefusal", &kSendCode, Outcome::Reply, kRefusal, true, kRefusalBox,
                    "status:false"},
        AccountCase{"SendCodeEmpty", &kSendCode, Outcome::Empty, nullptr, false, "", "none"},
        AccountCase{"SendCodeMalformed", &kSendCode, Outcome::Malformed, nullptr, false, "", "kept"},
        AccountCase{"SendCodeRefused", &kSendCode, Outcome::Refused, nullptr, false, "", "none"},
        // Deletion reads no reply; only a failed call ("") answers false and shows nothing.
        AccountCase{"DeleteAccountDone", &kDeleteAccount, Outcome::Reply, "{}", true,
                    "Notification|Account was deleted.", "kept"},
        AccountCase{"DeleteAccountAnyText", &kDeleteAccount, Outcome::Malformed, nullptr, true,
                    "Notification|Account was deleted.", "kept"},
        AccountCase{"DeleteAccountNoPayload", &kDeleteAccount, Outcome::NoPayload, nullptr, true,
                    "Notification|Account was deleted.", "kept"},
        AccountCase{"DeleteAccountEmpty", &kDeleteAccount, Outcome::Empty, nullptr, false, "", "kept"},
        AccountCase{"DeleteAccountRefused", &kDeleteAccount, Outcome::Refused, nullptr, false, "", "kept"},
        AccountCase{"DeleteAccountUnreachable", &kDeleteAccount, Outcome::Unreachable, nullptr, false, "",
                    "kept"}),
    testing_support::CaseName());

}  // namespace
