#pragma once
// "UI/MailPopup": the mailbox popup template (UI_Mail) the panel registry instantiates, with
// its hidden row and reward-cell templates.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildMailPopupTemplate();

}  // namespace scenes
