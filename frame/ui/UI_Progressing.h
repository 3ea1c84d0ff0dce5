#pragma once
// UI_Progressing: the busy overlay shown around server operations. It keeps no count: one
// Hide removes it whoever showed it. It also hosts the first-start loading bar.
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class UI_Progressing : public UIBase {
 public:
  void Show() override;
  // Hides the overlay; a first-start bar that is on completes on its next frame.
  void Hide() override;
  void Back() override {}
  void Next() override {}
  void ShowLoadingAtFirstTimeText();

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> loadingAtFirstTime;
};
