/*
 * Turns the campaign screen into lines of text that can be compared between two moments. The panel
 * is looked up afresh on each call and then read from the top down: first which views are up, then
 * the details of the map list or the mini map if that view is showing. Nothing is kept between
 * calls and nothing on the screen is changed.
 */
#include "tests/integration/CampaignScreenState.h"

#include <fmt/format.h>

#include "frame/ui/PanelAccess.h"
#include "frame/ui/widgets/UI_ClaimReward.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/campaign/UI_Chapter.h"
#include "lobby/campaign/UI_Map.h"
#include "lobby/campaign/UI_MapItem.h"
#include "lobby/campaign/UI_StageItem.h"
#include "lobby/campaign/UI_StarChest.h"
#include "lobby/campaign/UI_WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include "tests/integration/ScreenTextParts.h"

namespace main_road {
namespace {

using screen_text::Text;
using screen_text::Up;
using screen_text::Word;
using screen_text::Sprite;

// A missing chest reads "-". Only the unusual states add words, and a chest without a claim button
// counts as not usable.
std::string Chest(const engine::Ref<UI_StarChest>& chest) {
  if (!chest) return "-";
  return fmt::format("{} {}{}{}", Text(chest->currentStarChestText), Sprite(chest->imageChest),
                     Up(chest->effectCanOpen) ? " can open" : "",
                     chest->claimButton && chest->claimButton->interactable ? "" : " not usable");
}

}  // namespace

bool CampaignShown() {
  auto* campaign = Panel<LobbyLevelSelect>();
  // The panel can exist while its content is hidden, so both are checked.
  return campaign != nullptr && Up(campaign->m_content);
}

void DescribeCampaign(const std::function<void(const std::string&)>& line) {
  auto* campaign = Panel<LobbyLevelSelect>();
  // Unlike CampaignShown this does not look at m_content: an existing panel yields at least the
  // first line.
  if (campaign == nullptr) return;
  line(fmt::format("campaign: world map {}, chapter {}, mini map {}; stamina {}", Word(Up(campaign->m_worldMap)),
                   Word(Up(campaign->m_chapter)), Word(Up(campaign->m_miniMap)), Text(campaign->m_staminaText)));
  if (UI_Chapter* chapter = campaign->m_chapter.Get(); chapter != nullptr && Up(campaign->m_chapter)) {
    std::string maps;
    for (const auto& map : chapter->maps) {
      if (map) maps += fmt::format("{} {} {}; ", map->mapID, Sprite(map->icon), Text(map->starText));
    }
    line("campaign maps: " + maps);
  }
  if (UI_Map* mini = campaign->m_miniMap.Get(); mini != nullptr && Up(campaign->m_miniMap)) {
    std::string stages;
    for (const auto& stage : mini->stages) {
      // Stages that are not up are left out of the line.
      if (!Up(stage)) continue;
      int stars = 0;
      for (const auto& star : stage->stars) stars += Up(star) ? 1 : 0;
      // With two of three stars up the entry gets " 2 stars"; while the star panel is down the
      // count is dropped.
      stages += fmt::format("{} {}{} {}{}; ", Text(stage->stageNameText), Up(stage->lockObject) ? "locked" : "open",
                            Up(stage->starPanel) ? " " + std::to_string(stars) + " stars" : "",
                            Sprite(stage->stageIcon), Up(stage->selected) ? " selected" : "");
    }
    line("campaign stages: " + stages);
    line(fmt::format("campaign chests: {} / {}; reward popup {}; next map {}; fight {}", Chest(mini->chest15),
                     Chest(mini->chest30), Word(Up(mini->uI_ClaimReward)), Word(Up(mini->buttonNextMap)),
                     campaign->m_fightButton && campaign->m_fightButton->interactable ? "usable" : "not usable"));
  }
}

}  // namespace main_road
