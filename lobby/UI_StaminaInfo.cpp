#include "lobby/UI_StaminaInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SecondTicker.h"
#include "platform/ui/Text.h"

void UI_StaminaInfo::OnEnable() {
  SpendStamina();
}

void UI_StaminaInfo::OnDisable() {
  StopAllRoutines();
}

void UI_StaminaInfo::OnApplicationPause(bool paused) {
  engine::Log::Info(std::string("Pause Status: ") + (paused ? "True" : "False"));
  if (paused) {
    StopAllRoutines();
  } else {
    SpendStamina();
  }
}

void UI_StaminaInfo::SpendStamina() {
  // One countdown at a time: a resume without a pause, or a refresh ending in here, replaces it.
  if (m_countdown) StopRoutine(m_countdown);
  m_countdown = {};

  const int stamina = HeroManager::Instance()->PlayerHero().Stamina;
  SetText(staminaText, std::to_string(stamina));
  SetText(totalStaminaText, std::to_string(kMaxStamina));
  if (stamina >= kMaxStamina) {
    SetCooldownShown(false);
    engine::PlayerPrefs::DeleteKey(Constant::StaminaKey);
    engine::PlayerPrefs::Save();
    return;
  }

  SetCooldownShown(true);
  const std::string stored = engine::PlayerPrefs::GetString(Constant::StaminaKey, "");
  const engine::LocalDateTime now = localNow();
  const std::optional<engine::LocalDateTime> start =
      stored.empty() ? std::nullopt : engine::Culture::FromStoredText(stored);
  if (!start) {
    // No period runs, or its start can no longer be read: a full period starts now.
    if (!stored.empty()) engine::Log::Warning("Stamina start unreadable, starting a new period: " + stored);
    StoreStartNow(now);
    m_countdown = StartRoutine(RunCooldown(Constant::StaminaCooldownTime));
    return;
  }
  const long long elapsed = engine::SecondsBetween(*start, now);
  if (elapsed <= Constant::StaminaCooldownTime) {
    // A start in the future (the clock was set back) counts down from more than a period.
    const long long remaining = Constant::StaminaCooldownTime - elapsed;
    m_countdown = StartRoutine(RunCooldown(static_cast<int>(std::min<long long>(remaining, INT32_MAX))));
  } else {
    StoreStartNow(now);
    m_countdown = StartRoutine(RunCooldown(-1));
  }
}

engine::Routine UI_StaminaInfo::RunCooldown(int totalSeconds) {
  // Seconds counted from the start of this countdown, so a frame late by a fraction of a second
  // does not push every later second back.
  const engine::SecondTicker ticker;
  for (;;) {
    const long long remaining = totalSeconds - ticker.Elapsed();
    if (remaining < 0) break;
    if (staminaCooldownText) {
      staminaCooldownText->text =
          fmt::format("<size=70%>+1 Stamina In\n<size=100%>{:02}:{:02}", remaining / 60, remaining % 60);
    }
    co_await ticker.NextTick();
  }
  bool refreshed = false;
  try {
    refreshed = co_await BackendConnection::Instance()->FetchStaminaHero();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Error: ") + e.what());
  }
  if (!refreshed) co_return;  // stalled at 00:00 until enabled again or resumed
  engine::PlayerPrefs::DeleteKey(Constant::StaminaKey);
  engine::PlayerPrefs::Save();
  SpendStamina();
}

void UI_StaminaInfo::SetCooldownShown(bool shown) {
  SetActive(staminaCooldownText, shown);
}

void UI_StaminaInfo::StoreStartNow(const engine::LocalDateTime& now) {
  engine::PlayerPrefs::SetString(Constant::StaminaKey, engine::Culture::ToStoredText(now));
  engine::PlayerPrefs::Save();
}
