// The account, starter-pack, referral and mail functions through the real client against
// the dev server: each is answered, and the mailbox and referral state change with what
// the player does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/AccountRequests.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/records/MailRecords.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/ReferralRecords.h"
#include "backend/records/StarterPackRecords.h"
#include "backend/records/StatusRPC.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/DevServerGateway.h"

namespace {
using engine::GameObject;

devserver::DevServer::Options MailServerOptions() {
  devserver::DevServer::Options options;
  options.serverKey = "integration-key";
  return options;
}

// Answers are read from two places: Run gives the result of the gateway call, while the data and
// the server's verdict land in the GameDataManager held here. A call can be answered and still be
// refused, so the tests check StatusRPC->status separately.
class MailFunctionsIntegration : public testing_support::DevServerGateway {
 protected:
  MailFunctionsIntegration() : DevServerGateway(MailServerOptions()) {
    scenes::RegisterAll(engine());
    registry = GameObject::Create("Canvas")->AddComponent<UIHandler>();
    holder = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    CreateGateway();
  }

  // Reads the title whether or not the box is showing, and gives an empty string when there is no
  // box.
  std::string BoxTitle() const {
    MessageBox* box = registry->messageBoxPanel();
    return box == nullptr ? "" : box->titleText->text;
  }
  // Keeps the order of the mailbox, so comparing the ids checks the order of the mails as well as
  // their presence.
  std::vector<std::string> MailIds() const {
    std::vector<std::string> ids;
    for (const auto& mail : holder->mails) ids.push_back(mail.id);
    return ids;
  }
  // The pointer leads into holder->mails and may dangle once a fetch refills that list, so look
  // the mail up again after each fetch. An unknown id gives null.
  const MailServer* MailById(const std::string& id) const {
    for (const auto& mail : holder->mails) {
      if (mail.id == id) return &mail;
    }
    return nullptr;
  }

