#pragma once
// UI_Chapter: the chapter view: one button per map, locked, unlocked or current, with the
// stars of each. Drawing fetches the chapter ("get_pve_user_chapter") and draws from what the
// game-data holder holds afterwards; a press on an unlocked map fetches the monsters of its
// ten stages ("get_pve_user_stage") and opens the mini map on it; a fetch that fails leaves
// the monsters held before (logged).
//
// A chapter record with fewer maps than buttons draws the rest locked (logged); an unknown
// map id opens nothing (logged). The map buttons carry one subscription each while the view
// is shown; hiding the view drops them. The busy overlay comes down on every path; a view
// destroyed meanwhile drops the rest.
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

class UI_MapItem;
class UI_Map;

class UI_Chapter : public engine::Behaviour {
 public:
  // Draws chapter chapterID (a chapter number); returns at the first wait.
  void Install(int chapterID);
  // Install with the holder's currentChapter.
  void InstallAgain();
  // A map button's press: that map's monsters fetched, then the mini map drawn for it.
  void OnClickMap(const std::string& mapID);

  // Scene-set.
  std::vector<engine::Ref<UI_MapItem>> maps;  // map order
  engine::Ref<UI_Map> miniMap;

  bool isLoadDone = false;

 protected:
  void OnDisable() override;

 private:
  engine::Task<void> Draw(int chapterID);
  engine::Task<void> OpenMap(std::string mapID);
  void Unsubscribe();

  std::vector<std::pair<engine::Ref<UI_MapItem>, engine::ListenerId>> mapSubscriptions_;
};
