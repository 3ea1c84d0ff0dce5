// The expanded chat window's rooms (tabs up to the window limit, one per channel, requests
// from other players), the find-user popup opening a room by the found user's id, and the
// block list with its pages, blocks and unblocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/chat/BlockUserItemController.h"
#include "account/chat/FindUserItemController.h"
#include "frame/ui/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/account/chat/ChatFixture.h"

namespace {

using chat_test::ChatFixture;
using QV::Chat::UI_ChatHandlerExpand;

// Runs the expanded chat window, its gateway and its socket together against scripted answers, and
// checks which rooms get a tab, which tab is selected and which lines are shown. A room opens in
// one of two ways: the window is handed a found user, or the socket pushes another player's
// request. Both need the room's join answer scripted first, and both run on the virtual clock, so
// the helpers advance it before a test looks at the tabs. The find-user and block-list fixtures
// build on the same helpers.
class ChatRooms : public ChatFixture {
 protected:
  ChatRooms() {
    Constant::GlobalChatId = "2.General";
    client->socket()->SetConnected(true);
    gateway->ListenChannelMessage();
  }
  // A request of another player, as the socket delivers it; the gateway joins the room first.
  // The direct room of the player and userId, the same channel whoever joins it.
  void ScriptRoom(const std::string& userId, const std::string& name) {
    // The id depends only on the other player, so "u-2" gives "4.u-1.u-2" whether the window or
    // the gateway joins. The check for one tab per channel rests on that.
    net::Channel room;
    room.Id = "4.u-1." + userId;
    room.Presences = {{"u-1", "s-1", "Ash", true, ""}, {userId, "s-" + userId, name, true, ""}};
    client->socket()->ReplyToJoin(userId, room);
  }
  // Asserts nothing about the outcome, because a request may be accepted, refused or find the
  // window full. The caller checks the tabs. The 0.2 s lets the join and its answer run.
  void RequestFrom(const std::string& userId, const std::string& name) {
    ScriptRoom(userId, name);
    net::Notification request;
    request.Code = -1;
    request.SenderId = userId;
    client->socket()->PushNotification(request);
    RunFor(0.2);
  }
  // Hands the window a found user directly, without the popup and its search. The FindUser tests
  // cover that way in.
  void OpenRoomWith(const std::string& userId, const std::string& name) {
    ScriptRoom(userId, name);
    UserInfo user;
    user.id = userId;
    user.username = name;
    user.online = true;
    expanded->FindUserCompleted(user);
    RunFor(0.2);
  }
  // Gives the name of the first tab whose toggle is on, or an empty string when none is, as after
  // the selected tab is closed.
  std::string SelectedTab() const {
    for (auto* tab : expanded->ListToggle())
      if (tab->Toggle()->isOn()) return tab->RoomName;
    return "";
  }
  // The panel can be null, which counts as not shown. Only the box's visibility is read, not its
  // text.
  bool LimitBoxShown() const {
    MessageBox* box = UIHandler::Instance()->messageBoxPanel();
    return box != nullptr && box->gameObject()->activeInHierarchy();
  }
};

TEST_F(ChatRooms, TabsUpToTheLimitOnePerChannelRequestsIncluded) {
  expanded->ShowWith(std::string());
  RunFor(0.1);
  EXPECT_EQ(TabNames(), std::vector<std::string>{"General"});
  EXPECT_EQ(SelectedTab(), "General");

  OpenRoomWith("u-2", "Birch");
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Birch"}));
  // With two tabs at children 0 and 1, the fixed button must have moved to child 2.
  EXPECT_EQ(expanded->toggleParent->GetChild(2)->name(), "NewChatButton")
      << "new tabs go before the fixed child";
  EXPECT_EQ(SelectedTab(), "Birch");

  RequestFrom("u-2", "Birch");
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Birch"})) << "the same channel keeps one tab";
  RequestFrom("u-1", "Ash");
  EXPECT_EQ(TabNames().size(), 2u) << "a request from the player itself opens nothing";

  RequestFrom("u-3", "Cedar");
  EXPECT_EQ(SelectedTab(), "Birch") << "a request's tab is not selected";
  OpenRoomWith("u-4", "Dale");
  OpenRoomWith("u-5", "Elm");
  OpenRoomWith("u-6", "Fir");
  // Seven children are six tabs and the fixed button, so the window is now full.
  ASSERT_EQ(expanded->toggleParent->childCount(), 7);
  EXPECT_TRUE(expanded->ExceedLimitChatRoom());

  // Counted once the window is full, so the check further down sees only the joins caused by the
  // three attempts that follow.
  const auto joins = client->socket()->joins().size();
  expanded->NewChatClick();
  EXPECT_TRUE(LimitBoxShown());
  EXPECT_FALSE(Panel<QV::Chat::UI_FindUserPopup>()->content->activeSelf());
  // At the limit this must not even join: the single extra join counted below belongs to the
  // request from u-9.
  expanded->ShowExpandChat("u-8", "Hazel");
  RunFor(0.2);
  RequestFrom("u-9", "Ivy");
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Birch", "Cedar", "Dale", "Elm", "Fir"}));
  EXPECT_EQ(client->socket()->joins().size(), joins + 1) << "only the gateway's join of the request";

  // Dale's close button, as the player presses it.
  ASSERT_TRUE(
      expanded->ListToggle()[3]->gameObject()->Find("CloseButton")->GetComponent<ui::Button>()->Press());
  EXPECT_FALSE(expanded->ExceedLimitChatRoom()) << "the tab is gone at once";
  // The same request that got no tab in the full window gets one now that a place is free. It goes
  // last, since closed places are not refilled in the middle.
  RequestFrom("u-9", "Ivy");
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Birch", "Cedar", "Elm", "Fir", "Ivy"}));
}

TEST_F(ChatRooms, DirectAndGlobalMessagesReachOnlyTheSelectedRoom) {
  expanded->ShowWith(std::string());
  OpenRoomWith("u-2", "Birch");
  Step();
  // The first message names the selected room's channel and the second is a global one. Only the
  // first may reach the lines.
  client->socket()->PushChannelMessage(Message("u-2", "Birch", "direct", "4.u-1.u-2", ""));
  client->socket()->PushChannelMessage(Message("u-3", "Cedar", "global"));
  Step();
  EXPECT_EQ(Lines(expanded->lines), std::vector<std::string>{"Birch: direct"});
  EXPECT_EQ(expanded->CurrentActiveRoomId(), "4.u-1.u-2");

  // Tab 1 is Birch, the selected room, since General holds index 0.
  expanded->ListToggle()[1]->ClickCloseChat();
  EXPECT_TRUE(Lines(expanded->lines).empty()) << "closing the selected tab clears the lines";
  Step();
  // No tab is on, yet the global message stays out: the window still filters by the id of the room
  // just closed.
  client->socket()->PushChannelMessage(Message("u-3", "Cedar", "global again"));
  Step();
  EXPECT_TRUE(Lines(expanded->lines).empty()) << "with no tab selected the closed room's id still rules";
}

TEST_F(ChatRooms, DirectSendsAreNeverRefusedButRestartTheGlobalWait) {
  expanded->ShowWith(std::string());
  OpenRoomWith("u-2", "Birch");
  auto* input = expanded->expandChatField.Get();
  // The two sends follow each other with no time between them, and both must be written, so the
  // wait does not hold back direct rooms.
  for (const char* text : {"one", "two"}) {
    input->SetText(text);
    expanded->SendChatExpand(input);
  }
  RunFor(5);
  expanded->ListToggle()[0]->Toggle()->SetIsOn(true);  // the global room
  RunFor(0.1);
  input->SetText("global");
  expanded->SendChatExpand(input);
  RunFor(0.1);
  // Still two writes, so the global text never reached the socket. Some 5.1 s after the last
  // direct send the notice still asks for 5 more seconds, which shows that direct sends start the
  // global wait.
  ASSERT_EQ(client->socket()->writes().size(), 2u);
  EXPECT_EQ(client->socket()->writes()[1].channelId, "4.u-1.u-2");
  EXPECT_EQ(Lines(expanded->lines).back(), "Please wait 5 seconds to send another chat");
}

TEST_F(ChatRooms, OpeningOnTheGlobalRoomAgainSelectsItsTab) {
  expanded->ShowWith(std::string());
  OpenRoomWith("u-2", "Birch");
  // The second opening finds General's tab already there. It must reuse it and move the selection
  // back from Birch.
  expanded->ShowWith(std::string());
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Birch"}));
  EXPECT_EQ(SelectedTab(), "General");
}

TEST_F(ChatRooms, HostileNamesInTabTitlesShowAsTyped) {
  const std::string name = "<color=#FF0000>Cedar</color><size=90>";
  // The window was not opened on the global room, so the request's tab is the only one and stands
  // at index 0.
  RequestFrom("u-3", name);
  ASSERT_EQ(expanded->ListToggle().size(), 1u);
  EXPECT_EQ(expanded->ListToggle()[0]->titleTxt->PlainText(), name);
  EXPECT_EQ(expanded->ListToggle()[0]->RoomName, name) << "the name itself is kept as it is";
}

TEST_F(ChatRooms, HidingLeavesEveryDirectRoomButTheGlobalOne) {
  expanded->ShowWith(std::string());
  OpenRoomWith("u-2", "Birch");
  RequestFrom("u-3", "Cedar");
  expanded->Hide();
  EXPECT_TRUE(TabNames().empty());
  // The two leaves come in tab order. The global channel is missing from the list, so hiding the
  // window does not leave it.
  EXPECT_EQ(client->socket()->leaves(), (std::vector<std::string>{"4.u-1.u-2", "4.u-1.u-3"}));
}

// Adds the popup to the chat rooms. Each search is answered by the next scripted "find_user"
// reply, so replies must be queued in the order of the searches.
class FindUser : public ChatRooms {
 protected:
  QV::Chat::UI_FindUserPopup* popup() const { return Panel<QV::Chat::UI_FindUserPopup>(); }
  // Searches as the player does; the answers are scripted beforehand, in order.
  void Search(const std::string& keyword) {
    // Goes through the popup's own field and button, so their wiring is tested too. A failed
    // assertion here ends only this helper, not the calling test.
    auto* input = popup()->content->Find("SearchInput")->GetComponent<ui::InputField>();
    input->SetText(keyword);
    ASSERT_TRUE(popup()->content->Find("SearchButton")->GetComponent<ui::Button>()->Press());
    RunFor(0.2);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    engine::GameObject* rows = popup()->scrollViewContent.Get();
    // Result rows start at child 1. Rows left over from a longer result stay as inactive children,
    // so they have to be skipped to get what the player sees.
    for (int i = 1; i < rows->childCount(); ++i) {
      if (!rows->GetChild(i)->activeSelf()) continue;
      auto* row = rows->GetChild(i)->GetComponent<QV::Chat::FindUserItemController>();
      out.push_back(row->usernameText->text + " " + row->statusText->text);
    }
    return out;
  }
  // Builds the server's answer, for example [{"username":"Ann","id":"id-Ann","online":true}]. The
  // id is made from the name so that a test can tell from a join's target which row was used.
  // Names go in unescaped, so they must hold no quotes or backslashes.
  static std::string Users(const std::vector<std::pair<std::string, bool>>& users) {
    std::string out = "[";
    int n = 0;
    for (const auto& [name, online] : users) {
      out += std::string(n ? "," : "") + R"({"username":")" + name + R"(","id":"id-)" + name +
             R"(","online":)" + (online ? "true" : "false") + "}";
      ++n;
    }
    return out + "]";
  }
};

