/*
 * Creates the chat's five panels and wires their controls to the panel components. Each panel
 * object gets its component and an inner content object that is switched off at the end, while the
 * line, tab and row templates hang beside that content and are switched off themselves. The small
 * panel and the expanded window share BuildLines and BuildInput, so their line lists and input
 * rules are set up alike. The way back from the window to the small panel goes through a lookup at
 * click time.
 */
#include "scenes/panels/ChatBuilder.h"

#include <string>

#include "account/chat/BlockUserItemController.h"
#include "account/chat/ChatItemController.h"
#include "account/chat/FindUserItemController.h"
#include "account/chat/InputFieldChatRule.h"
#include "account/chat/ToggleRoomItemController.h"
#include "account/chat/UI_AdditionalPopup.h"
#include "account/chat/UI_ChatHandlerExpand.h"
#include "account/chat/UI_ChatHandlerSmall.h"
#include "account/chat/UI_FindUserPopup.h"
#include "account/chat/UI_FriendsList.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddButton;
using kit::AddLabel;
using kit::kPopupButton;
using kit::OnClick;
using kit::UiObject;
using namespace QV::Chat;

constexpr engine::Color kMyChat{0.40f, 0.85f, 1.0f, 1.0f};
constexpr engine::Color kOtherChat{1.0f, 1.0f, 1.0f, 1.0f};
constexpr kit::ButtonLook kChatButton{"button", {160, 56}, "Text"};

// A hidden line template under parent: the line's text on a button.
GameObject* BuildLineTemplate(GameObject* parent) {
  auto* go = UiObject("LineTemplate", parent);
  auto* line = go->AddComponent<ChatItemController>();
  line->textChat = AddLabel("Text", go, "");
  // The button sits on the line's own object, not on a child, so the line as a whole takes the
  // click.
  line->button = go->AddComponent<ui::Button>();
  go->SetActive(false);
  return go;
}

// The scroll view of the lines: the view, its content (the lines' container) and the panel's
// colours, filled into lines.
void BuildLines(GameObject* parent, ChatLineList& lines, engine::GameObject* templateParent) {
  auto* view = UiObject("Lines", parent);
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  auto* container = UiObject("Content", view);
  scroll->content = container->GetComponent<ui::RectTransform>();
  lines.scroll = scroll;
  lines.parent = container;
  // The template hangs under templateParent, outside the container, so the container starts
  // without children.
  lines.lineTemplate = BuildLineTemplate(templateParent);
  lines.myChat = kMyChat;
  lines.otherChat = kOtherChat;
}

// The send button has to exist already, because the chat rule on the input keeps a reference to
// it. That is why callers create the button, then the input, and then the click handler, which
// needs the input.
ui::InputField* BuildInput(std::string_view name, GameObject* parent, ui::Button* send) {
  auto* input = kit::AddInput(name, parent, "Type a message", ui::InputField::ContentType::Standard,
                              "input_box", {520, 56});
  input->gameObject()->AddComponent<InputFieldChatRule>()->button = send;
  return input;
}

void BuildSmall(GameObject* canvas) {
  auto* panelObject = UiObject("ChatSmallPanel", canvas);
  auto* panel = panelObject->AddComponent<UI_ChatHandlerSmall>();
  auto* chat = UiObject("ChatSmall", panelObject);
  panel->chatSmallObject = chat;
  BuildLines(chat, panel->lines, panelObject);
  auto* send = AddButton("SendButton", chat, "SEND", kChatButton);
  auto* input = BuildInput("ChatInput", chat, send);
  // Sending comes before DeleteText; the other way round, the field would be emptied before its
  // text is sent.
  OnClick(send, panel, [input = engine::Ref<ui::InputField>(input)](UI_ChatHandlerSmall& small) {
    small.SendChatGlobal(input.Get());
    small.DeleteText(input.Get());
  });
  OnClick(AddButton("ExpandButton", chat, "EXPAND", kChatButton), panel,
          &UI_ChatHandlerSmall::ExpandChatPopup, std::string());
  OnClick(AddButton("CloseButton", chat, "CLOSE", kChatButton), panel, &UI_ChatHandlerSmall::Hide);
  panel->redNotice = kit::AddBadge("RedNotice", chat);
  // Reads lines.scroll, so BuildLines must have run. The scroll position is ignored, and the test
  // of the Ref makes an event that finds no panel do nothing.
  panel->lines.scroll->onValueChanged.AddListener(
      [self = engine::Ref<UI_ChatHandlerSmall>(panel)](engine::Vector2) {
        if (self) self->OnValuedChanged();
      });
  chat->SetActive(false);
}

