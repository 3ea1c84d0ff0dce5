/*
 * Builds the store panel as three sections under one content object: the starter-pack offer, the
 * membership notice and the purchase confirmation. BuildMemberPack puts the MemberPack component
 * on the panel, and each helper then creates its widgets and stores them in that component's
 * fields, the state they all share. The buy button goes straight to the in-app purchase service,
 * whose product and callbacks are set up last, once the panel stands.
 */
#include "scenes/panels/MemberPackBuilder.h"

#include <string>

#include "lobby/IAPManager.h"
#include "lobby/MemberPack.h"
#include "platform/engine/GameObject.h"
#include "platform/services/InAppPurchase.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::kPopupButton;
using kit::UiObject;

// An amount with its resource name: "Gold" then the value label.
ui::Text* AddAmount(const char* name, GameObject* parent) {
  // The name serves twice, as the row's object name and as its caption on screen, so renaming a
  // row also changes what the player reads. Only the value label goes back to the caller.
  auto* row = UiObject(name, parent);
  AddLabel("Name", row, name);
  return AddLabel("Value", row, "0");
}

// The dragon looks of the confirmation, one per element and class ("FRTK" ...): a granted
// symbol without its rarity letter ("FRTKAB_CCUCRC_2") contains the name of its look.
void AddDragonLooks(MemberPack& pack) {
  // The nested loops give 5 x 5 = 25 looks, grouped by element: FRTK, FRSP, FRWR, FRRG, FRMG, then
  // ETTK and so on. The codes must match the letters used in the symbols, or a granted dragon has
  // no look to match.
  for (const char* element : {"FR", "ET", "TD", "WT", "WD"}) {
    for (const char* dragonClass : {"TK", "SP", "WR", "RG", "MG"}) {
      pack.m_avaDragonList.push_back({std::string(element) + dragonClass, {256, 256}});
    }
  }
}

void AddSkillLooks(MemberPack& pack) {
  for (const char* skill : {"icon_Flame Burst", "icon_Frost Nova", "icon_Thunder Strike", "icon_Stone Skin",
                            "icon_Healing Bloom"}) {
    pack.m_avaSkillList.push_back({skill, {128, 128}});
  }
}

void BuildStarterPackOffer(MemberPack& pack, GameObject* content) {
  auto* offer = UiObject("StarterPackOffer", content);
  pack.m_starterPackCanvasGroup = offer->AddComponent<ui::CanvasGroup>();
  AddLabel("Title", offer, "STARTER PACK");
  pack.m_staminaValue = AddAmount("Stamina", offer);
  pack.m_goldValue = AddAmount("Gold", offer);
  pack.m_ironValue = AddAmount("Iron", offer);
  pack.m_woodValue = AddAmount("Wood", offer);
  pack.m_price = AddLabel("Price", offer, "$0");
  pack.m_starterPackButton = kit::AddButton("StarterPackButton", offer, "STARTER PACK", kPopupButton);
  // The store's purchase button: the store reports back to the purchase manager.
  auto* buy = kit::AddButton("BuyButton", offer, "BUY", kPopupButton);
  // The listener captures nothing and asks for the current service and its product at each click,
  // so it buys whatever product is set at that moment, and it holds no pointer to the panel.
  buy->onClick.AddListener([] {
    services::InAppPurchase& store = services::InAppPurchase::Current();
    store.InitiatePurchase(store.productId());
  });
  auto* close = kit::AddButton("CloseButton", offer, "CLOSE", kPopupButton);
  pack.m_starterPackCloseButton = close;
  // Closing the offer is the scene's choice: the panel's own close handler does nothing.
  kit::OnClick(close, &pack, &MemberPack::Hide);
}

void BuildMembershipPanel(MemberPack& pack, GameObject* content) {
  auto* membership = UiObject("MembershipPack", content);
  AddLabel("Title", membership, "MEMBERSHIP");
  AddLabel("Text", membership, "Become a member on the web to enjoy every feature.");
  pack.m_membershipPackButton = kit::AddButton("OkButton", membership, "OK", kPopupButton);
  pack.m_CSButton = kit::AddButton("CustomerServiceButton", membership, "SUPPORT", kPopupButton);
  // Switched off by itself as well as through the content, so that showing the content for the
  // offer does not bring this notice up too.
  membership->SetActive(false);
  pack.m_membershipPackPanel = membership;
}

// The amounts here have their own labels and fields: m_gold belongs to this popup, m_goldValue to
// the offer. Writing one leaves the other as it was.
void BuildConfirmPopup(MemberPack& pack, GameObject* content) {
  auto* confirm = UiObject("ConfirmPopup", content);
  AddLabel("Title", confirm, "PURCHASED");
  pack.m_dragon = kit::AddImage("Dragon", confirm, "", {128, 128});
  pack.m_skill = kit::AddImage("Skill", confirm, "", {128, 128});
  pack.m_gold = AddAmount("Gold", confirm);
  pack.m_iron = AddAmount("Iron", confirm);
  pack.m_wood = AddAmount("Wood", confirm);
  pack.m_stamina = AddAmount("Stamina", confirm);
  pack.m_confiemButton = kit::AddButton("ConfirmButton", confirm, "CONFIRM", kPopupButton);
  confirm->SetActive(false);
  pack.m_confirmPopupContent = confirm;
}

}  // namespace

GameObject* BuildMemberPack(GameObject* canvas) {
  auto* panel = UiObject("MemberPack", canvas);
  auto* pack = panel->AddComponent<MemberPack>();
  auto* content = UiObject("Content", panel);
  pack->m_content = content;
  BuildStarterPackOffer(*pack, content);
  BuildMembershipPanel(*pack, content);
  BuildConfirmPopup(*pack, content);
  AddDragonLooks(*pack);
  AddSkillLooks(*pack);
  // The offer's object is not deactivated like the other two sections; its state is set through
  // the component, after BuildStarterPackOffer has filled the fields for it.
  pack->EnableStaterPack(false);
  content->SetActive(false);

  services::InAppPurchase::Current().SetProduct(IAPManager::Instance()->starterPackID);
  IAPManager::BindStoreCallbacks();
  return panel;
}

}  // namespace scenes
