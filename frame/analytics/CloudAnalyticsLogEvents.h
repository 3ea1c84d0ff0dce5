#pragma once
// CloudAnalyticsLogEvents: the names of the progress events the game reports to the cloud
// analytics service, each field spelled like its value, and the one send operation. Events
// carry no parameters. The three stage events (start_level_, win_level_, lose_level_) are
// sent with the stage id appended straight after the field's own final underscore:
//
//   CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::win_level_ + stage.StageID);
//
// play_arena, harvest_wood, harvest_iron, harvest_gold, harvest_vyre and boost_building are
// declared but nothing sends them. Main thread only; the service queues and delivers itself.
#include <string>
#include <string_view>

class CloudAnalyticsLogEvents {
 public:
  CloudAnalyticsLogEvents() = delete;

  static inline const std::string show_popup_login = "show_popup_login";
  static inline const std::string press_button_login = "press_button_login";
  static inline const std::string press_button_guest = "press_button_guest";
  static inline const std::string select_hero = "select_hero";
  static inline const std::string open_free_chest = "open_free_chest";
  static inline const std::string enter_lobby = "enter_lobby";
  static inline const std::string enter_campaign = "enter_campaign";
  static inline const std::string enter_dragon_formation = "enter_dragon_formation";
  static inline const std::string start_level_ = "start_level_";
  static inline const std::string speed_up = "speed_up";
  static inline const std::string skip_battle = "skip_battle";
  static inline const std::string win_level_ = "win_level_";
  static inline const std::string lose_level_ = "lose_level_";
  static inline const std::string open_chapter_chest = "open_chapter_chest";
  static inline const std::string open_popup_arena = "open_popup_arena";
  static inline const std::string play_arena = "play_arena";
  static inline const std::string win_arena = "win_arena";
  static inline const std::string lose_arena = "lose_arena";
  static inline const std::string open_dragon_manager = "open_dragon_manager";
  static inline const std::string open_mail_box = "open_mail_box";
  static inline const std::string open_hero_manager = "open_hero_manager";
  static inline const std::string open_class_building = "open_class_building";
  static inline const std::string open_harvest_building = "open_harvest_building";
  static inline const std::string harvest_wood = "harvest_wood";
  static inline const std::string harvest_iron = "harvest_iron";
  static inline const std::string harvest_gold = "harvest_gold";
  static inline const std::string harvest_vyre = "harvest_vyre";
  static inline const std::string upgrade_building_success = "upgrade_building_success";
  static inline const std::string boost_building = "boost_building";
  static inline const std::string first_open_start_download = "first_open_start_download";
  static inline const std::string first_open_completed_download = "first_open_completed_download";
  static inline const std::string purchase_starterpackage_success = "purchase_starterpackage_success";
  static inline const std::string purchase_starterpackage_fail = "purchase_starterpackage_fail";

  // Hands the name to the analytics service as an event without parameters; nothing is
  // reported back to the caller.
  static void LogCloudEvent(std::string_view eventName);
  // Called by the loader at start-up; sends nothing.
  static void CheckEventDownloadApp();
};
