/*
 * Builds a small screen around a spreadsheet reader: a title, a line showing the configured
 * address, and a button that starts reading the CSV. The reader is made first, because both the
 * address line and the button depend on it.
 */
#include <string>

#include "frame/devtools/GoogleSheetReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {
namespace {
constexpr kit::ButtonLook kButton{"button_background", {240, 64}, "Label"};
}

void BuildGoogleSheetReaderScene(engine::Scene& /*scene*/) {
  auto* reader = engine::GameObject::Create("GoogleSheetReader")->AddComponent<GoogleSheetReader>();
  // Development data: the address lives in this machine's local settings, not the game's.
  reader->m_publicLinkGoogleSheet = engine::PlayerPrefs::GetString(GoogleSheetReader::kAddressSetting);

  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  kit::AddLabel("Title", canvas, "Balancing sheet: the rows read go to the log");
  const std::string& address = reader->m_publicLinkGoogleSheet;
  // The text is chosen once, while the scene is built. With an empty address it names the setting
  // to fill in, so the bench still opens and tells the developer what is needed.
  kit::AddLabel("Address", canvas,
                address.empty()
                    ? std::string("no address (local setting ") + GoogleSheetReader::kAddressSetting + ")"
                    : address);
  kit::OnClick(kit::AddButton("ReadCSVFileInResources", canvas, "READ TOKEN CSV", kButton), reader,
               &GoogleSheetReader::ReadCSVFileInResources);
}

}  // namespace scenes::dev
