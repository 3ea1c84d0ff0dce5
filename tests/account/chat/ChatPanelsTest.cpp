// The chat panels as the scene builds them: history then live lines, the 10-second wait of the
// global room on the virtual clock and the stored send time, escaping of other players' texts,
// the filter on sent texts, and the line popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "platform/services/BadWordFilter.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "tests/account/chat/ChatFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using chat_test::ChatFixture;
using chat_test::kNow;
using QV::Chat::UI_ChatHandlerSmall;

class ChatSmallPanel : public ChatFixture {
 protected:
  ui::InputField* Input() const {
    // The child is looked up by name and used unchecked, so renaming ChatInput or SendButton in
    // the chat builder breaks these helpers.
    return small->chatSmallObject->Find("ChatInput")->GetComponent<ui::InputField>();
  }
  ui::Button* SendButton() const {
    return small->chatSmallObject->Find("SendButton")->GetComponent<ui::Button>();
  }
  // Types the text and presses SEND, as the player does.
  void Send(const std::string& text) {
    Input()->SetText(text);
    // A failed ASSERT here leaves only Send, not the calling test, which carries on with its own
    // checks.
    ASSERT_TRUE(SendButton()->Press());
    // These 0.05 seconds count towards the ten-second wait; the timed tests below allow for them.
    RunFor(0.05);
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> out;
    for (const auto& write : client->socket()->writes()) out.push_back(write.content);
    return out;
  }
};

TEST_F(ChatSmallPanel, HistoryThenLiveMessagesThenOlderPagesInOrder) {
  // The backend's order is newest first and the panel's is oldest on top, so three, two, one must
  // show as one, two, three.
  client->channelMessages.Messages = {Message("u-2", "Birch", "three"), Message("u-1", "Ash", "two"),
                                      Message("u-3", "Cedar", "one")};  // newest first
  client->channelMessages.NextCursor = "older";
  OpenSmallChat();
  ASSERT_EQ(Constant::GlobalChatId, "2.General") << "opening the chat joins the global room";
  EXPECT_TRUE(client->socket()->IsConnected());
  EXPECT_EQ(Lines(small->lines), (std::vector<std::string>{"Cedar: one", "Ash: two", "Birch: three"}));

  client->socket()->PushChannelMessage(Message("u-2", "Birch", "live"));
  Step();
  EXPECT_EQ(Lines(small->lines).back(), "Birch: live");

  // The older page is also newest first. It goes above the existing lines in reverse, which puts
  // minus one on top, then zero, then one.
  client->channelMessages.Messages = {Message("u-3", "Cedar", "zero"), Message("u-3", "Cedar", "minus one")};
  client->channelMessages.NextCursor = "";                // no older page after this one
  small->lines.scroll->SetVerticalNormalizedPosition(1);  // the player scrolls to the top
  RunFor(0.2);
  EXPECT_EQ(Lines(small->lines), (std::vector<std::string>{"Cedar: minus one", "Cedar: zero", "Cedar: one",
                                                           "Ash: two", "Birch: three", "Birch: live"}));
  // An empty NextCursor ends up as no cursor at all, and that is what stops further requests.
  EXPECT_EQ(small->generalCursor(), std::nullopt);

  // Calls counts from the start of the test, so the number is taken before the extra scroll and
  // compared after it.
  const int pages = Calls("ListChannelMessages");
  small->OnValuedChanged();
  RunFor(0.2);
  EXPECT_EQ(Calls("ListChannelMessages"), pages) << "no older page: nothing asked";
  EXPECT_TRUE(LogContains("Limit message reached"));
}

TEST_F(ChatSmallPanel, FailingHistoryPageKeepsTheCursorSoTheNextScrollAsksAgain) {
  client->channelMessages.Messages = {Message("u-2", "Birch", "one")};
  client->channelMessages.NextCursor = "older";
  OpenSmallChat();
  gateway->Session = nullptr;  // every list call fails now
  small->lines.scroll->SetVerticalNormalizedPosition(1);
  RunFor(0.2);
  // The cursor may move only when a page has arrived. If the failed request cleared it, the older
  // messages could not be asked for again while the panel stays open.
  EXPECT_EQ(small->generalCursor(), "older");
  EXPECT_EQ(Lines(small->lines).size(), 1u);
}