  UIHandler* registry = nullptr;
  GameDataManager* holder = nullptr;
};

TEST_F(MailFunctionsIntegration, EveryAccountAndStarterPackFunctionIsAnswered) {
  SignInAs("1111222233334444", "Guest");
  EXPECT_TRUE(Run(gateway->CreateAccount(HeroRace::DarkElf)));
  EXPECT_EQ(holder->DataForGuest->data.dragon.size(), 5u);

  // The account functions in an order the server's rules accept: the guest takes an e-mail,
  // verifies it with the e-mailed code, changes its password and resets it with a second code,
  // and a new account is registered beside it.
  struct Call {
    // The name labels a failure in the loop below, and run holds the request back until the loop
    // reaches it.
    const char* name;
    std::function<engine::Task<bool>()> run;
  };
  const AccountProfile profile{"rider_one", "rider@example.com", "Pa ss word", "Pa ss word", "EMB3R7"};
  const AccountProfile second{"rider_two", "second@example.com", "Pa ss word", "Pa ss word", std::nullopt};
  // Asks the server for the code at the moment of use. VerifyEmail and ResetPass call it inside
  // their own lambdas, after the preceding entry has had a code sent; reading it while the list is
  // built would be too early for both.
  auto code = [&] { return server->MailCode("rider@example.com").value_or("no code"); };
  // The order matters: ChangePass gives the old password that UpdateProfileForGuest set, and
  // ResetPass needs the code sent by the SendCode entry just before it.
  const std::vector<Call> calls = {
      {"UpdateProfileForGuest", [&] { return gateway->UpdateProfileForGuest(profile); }},
      {"SendCodeVerifyEmail", [&] { return gateway->SendCodeVerifyEmail(); }},
      {"VerifyEmail", [&] { return gateway->VerifyEmail(code()); }},
      {"ChangePass", [&] { return gateway->ChangePass(ChangePass{"Pa ss word", "n3w pass word", "n3w pass word"}); }},
      {"SendCode", [&] { return gateway->SendCode(SendCode{"rider@example.com"}); }},
      {"ResetPass",
       [&] { return gateway->ResetPass(ResetPassword{code(), "n3w pass word", "n3w pass word", "rider@example.com"}); }},
      {"SignUp", [&] { return gateway->SignUp(second); }},
  };
  for (const Call& call : calls) {
    // Cleared before each call, so a status left by the previous function cannot pass for this
    // one's answer.
    holder->StatusRPC = nullptr;
    EXPECT_TRUE(Run(call.run())) << call.name;
    ASSERT_NE(holder->StatusRPC, nullptr) << call.name;
    EXPECT_TRUE(holder->StatusRPC->status) << call.name << ": " << holder->StatusRPC->message.front();
    EXPECT_FALSE(holder->StatusRPC->message.empty()) << call.name;
  }
  // The start of each password is enough to search for, since a logged password would contain it.
  EXPECT_FALSE(LogContains("Pa ss"));
  EXPECT_FALSE(LogContains("n3w pass"));

  EXPECT_TRUE(Run(gateway->GetStarterPackStatus()));
  ASSERT_NE(holder->starterPackStatus, nullptr);
  EXPECT_FALSE(holder->starterPackStatus->data.bought);
  EXPECT_TRUE(Run(gateway->UpdateStarterPack(PurchaseReceipt{"{}", "GooglePlay", "GPA.1"})));
  EXPECT_TRUE(holder->StarterPackAfterPurchase->IsGranted());
  EXPECT_EQ(BoxTitle(), "Purchased Successfully!");

  // Deletion comes last because the calls before it work on the signed-in account. The box must
  // now show the new title in place of the purchase title checked above.
  EXPECT_TRUE(Run(gateway->DeleteAccount()));
  EXPECT_EQ(BoxTitle(), "Notification");
  EXPECT_EQ(registry->messageBoxPanel()->messageText->text, "Account was deleted.");
}

TEST_F(MailFunctionsIntegration, ClaimedAndDeletedMailsShowInTheNextFetch) {
  SignInAs("5555666677778888", "Guest");
  ASSERT_TRUE(Run(gateway->FetchMailServer()));
  EXPECT_EQ(MailIds(), (std::vector<std::string>{"mail-1001", "mail-1002", "mail-1003"}));
  EXPECT_EQ(holder->mails[0].user_id, gateway->Session->UserId);

  EXPECT_TRUE(Run(gateway->UpdateSeenMail(holder->mails[0])));
  // Two mails are sent but one comes back: mail-1001 carries rewards and mail-1002 does not.
  const std::vector<MailServer> claimed = Run(gateway->ClaimMail({holder->mails[0], holder->mails[1]}));
  ASSERT_EQ(claimed.size(), 1u) << "only the mail with rewards is claimed";
  EXPECT_EQ(claimed[0].id, "mail-1001");
  EXPECT_TRUE(claimed[0].claimed);

  // The flags are checked on a fresh fetch, which shows that the server kept the claim and the
  // seen mark rather than the client alone.
  ASSERT_TRUE(Run(gateway->FetchMailServer()));
  ASSERT_NE(MailById("mail-1001"), nullptr);
  EXPECT_TRUE(MailById("mail-1001")->claimed);
  EXPECT_TRUE(MailById("mail-1001")->seen);

  // Of the three mails, 1001 and 1003 are deleted, so the next fetch must hold 1002 alone. The
  // braces copy the mails out of the holder, so the request does not depend on the list staying as
  // it is.
  auto deleting = gateway->DeleteAllMails({*MailById("mail-1001"), *MailById("mail-1003")});
  ASSERT_TRUE(Finish(deleting));
  ASSERT_TRUE(Run(gateway->FetchMailServer()));
  EXPECT_EQ(MailIds(), std::vector<std::string>{"mail-1002"});

  auto lastOne = gateway->DeleteAllMails({*MailById("mail-1002")});
  ASSERT_TRUE(Finish(lastOne));
  ASSERT_TRUE(Run(gateway->FetchMailServer())) << "an empty mailbox answers null";
  EXPECT_TRUE(holder->mails.empty());

  // Claiming no mail sends an empty list and answers an empty array.
  EXPECT_TRUE(Run(gateway->ClaimMail({})).empty());
}

TEST_F(MailFunctionsIntegration, ReferralRewardsAreClaimedOnceAndACodeRedeemedOnce) {
  SignInAs("9999000011112222", "Guest");
  holder->id = gateway->Session->UserId;
  ASSERT_TRUE(Run(gateway->GetUserReferral()));
  EXPECT_EQ(holder->referralUser->discount.claimable, 15);
  ASSERT_EQ(holder->ReferralListID.size(), 2u);

  // Claiming the second invited user's reward lowers the claimable amount from 15 to 10, so that
  // reward was 5, and the entry at the same index of invited_user drops to 0.
  EXPECT_TRUE(Run(gateway->ClaimUserReferralReward(holder->ReferralListID[1])));
  EXPECT_TRUE(holder->StatusRPC->status);
  ASSERT_TRUE(Run(gateway->GetUserReferral()));
  EXPECT_EQ(holder->referralUser->discount.claimable, 10);
  EXPECT_EQ(holder->referralUser->invited_user[1].reward, 0);

  // Takes the remaining 10, which leaves nothing claimable; the repeat further down is therefore
  // answered with a false status.
  EXPECT_TRUE(Run(gateway->ClaimAllUserReferralReward()));
  EXPECT_TRUE(holder->StatusRPC->status);
  ASSERT_TRUE(Run(gateway->GetUserReferral()));
  EXPECT_EQ(holder->referralUser->discount.claimable, 0);
  EXPECT_EQ(holder->referralUser->discount.claimed, 55);

  EXPECT_TRUE(Run(gateway->ClaimAllUserReferralReward())) << "a refusal in the envelope is still an answer";
  EXPECT_FALSE(holder->StatusRPC->status);

  EXPECT_TRUE(Run(gateway->UseReferralReward("EMB3R7")));
  EXPECT_TRUE(holder->StatusRPC->status);
  // The same code again: the call is still answered, but the status turns false and the player
  // gets a notification.
  EXPECT_TRUE(Run(gateway->UseReferralReward("EMB3R7")));
  EXPECT_FALSE(holder->StatusRPC->status);
  EXPECT_EQ(BoxTitle(), "Notification");
}

TEST_F(MailFunctionsIntegration, ADeletedAccountStartsOverWithTheFixtureMailbox) {
  SignInAs("3333444455556666", "Guest");
  ASSERT_TRUE(Run(gateway->FetchMailServer()));
  // The mailbox is emptied and checked first, so the three mails found at the end can only come
  // from the deletion of the account having restored them.
  auto deleting = gateway->DeleteAllMails(holder->mails);
  ASSERT_TRUE(Finish(deleting));
  ASSERT_TRUE(Run(gateway->FetchMailServer()));
  EXPECT_TRUE(holder->mails.empty());
  EXPECT_TRUE(Run(gateway->DeleteAccount()));
  ASSERT_TRUE(Run(gateway->FetchMailServer()));
  EXPECT_EQ(holder->mails.size(), 3u);
}

}  // namespace
