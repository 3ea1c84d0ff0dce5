/*
 * Switches between the busy overlay and the first-start bar: Show turns the bar off, while Hide
 * leaves it on and only tells it to finish.
 */
#include "frame/ui/UI_Progressing.h"

#include "frame/ui/LoadingFirstTime.h"
#include "frame/ui/PanelAccess.h"

void UI_Progressing::Show() {
  SetActive(loadingAtFirstTime, false);
  SetActive(content, true);
}

void UI_Progressing::Hide() {
  SetActive(content, false);
  // A bar that is off is not told to finish.
  if (loadingAtFirstTime && loadingAtFirstTime->activeSelf()) {
    if (auto* bar = loadingAtFirstTime->GetComponent<LoadingFirstTime>()) bar->SetTimeLoading();
  }
}

void UI_Progressing::ShowLoadingAtFirstTimeText() {
  if (!loadingAtFirstTime) return;
  loadingAtFirstTime->SetActive(true);
  if (auto* bar = loadingAtFirstTime->GetComponent<LoadingFirstTime>()) bar->Show();
}