TEST_F(ChatSmallPanel, RefusedSocketLeavesTheChatQuietAndTheNextOpeningTriesAgain) {
  // Only one connect fails, so the second opening below reaches a working socket without more
  // scripting.
  client->socket()->FailNextConnect("connection refused");
  OpenSmallChat();
  EXPECT_TRUE(LogContains("Socket connect failed: connection refused"));
  // "0" is the value GlobalChatId holds while no global room is joined.
  EXPECT_EQ(Constant::GlobalChatId, "0") << "no room joined";
  EXPECT_TRUE(small->chatSmallObject->activeSelf());
  small->Hide();
  OpenSmallChat();
  EXPECT_TRUE(client->socket()->IsConnected());
  EXPECT_EQ(Constant::GlobalChatId, "2.General");
}

TEST_F(ChatSmallPanel, DroppedConnectionFailsSendsUntilTheChatOpensAgainAndRejoins) {
  OpenSmallChat();
  client->socket()->DropConnection();
  Step();
  Send("lost");
  EXPECT_TRUE(Written().empty()) << "a send on a dropped socket goes nowhere (logged by the gateway)";
  small->Hide();
  OpenSmallChat();
  // One connect for each opening: the drop alone does not reconnect, the next Show does.
  EXPECT_EQ(client->socket()->connects().size(), 2u);
  ASSERT_EQ(client->socket()->joins().size(), 2u) << "the new connection joins the global room again";
  EXPECT_EQ(client->socket()->joins().back().target, "General");
  // Ten seconds cover the whole wait, so this send goes out whether or not the lost one started
  // it.
  RunFor(10);
  Send("back");
  EXPECT_EQ(Written().size(), 1u);
}

TEST_F(ChatSmallPanel, OtherPlayersNamesAndMessagesShowAsTyped) {
  OpenSmallChat();
  // Each pair is a name and a message. The message is pasted into JSON, so its quotes are written
  // as \\\" in C++, travel as \" and show as plain quotes; the name is not part of the JSON.
  const char* hostile[][2] = {
      {"<color=#FF0000>Admin</color>", "<size=400>BUY GOLD</size>"},
      {"</noparse><b>x", "<link=\\\"https://example.invalid\\\">free</link> <sprite=3>"},
      {"a<3", "</color><color=#00FF00>fake"},
  };
  for (const auto& [name, text] : hostile) client->socket()->PushChannelMessage(Message("u-9", name, text));
  Step();
  const std::vector<std::string> lines = Lines(small->lines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "<color=#FF0000>Admin</color>: <size=400>BUY GOLD</size>");
  EXPECT_EQ(lines[1], "</noparse><b>x: <link=\"https://example.invalid\">free</link> <sprite=3>");
  EXPECT_EQ(lines[2], "a<3: </color><color=#00FF00>fake");
  // The panel's own colour tag is the only one in force: the sender's colour.
  const std::string raw =
      small->lines.parent->GetChild(0)->GetComponent<QV::Chat::ChatItemController>()->textChat->text;
  // Each < is wrapped in a noparse pair of its own, so <color becomes <noparse><</noparse>color.
  // That is why the second name's </noparse> closes nothing: its own < is already plain text. One
  // pair around the whole name would end at that tag and let the <b> after it take effect.
  EXPECT_TRUE(raw.find("<color=#FFFFFF><noparse><</noparse>color") != std::string::npos) << raw;
}

TEST_F(ChatSmallPanel, OwnMessagesTakeTheOwnColourByIdNotByName) {
  OpenSmallChat();
  // The two lines cross id and name: u-1 under another name is still the player's own, and u-2
  // calling itself Ash is not.
  client->socket()->PushChannelMessage(Message("u-1", "Renamed", "mine"));
  client->socket()->PushChannelMessage(Message("u-2", "Ash", "not mine"));
  Step();
  // Reads the raw text with its tags, since Lines strips them and the colour shows only there.
  auto text = [&](int i) {
    return small->lines.parent->GetChild(i)->GetComponent<QV::Chat::ChatItemController>()->textChat->text;
  };
  EXPECT_NE(text(0).find("<color=#" + QV::Chat::ColorHex(small->lines.myChat) + ">"), std::string::npos);
  EXPECT_NE(text(1).find("<color=#" + QV::Chat::ColorHex(small->lines.otherChat) + ">"), std::string::npos);
}