// Only CLOSE gets a listener here. The private-chat and block buttons are just stored in the
// popup's fields.
void BuildUserPopup(GameObject* canvas) {
  auto* panelObject = UiObject("ChatUserPopup", canvas);
  auto* popup = panelObject->AddComponent<UI_AdditionalPopup>();
  auto* content = UiObject("Content", panelObject);
  popup->contentObject = content;
  popup->userNameText = AddLabel("UserName", content, "");
  popup->privateChatClick = AddButton("PrivateChatButton", content, "PRIVATE CHAT", kPopupButton);
  popup->blockClick = AddButton("BlockButton", content, "BLOCK", kPopupButton);
  OnClick(AddButton("CloseButton", content, "CLOSE", kPopupButton), popup, &UI_AdditionalPopup::Hide);
  content->SetActive(false);
}

GameObject* BuildTabTemplate(GameObject* parent) {
  auto* go = UiObject("TabTemplate", parent);
  auto* toggle = go->AddComponent<ui::Toggle>();
  (void)toggle;
  auto* tab = go->AddComponent<ToggleRoomItemController>();
  tab->titleTxt = AddLabel("Title", go, "");
  // Bound to the tab's own controller, not to the window, so the click needs no room passed along.
  OnClick(AddButton("CloseButton", go, "X", {"button_close", {40, 40}, "Text"}), tab,
          &ToggleRoomItemController::ClickCloseChat);
  go->SetActive(false);
  return go;
}

void BuildExpand(GameObject* canvas) {
  auto* panelObject = UiObject("ChatExpandPanel", canvas);
  auto* panel = panelObject->AddComponent<UI_ChatHandlerExpand>();
  auto* content = UiObject("Content", panelObject);
  panel->content = content;
  auto* tabs = UiObject("Tabs", content);
  // Lets the group stand with no tab switched on.
  tabs->AddComponent<ui::ToggleGroup>()->allowSwitchOff = true;
  panel->toggleParent = tabs;
  // Kept under panelObject, so the tab row starts with the new-chat button as its single child.
  panel->tabTemplate = BuildTabTemplate(panelObject);
  // The container's fixed last child: new tabs go just before it.
  OnClick(AddButton("NewChatButton", tabs, "+", kChatButton), panel, &UI_ChatHandlerExpand::NewChatClick);
  BuildLines(content, panel->lines, panelObject);
  auto* send = AddButton("SendButton", content, "SEND", kChatButton);
  auto* input = BuildInput("ChatInput", content, send);
  // Stored in the panel as well as captured by the handler below, unlike the small panel's input,
  // so the window can reach the field outside a send.
  panel->expandChatField = input;
  OnClick(send, panel, [input = engine::Ref<ui::InputField>(input)](UI_ChatHandlerExpand& expanded) {
    expanded.SendChatExpand(input.Get());
    expanded.DeleteText(input.Get());
  });
  OnClick(AddButton("BlockListButton", content, "BLOCK LIST", kChatButton), panel,
          &UI_ChatHandlerExpand::BlockListClick);
  // The window hides first; the small panel is looked up when the click happens, and if none is
  // found the window just closes.
  OnClick(AddButton("CloseButton", content, "CLOSE", kChatButton), panel, [](UI_ChatHandlerExpand& expanded) {
    expanded.Hide();
    if (auto* small = Panel<UI_ChatHandlerSmall>()) small->Show();
  });
  panel->lines.scroll->onValueChanged.AddListener(
      [self = engine::Ref<UI_ChatHandlerExpand>(panel)](engine::Vector2) {
        if (self) self->OnValuedChanged();
      });
  content->SetActive(false);
}

