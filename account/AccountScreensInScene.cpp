/*
 * Answers a request for the referral panel with a fresh lookup each time, so no panel pointer is
 * kept here.
 */
#include "account/AccountScreensInScene.h"

#include <memory>

#include "account/referral/Referral.h"
#include "frame/ui/PanelAccess.h"

void AccountScreensInScene::Install() {
  static const std::shared_ptr<AccountScreensInScene> instance = std::make_shared<AccountScreensInScene>();
  if (&AccountScreensSeam::Get() != instance.get()) AccountScreensSeam::Install(instance);
}

UIBase* AccountScreensInScene::ReferralPanel() {
  return Panel<Referral>();
}
