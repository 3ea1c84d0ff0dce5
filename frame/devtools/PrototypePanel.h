#pragma once
// PrototypePanel: the plainest panel, for the prototype scenes of the development tools: Show
// and Hide switch its content object; Back and Next do nothing.
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class PrototypePanel : public UIBase {
 public:
  engine::Ref<engine::GameObject> m_content;

  void Show() override;
  void Hide() override;
  void Back() override {}
  void Next() override {}
  bool IsShown() const;
};
