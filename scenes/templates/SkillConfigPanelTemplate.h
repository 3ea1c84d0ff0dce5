#pragma once
// "UI/SkillConfigPanel": the skill popup the panel registry makes at its first use, opened
// from the dragon detail popup's skill slots. Its content is hidden until shown; CLOSE is Back.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildSkillConfigPanelTemplate();

}  // namespace scenes
