/*
 * Writes to panel parts through Refs that may be empty, and drives the busy overlay. Each write
 * fetches the live object once and is skipped when there is none. The free overlay functions look
 * the overlay up anew on each call, while a scope keeps the one it found when it was made.
 */
#include "frame/ui/PanelAccess.h"

#include <exception>

#include "frame/ui/UI_Progressing.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SetText(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* live = label.Get()) live->text = text;
}

void SetSprite(const engine::Ref<ui::Image>& image, const engine::Sprite& sprite) {
  if (ui::Image* live = image.Get()) live->sprite = sprite;
}

void SetFill(const engine::Ref<ui::Image>& image, float amount) {
  if (ui::Image* live = image.Get()) live->SetFillAmount(amount);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

void ShowBusyOverlay() {
  if (UI_Progressing* overlay = Panel<UI_Progressing>()) overlay->Show();
}

void HideBusyOverlay() {
  if (UI_Progressing* overlay = Panel<UI_Progressing>()) overlay->Hide();
}

// With no registry or no overlay the Ref stays empty, and End later has nothing to hide.
BusyOverlayScope::BusyOverlayScope() : overlay_(Panel<UI_Progressing>()) {
  if (UI_Progressing* overlay = overlay_.Get()) overlay->Show();
}

BusyOverlayScope::~BusyOverlayScope() {
  // It may end while an exception unwinds: a failing Hide is logged, never thrown.
  try {
    End();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("BusyOverlayScope: hiding the busy overlay failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("BusyOverlayScope: hiding the busy overlay failed");
  }
}

void BusyOverlayScope::End() {
  UI_Progressing* overlay = overlay_.Get();
  // Emptied before Hide runs, so the destructor's End after an explicit one, or after a Hide that
  // threw, does nothing.
  overlay_.Reset();
  if (overlay != nullptr) overlay->Hide();
}