struct WaitCase {
  const char* name;
  // Counted from the press of the first send, not from the end of Send.
  double secondsAfterFirstSend;
  bool sent;
  const char* notice;  // the wait notice, when refused
};
QV_PRINT_CASE(WaitCase, c.name)

class ChatSendWaitCases : public ChatSmallPanel, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ChatSendWaitCases, GlobalSendsAreTenSecondsApartOnTheEngineClock) {
  OpenSmallChat();
  Send("first");
  ASSERT_EQ(Written().size(), 1u);
  // Send has already run 0.05 seconds, so 3.7 is reached as 0.05 + 3.65. The device clock stays at
  // kNow throughout, so only engine time can end the wait.
  RunFor(GetParam().secondsAfterFirstSend - 0.05);
  Send("second");
  EXPECT_EQ(Written().size(), GetParam().sent ? 2u : 1u);
  const std::vector<std::string> lines = Lines(small->lines);
  if (GetParam().sent) {
    // A sent text adds no line by itself here, so an empty list means that no notice was shown.
    EXPECT_TRUE(lines.empty());
  } else {
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().notice});
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ChatSendWaitCases,
                         ::testing::Values(WaitCase{"AfterThreePointSeven", 3.7, false,
                                                    "Please wait 7 seconds to send another chat"},
                                           WaitCase{"AfterNinePointFive", 9.5, false,
                                                    "Please wait 1 seconds to send another chat"},
                                           WaitCase{"AtExactlyTen", 10.0, true, ""},
                                           WaitCase{"AfterAMinute", 60.0, true, ""}),
                         testing_support::CaseName());

struct StoredCase {
  const char* name;
  const char* stored;  // "" : no key
  bool sent;
  const char* notice;
};
QV_PRINT_CASE(StoredCase, c.name)

class ChatStoredSendTimeCases : public ChatSmallPanel, public ::testing::WithParamInterface<StoredCase> {};

// The stored time of the last send, read after a restart (kNow is 2026-12-29 15:30:00).
TEST_P(ChatStoredSendTimeCases, StoredSendTimeDecidesTheFirstSend) {
  // The first character is tested, so "" writes no key at all. The fixture has already built the
  // panels, so these cases rely on the key being read when the panel opens or later.
  if (*GetParam().stored)
    engine::PlayerPrefs::SetString(UI_ChatHandlerSmall::kSendTimeKey, GetParam().stored);
  OpenSmallChat();
  Send("hello");
  EXPECT_EQ(Written().size(), GetParam().sent ? 1u : 0u);
  if (!GetParam().sent) {
    EXPECT_EQ(Lines(small->lines), std::vector<std::string>{GetParam().notice});
  }
}

// At 15:30:00 a stored 15:29:50 is ten seconds old and lets the send through, while 15:29:56
// leaves 6 to wait. A time in the future counts as a send made now, giving 10 seconds rather than
// hours. A value that cannot be read counts as no earlier send.
INSTANTIATE_TEST_SUITE_P(Table, ChatStoredSendTimeCases,
                         ::testing::Values(StoredCase{"NoKey", "", true, ""},
                                           StoredCase{"Unreadable", "yesterday", true, ""},
                                           StoredCase{"TenSecondsAgo", "2026-12-29T15:29:50", true, ""},
                                           StoredCase{"FourSecondsAgo", "2026-12-29T15:29:56", false,
                                                      "Please wait 6 seconds to send another chat"},
                                           StoredCase{"HoursInTheFutureCountsAsNow", "2026-12-29T19:00:00",
                                                      false, "Please wait 10 seconds to send another chat"}),
                         testing_support::CaseName());

TEST_F(ChatSmallPanel, ClockSetBackBlocksForTenSecondsOnly) {
  engine::PlayerPrefs::SetString(UI_ChatHandlerSmall::kSendTimeKey, "2027-01-05T00:00:00");
  OpenSmallChat();
  Send("refused");
  EXPECT_TRUE(Written().empty());
  // The second try comes 0.05 + 9.9 = 9.95 seconds after the first and is still refused. The third
  // comes at 10.1 and passes, which also shows that a refused try does not restart the wait.
  RunFor(9.9);
  Send("still refused");
  EXPECT_TRUE(Written().empty());
  RunFor(0.1);
  Send("sent");
  EXPECT_EQ(Written().size(), 1u);
  // The send replaces the future time with the device clock's, still 15:30:00 although the engine
  // has run for more than ten seconds.
  EXPECT_EQ(engine::PlayerPrefs::GetString(UI_ChatHandlerSmall::kSendTimeKey, ""), "2026-12-29T15:30:00")
      << "stored in the invariant form";
}

