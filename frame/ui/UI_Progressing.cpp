#include "frame/ui/UI_Progressing.h"

#include "frame/ui/LoadingFirstTime.h"

void UI_Progressing::Show() {
  if (loadingAtFirstTime) loadingAtFirstTime->SetActive(false);
  if (content) content->SetActive(true);
}

void UI_Progressing::Hide() {
  if (content) content->SetActive(false);
  if (loadingAtFirstTime && loadingAtFirstTime->activeSelf()) {
    if (auto* bar = loadingAtFirstTime->GetComponent<LoadingFirstTime>()) bar->SetTimeLoading();
  }
}

void UI_Progressing::ShowLoadingAtFirstTimeText() {
  if (!loadingAtFirstTime) return;
  loadingAtFirstTime->SetActive(true);
  if (auto* bar = loadingAtFirstTime->GetComponent<LoadingFirstTime>()) bar->Show();
}