TEST_F(FindUser, ResultsReplaceTheLastOnesAndAnEmptySearchKeepsThem) {
  expanded->ShowWith(std::string());
  expanded->NewChatClick();
  ASSERT_TRUE(popup()->content->activeSelf());
  client->ReplyTo("find_user",
                  Users({{"Ann", true}, {"Abe", false}, {"Ada", true}, {"Al", true}, {"Amy", false}}));
  client->ReplyTo("find_user", Users({{"Abe", false}, {"Abby", true}}));
  client->ReplyTo("find_user", "[]");
  client->ReplyTo("find_user", Users({{"Ann", true}, {"Abe", false}, {"Ada", true}, {"Al", true}}));
  Search("a");
  EXPECT_EQ(Rows().size(), 5u);
  Search("ab");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Abe Offline", "Abby Online"}));
  Search("zz");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Abe Offline", "Abby Online"}));
  // The rows did not change, so the payload is what proves that the third search was really sent.
  EXPECT_EQ(client->rpcCalls().back().payload, R"({"username":"zz"})");
  // Going from two rows to four needs rows that the second search had hidden. Five exist by now,
  // and the fifth must stay hidden.
  Search("a");
  EXPECT_EQ(Rows().size(), 4u) << "hidden rows are shown again";
}

TEST_F(FindUser, OnlineRowOpensARoomWithTheFoundIdWithoutSearchingAgain) {
  expanded->ShowWith(std::string());
  expanded->NewChatClick();
  // Two players whose names the first would also match: the row's own id is used.
  client->ReplyTo("find_user", Users({{"Birchwood", false}, {"Birch", true}}));
  Search("Birch");
  engine::GameObject* rows = popup()->scrollViewContent.Get();
  auto* offline = rows->GetChild(1)->GetComponent<QV::Chat::FindUserItemController>();
  auto* online = rows->GetChild(2)->GetComponent<QV::Chat::FindUserItemController>();
  ASSERT_TRUE(offline->button->Press());
  RunFor(0.2);
  EXPECT_TRUE(popup()->content->activeSelf()) << "an offline player's row does nothing";
  // Taken after the offline row was pressed, so the difference below counts the online row's join
  // alone.
  const auto joins = client->socket()->joins().size();
  ASSERT_TRUE(online->button->Press());
  RunFor(0.2);
  EXPECT_FALSE(popup()->content->activeSelf());
  ASSERT_EQ(client->socket()->joins().size(), joins + 1);
  // The join carries the id from the row. Looking the name up again could have met Birchwood
  // first.
  EXPECT_EQ(client->socket()->joins().back().target, "id-Birch");
  EXPECT_EQ(client->rpcCalls().size(), 1u) << "one search only";
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Birch"}));
  EXPECT_EQ(SelectedTab(), "Birch");
}