TEST_F(ChatSmallPanel, SentTextPassesTheFilterAndARefusedOneIsLeftAlone) {
  services::BadWordFilter::Current().SetWordLists({{"darn"}});
  OpenSmallChat();
  Send("Darn, darning");
  // The match ignores case and takes whole words only: Darn turns into one star per letter,
  // darning is left as it is.
  ASSERT_EQ(Written(), std::vector<std::string>{R"({"message":"****, darning"})"});
  EXPECT_EQ(Input()->text(), "") << "the send button empties the input";
  Input()->SetText("darn again");
  // Called directly because the button would empty the input itself. Only 0.05 seconds have passed
  // since the first send, so the ten-second wait refuses this one.
  small->SendChatGlobal(Input());
  EXPECT_EQ(Written().size(), 1u);
  EXPECT_EQ(Input()->text(), "darn again") << "a refused send keeps the text";
}

TEST_F(ChatSmallPanel, SendButtonIsEnabledOnlyWithText) {
  OpenSmallChat();
  EXPECT_FALSE(SendButton()->interactable);
  Input()->SetText("x");
  // No Step comes between SetText and the check, so the button has to follow the text change at
  // once.
  EXPECT_TRUE(SendButton()->interactable);
  Input()->SetText("");
  EXPECT_FALSE(SendButton()->interactable);
}

TEST_F(ChatSmallPanel, LinePopupOpensPrivateChatByIdOrBlocks) {
  OpenSmallChat();
  client->socket()->PushChannelMessage(Message("u-1", "Ash", "mine"));
  client->socket()->PushChannelMessage(Message("u-7", "Cedar", "hello"));
  Step();
  auto* popup = Panel<QV::Chat::UI_AdditionalPopup>();
  // Looks the line up by index on each use: 0 is the player's own line, 1 is Cedar's.
  auto line = [&](int i) {
    return small->lines.parent->GetChild(i)->GetComponent<QV::Chat::ChatItemController>();
  };
  // The press itself succeeds on the player's own line; it is the popup that must stay closed.
  ASSERT_TRUE(line(0)->button->Press());
  EXPECT_FALSE(popup->contentObject->activeSelf()) << "the player's own line opens nothing";

  ASSERT_TRUE(line(1)->button->Press());
  ASSERT_TRUE(popup->contentObject->activeSelf());
  EXPECT_EQ(popup->userNameText->text, "Cedar");
  ASSERT_TRUE(popup->privateChatClick->Press());
  RunFor(0.2);
  EXPECT_FALSE(popup->contentObject->activeSelf());
  ASSERT_FALSE(client->socket()->joins().empty());
  // The room is joined by id while the tab below carries the name, so players who share a name
  // still get separate rooms.
  EXPECT_EQ(client->socket()->joins().back().target, "u-7") << "the room is joined with the line's user id";
  EXPECT_EQ(client->rpcCalls().size(), 0u) << "no search by name";
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Cedar"}));

  // Choosing private chat closed the popup, so the line is pressed again before blocking.
  ASSERT_TRUE(line(1)->button->Press());
  ASSERT_TRUE(popup->blockClick->Press());
  RunFor(0.2);
  EXPECT_EQ(Calls("BlockFriends"), 1);
  EXPECT_EQ(TabNames(), std::vector<std::string>{"General"}) << "the blocked player's tab is closed";
  // A join records the target, u-7, but a leave records the id of the joined channel, 4.u-7.
  EXPECT_EQ(client->socket()->leaves(), std::vector<std::string>{"4.u-7"});
}

TEST_F(ChatSmallPanel, NoticeLinesCannotBeClicked) {
  OpenSmallChat();
  // The argument is the time already waited: 10 - 4 leaves the 6 in the notice.
  small->ShowDelayText(4);
  ASSERT_EQ(Lines(small->lines), std::vector<std::string>{"Please wait 6 seconds to send another chat"});
  // Looking one step later means a button taken off at the end of the frame also counts as gone.
  Step();
  EXPECT_EQ(small->lines.parent->GetChild(0)->GetComponent<ui::Button>(), nullptr);
}

}  // namespace
