#pragma once
// TestGoogleAuthen: a reduced Play Games component a scene may hold. It activates the Play
// Games platform when it is created; its one action does nothing, and its texts and labels are
// there for the scene to fill, unused by the code.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

class TestGoogleAuthen : public engine::Behaviour {
 public:
  std::string Token;
  std::string Error;
  engine::Ref<ui::Text> statusTxt;
  engine::Ref<ui::Text> descriptionTxt;

  void SignIn() {}

 protected:
  void Awake() override;
};
