#pragma once
// UIBase: base of every panel and popup. Panels are found by type through UIHandler and
// shown or hidden. ShowWith(argument) is the one-argument Show of panels that take data; it
// does nothing unless a panel overrides it (the panel reads the argument with std::any_cast).
// It has a name of its own so that a panel overriding Show() does not hide it.
#include <any>
#include <functional>

#include "platform/engine/Component.h"

class UIBase : public engine::Behaviour {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Back() = 0;
  virtual void Next() = 0;
  virtual void ShowWith(const std::any& /*argument*/) {}
  virtual void HideWith(const std::any& /*argument*/) {}

  // The back action becomes exactly this callback (earlier ones are dropped).
  void SetCallback(std::function<void()> callback) { OnActionBack = std::move(callback); }

  std::function<void()> OnActionBack;

 protected:
  UIBase() = default;
  UIBase(const UIBase&) = default;
};
