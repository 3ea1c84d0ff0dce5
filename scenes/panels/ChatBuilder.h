#pragma once
// The chat: the small chat panel (UI_ChatHandlerSmall) with its user popup
// (UI_AdditionalPopup), the expanded window (UI_ChatHandlerExpand) with its room tabs, and
// the find-user popup (UI_FindUserPopup) and block list (UI_FriendsList) it leads to.
//
// Every panel object is active (so the registry finds it) with its content hidden. The builder
// binds every button: the hub's CHAT button shows the small panel; its send button sends and
// then empties the input; EXPAND opens the window on the global room; the window's CLOSE hides
// it and brings the small panel back; the tab container's last, fixed child is the new-chat
// button; each tab's close button closes its room.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the chat's panels below the canvas and the CHAT button into the hub's content.
void BuildChat(engine::GameObject* canvas, engine::GameObject* hubContent);

}  // namespace scenes