void BuildFindUser(GameObject* canvas) {
  auto* panelObject = UiObject("FindUserPopup", canvas);
  auto* popup = panelObject->AddComponent<UI_FindUserPopup>();
  auto* content = UiObject("Content", panelObject);
  popup->content = content;
  auto* input = kit::AddInput("SearchInput", content, "User name", ui::InputField::ContentType::Standard,
                              "input_box", {420, 56});
  // Hands over the field itself and, unlike the chat's send handlers, has no DeleteText step after
  // it.
  OnClick(AddButton("SearchButton", content, "SEARCH", kChatButton), popup,
          [input = engine::Ref<ui::InputField>(input)](UI_FindUserPopup& find) {
            find.FindUserClick(input.Get());
          });
  auto* results = UiObject("Results", content);
  // The header is the first child of the container in scrollViewContent, so that container holds a
  // child even without a single row.
  AddLabel("Header", results, "PLAYERS");
  popup->scrollViewContent = results;
  auto* row = UiObject("RowTemplate", panelObject);
  auto* item = row->AddComponent<FindUserItemController>();
  item->usernameText = AddLabel("UserName", row, "");
  item->statusText = AddLabel("Status", row, "");
  // The whole row is the button. The field has to be set before the next line, which reads it.
  item->button = row->AddComponent<ui::Button>();
  OnClick(item->button.Get(), item, &FindUserItemController::OnButtonClick);
  row->SetActive(false);
  popup->findUserItemController = row;
  OnClick(AddButton("CloseButton", content, "CLOSE", kPopupButton), popup, &UI_FindUserPopup::Hide);
  content->SetActive(false);
}

void BuildBlockList(GameObject* canvas) {
  auto* panelObject = UiObject("BlockListPanel", canvas);
  auto* list = panelObject->AddComponent<UI_FriendsList>();
  auto* content = UiObject("Content", panelObject);
  list->content = content;
  auto* rows = UiObject("Rows", content);
  AddLabel("Header", rows, "BLOCKED PLAYERS");
  list->blockListContent = rows;
  auto* row = UiObject("RowTemplate", panelObject);
  auto* item = row->AddComponent<BlockUserItemController>();
  item->usernameText = AddLabel("UserName", row, "");
  OnClick(AddButton("UnblockButton", row, "UNBLOCK", kChatButton), item,
          &BlockUserItemController::UnblockUser);
  row->SetActive(false);
  list->blockRowTemplate = row;
  OnClick(AddButton("NextPageButton", content, "MORE", kChatButton), list, &UI_FriendsList::ShowBlockList);
  // A lambda, because closing takes two calls, Hide and then CloseBlockList; the user popup and
  // the find-user popup bind their Hide directly.
  OnClick(AddButton("CloseButton", content, "CLOSE", kPopupButton), list, [](UI_FriendsList& blocked) {
    blocked.Hide();
    blocked.CloseBlockList();
  });
  content->SetActive(false);
}

}  // namespace

// The two windows are created first and the three popups after them, so the popups follow as later
// siblings below the canvas and lie over the windows where later siblings are drawn on top.
void BuildChat(GameObject* canvas, GameObject* hubContent) {
  BuildSmall(canvas);
  BuildExpand(canvas);
  BuildUserPopup(canvas);
  BuildFindUser(canvas);
  BuildBlockList(canvas);
  // Without hub content the panels are still built, and just the CHAT button is left out.
  if (hubContent != nullptr) {
    auto* open = AddButton("ChatButton", hubContent, "CHAT", kChatButton);
    // Looks the panel up on each click instead of capturing it; a null answer makes the click do
    // nothing.
    open->onClick.AddListener([] {
      if (auto* small = Panel<UI_ChatHandlerSmall>()) small->Show();
    });
  }
}

}  // namespace scenes