class BlockList : public ChatRooms {
 protected:
  QV::Chat::UI_FriendsList* list() const { return Panel<QV::Chat::UI_FriendsList>(); }
  // Makes count entries numbered from from: Page(11, 3, "") holds b-11 to b-13, named Blocked11 to
  // Blocked13. A count of 0 gives a page with no entries.
  static net::FriendList Page(int from, int count, std::string cursor) {
    net::FriendList page;
    for (int i = from; i < from + count; ++i) {
      net::Friend entry;
      entry.user.Id = "b-" + std::to_string(i);
      entry.user.Username = "Blocked" + std::to_string(i);
      entry.State = 3;
      page.Friends.push_back(entry);
    }
    page.Cursor = std::move(cursor);
    return page;
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    engine::GameObject* rows = list()->blockListContent.Get();
    // Rows start at child 1. A destroyed row can still be among the children, and one test reads
    // the rows right after pressing the close button with no frame between, so such rows are left
    // out.
    for (int i = 1; i < rows->childCount(); ++i)
      if (rows->GetChild(i)->activeSelf() && !rows->GetChild(i)->IsDestroyed())
        out.push_back(
            rows->GetChild(i)->GetComponent<QV::Chat::BlockUserItemController>()->usernameText->text);
    return out;
  }
};

