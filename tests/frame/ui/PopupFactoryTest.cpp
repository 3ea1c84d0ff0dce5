// The panel registry's factory of the dragon and skill popups, with stand-in popups and a
// recording LobbyPopups: each popup made once from its template under the registry, handed
// its data before it is shown, found by GetUI before a screen's panel of the same type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/DragonSkillInfo.h"
#include "frame/ui/LobbyPopups.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

// Built on first use and then kept for the whole run, so entries would carry over from test to
// test if the fixture did not clear them.
std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// Writes down whether its object was active at the moment of Show, which reveals whether the
// factory activated the popup before showing it.
struct StandInPopup : UIBase {
  void Show() override {
    Events().push_back(std::string("show ") + (gameObject()->activeSelf() ? "active" : "inactive"));
  }
  void Hide() override {}
  void Back() override {}
  void Next() override {}
};

// Stands where the lobby's popup code plugs in. Each call leaves an entry naming the data it
// received, in the same list Show writes to, so the order of handing over and showing can be read
// from one sequence.
class RecordingPopups final : public LobbyPopups {
 public:
  void InstallDragonPreview(UIBase&, std::shared_ptr<DragonInfo> dragon) override {
    Events().push_back("dragon " + dragon->ID);
  }
  void InstallSkillConfig(UIBase&, std::shared_ptr<DragonInfo> dragon, engine::Component& slot) override {
    // The slot's object name goes into the entry, proving that the caller's slot came through.
    Events().push_back("skill " + dragon->ID + " " + slot.gameObject()->name());
  }
  void InstallSkillPreview(UIBase&, const DragonSkillInfo& info) override {
    Events().push_back("info " + info.SkillName);
  }
};

// The offset of 40 and the scale of 2 are values a placed popup must not keep, so a factory that
// failed to reset them would be noticed.
engine::GameObject* StandInTemplate(const char* name, bool active) {
  auto* root = engine::GameObject::CreateTemplate(name);
  root->AddComponent<ui::RectTransform>()->anchoredPosition = {40, 40};
  root->transform().SetLocalScale({2, 2, 2});
  root->AddComponent<StandInPopup>();
  root->SetActive(active);
  return root;
}

class PopupFactory : public testing_support::EngineTest {
 protected:
  // The screen's own popup is put under the canvas before the registry joins it, so that panel is
  // already there when the registry starts. The recorder is installed before a test opens
  // anything.
  PopupFactory() {
    Events().clear();
    // Templates saved inactive, so that the factory's activation shows.
    engine::Resources::Register(UIHandler::kDragonDetailPath, StandInTemplate("Detail", false));
    // The one template that starts active, so the factory meets both saved states; Show has to
    // report active for either.
    engine::Resources::Register(UIHandler::kSkillConfigPath, StandInTemplate("Skills", true));
    engine::Resources::Register(UIHandler::kSkillInfoPreviewPath, StandInTemplate("Info", false));
    auto* canvas = engine::GameObject::Create("Canvas");
    embedded = engine::GameObject::Create("ScreenWithSkillTab", canvas)->AddComponent<StandInPopup>();
    registry = canvas->AddComponent<UIHandler>();
    LobbyPopupsSeam::Install(std::make_shared<RecordingPopups>());
    dragon = std::make_shared<DragonInfo>();
    dragon->ID = "d1";
    // A root object outside the canvas, so it does not add to the registry's child count.
    slot = engine::GameObject::Create("Slot2")->AddComponent<ui::RectTransform>();
  }
  // The installed recorder outlives the fixture unless it is taken out here, and would go on
  // serving later tests.
  ~PopupFactory() override { LobbyPopupsSeam::Install(nullptr); }

  UIHandler* registry = nullptr;
  StandInPopup* embedded = nullptr;
  std::shared_ptr<DragonInfo> dragon;
  ui::RectTransform* slot = nullptr;
};

TEST_F(PopupFactory, EachPopupGetsItsDataThenIsShown) {
  registry->ShowDragonPreviewInfo(dragon);
  registry->ShowSkillPoppInfo(dragon, *slot);
  // The third popup kind gets its data by reference and no dragon; its entry shows the skill name
  // instead. Each of the three calls yields exactly two entries, data first and then Show.
  registry->ShowSkillPreviewInfo(DragonSkillInfo{SkillType::Buff, "Stone Skin", {}, "", {}});
  EXPECT_EQ(Events(), (std::vector<std::string>{"dragon d1", "show active", "skill d1 Slot2", "show active",
                                                "info Stone Skin", "show active"}));
}

TEST_F(PopupFactory, APopupIsMadeOnceUnderTheRegistryAndFoundFirst) {
  registry->ShowSkillPoppInfo(dragon, *slot);
  // Remembered so that the second call can be shown to return to this very popup and not to a
  // fresh copy.
  UIBase* popup = registry->skill_Popup.Get();
  ASSERT_NE(popup, nullptr);
  registry->ShowSkillPoppInfo(dragon, *slot);
  EXPECT_EQ(registry->skill_Popup.Get(), popup);
  EXPECT_EQ(registry->gameObject()->childCount(), 2) << "the screen and one popup";
  EXPECT_EQ(popup->gameObject()->parent(), registry->gameObject());
  // The template had scale 2 and offset (40, 40), so scale one and position zero are the factory's
  // doing.
  EXPECT_EQ(popup->gameObject()->transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(popup->GetComponent<ui::RectTransform>()->anchoredPosition, (engine::Vector2{0, 0}));
  // The embedded panel has the same type and came first under the canvas, so plain hierarchy order
  // would pick it. Popups made by the registry take precedence.
  EXPECT_EQ(registry->GetUI<StandInPopup>(), popup) << "not the screen's embedded panel";
  EXPECT_NE(registry->GetUI<StandInPopup>(), embedded);
}

TEST_F(PopupFactory, WithoutATemplateNothingOpens) {
  // Registering the path again replaces the fixture's template, here with a factory that yields
  // null.
  engine::Resources::Register(UIHandler::kDragonDetailPath, std::function<engine::GameObject*()>([] {
                                return static_cast<engine::GameObject*>(nullptr);
                              }));
  registry->ShowDragonPreviewInfo(dragon);
  // A template that yields nothing is logged with its path and not thrown: no popup is kept, no
  // data is handed over and no Show is called.
  EXPECT_EQ(registry->dragonPreviewInfoPanel.Get(), nullptr);
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(LogContains("no popup template at UI/DragonDetailPanel"));
}

}  // namespace
