// The selection arrow: placed over its target and above the target's collider, shown only
// while the target is active.
#include <gtest/gtest.h>

#include "battle/ui/SelectAnimCharater.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// The view spans x -10..10 and y -5..5 on an overlay canvas of 1000 x 500: one world unit is
// 50 canvas units either way.
class SelectArrowTest : public testing_support::EngineTest {
 protected:
  SelectArrowTest() {
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetAspect(2);
    auto* overlay = GameObject::Create("Overlay");
    auto* canvas = overlay->AddComponent<ui::RectTransform>();
    canvas->sizeDelta = {1000, 500};
    auto* arrowObject = GameObject::Create("Arrow", overlay);
    rect = arrowObject->AddComponent<ui::RectTransform>();
    arrow = arrowObject->AddComponent<SelectAnimCharater>();
    arrow->m_canvasRect = canvas;
    arrow->m_rect = rect;
    arrow->m_posPlusY = 30;
    auto* field = GameObject::Create("Field");
    field->transform().SetLocalPosition({100, 100});  // the target's local position is what counts
    target = GameObject::Create("Dragon", field);
    target->transform().SetLocalPosition({2, -1});
    target->AddComponent<engine::BoxCollider2D>(engine::Vector2{1, 2});
  }

  ui::RectTransform* rect = nullptr;
  SelectAnimCharater* arrow = nullptr;
  GameObject* target = nullptr;
};

TEST_F(SelectArrowTest, SitsOverTheTargetRaisedByItsColliderAndHalfAUnit) {
  arrow->SetTarget(target);
  // (2, -1) raised by 2 + 0.5 is (2, 1.5): 50 canvas units a world unit.
  EXPECT_NEAR(rect->anchoredPosition.x, 100, 1e-3);
  EXPECT_NEAR(rect->anchoredPosition.y, 75, 1e-3);
  EXPECT_FLOAT_EQ(arrow->currentPosY, rect->anchoredPosition.y);
  EXPECT_FLOAT_EQ(arrow->newPosY, rect->anchoredPosition.y + 30);
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  EXPECT_EQ(arrow->m_boxCollider2D.Get(), target->GetComponent<engine::BoxCollider2D>());
}

TEST_F(SelectArrowTest, IsShownExactlyWhileTheTargetIsActive) {
  target->SetActive(false);
  arrow->SetTarget(target);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  target->SetActive(true);
  arrow->SetPos();
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  arrow->Hide();
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
  arrow->Show();
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
}

TEST_F(SelectArrowTest, NoTargetChangesNothing) {
  rect->anchoredPosition = {7, 7};
  arrow->SetTarget(nullptr);
  arrow->SetPos();
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{7, 7}));
  EXPECT_FALSE(arrow->m_target);
}

}  // namespace