TEST_F(BlockList, PagesForwardWhileOpenAndStartsAgainAtEachOpening) {
  client->friends = Page(1, 10, "page-2");
  expanded->BlockListClick();
  RunFor(0.2);
  ASSERT_TRUE(list()->content->activeSelf());
  EXPECT_EQ(Rows().size(), 10u);
  EXPECT_EQ(list()->blockListCursor(), "page-2");

  // The next page is put in place before the click, and the cursor is read before any time passes.
  // It still holds "page-2", the value the request goes out with, until the answer replaces it.
  client->friends = Page(11, 3, "");
  expanded->BlockListClick();
  EXPECT_EQ(list()->blockListCursor(), "page-2") << "the open window asks for the next page";
  RunFor(0.2);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Blocked11", "Blocked12", "Blocked13"}));

  client->friends = Page(1, 0, "");
  expanded->BlockListClick();
  RunFor(0.2);
  EXPECT_EQ(Rows().size(), 3u) << "an empty page keeps the rows";

  list()->content->Find("CloseButton")->GetComponent<ui::Button>()->Press();
  EXPECT_TRUE(Rows().empty());
  client->friends = Page(1, 10, "page-2");
  expanded->BlockListClick();
  // Read before the answer arrives: the cursor of the earlier opening must not carry over, or the
  // list would begin in the middle.
  EXPECT_EQ(list()->blockListCursor(), "") << "a new opening starts at the first page";
  RunFor(0.2);
  EXPECT_EQ(Rows().front(), "Blocked1");
}

TEST_F(BlockList, UnblockRemovesOnlyThatRow) {
  client->friends = Page(1, 3, "");
  expanded->BlockListClick();
  RunFor(0.2);
  // Child 2 is the second row, Blocked2, because the rows start at child 1.
  engine::GameObject* second = list()->blockListContent->GetChild(2);
  ASSERT_TRUE(second->Find("UnblockButton")->GetComponent<ui::Button>()->Press());
  RunFor(0.2);
  EXPECT_EQ(Calls("DeleteFriends"), 1);
  // The fake client's page still lists all three players, so the row went away by itself and not
  // through a new fetch.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Blocked1", "Blocked3"}));
}

TEST_F(BlockList, RequestsFromBlockedPlayersAreIgnored) {
  expanded->ShowWith(std::string());
  client->friends = Page(1, 2, "");  // b-1 and b-2 blocked on the server
  // The sender's id matches an entry of the page above. The room's answer is scripted as usual, so
  // only the block check keeps the tab from opening.
  RequestFrom("b-2", "Blocked2");
  EXPECT_EQ(TabNames(), std::vector<std::string>{"General"});
  EXPECT_TRUE(client->socket()->joins().empty()) << "no room is joined for a blocked player";

  small->BlockUser("u-5", "Elm");  // blocked in this run, before the server lists it
  RequestFrom("u-5", "Elm");
  EXPECT_EQ(TabNames(), std::vector<std::string>{"General"});

  // The counter-example: a player on neither list still gets a tab, so the checks above do not
  // pass merely because requests had stopped working.
  RequestFrom("u-6", "Fir");
  EXPECT_EQ(TabNames(), (std::vector<std::string>{"General", "Fir"}));

  gateway->Session = nullptr;  // the block list cannot be read
  RequestFrom("u-7", "Gum");
  EXPECT_EQ(TabNames().size(), 2u) << "a request that cannot be checked opens nothing";
}

}  // namespace
