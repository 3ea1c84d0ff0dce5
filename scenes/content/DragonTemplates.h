#pragma once
// The dragon bundle: one template per element, class and variant. The template name follows the
// body symbol's rule (element word + "Dragon" + class word + variant, e.g. FireDragonTanker1);
// rarity is not part of it, since a dragon's rarity shows through its part skeletons, all
// thirty of which every template carries.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

struct DragonLook {
  std::string elementCode;  // "FR"
  std::string classCode;    // "TK"
  std::string variant;      // "1"

  // FRTK: the body skeleton's own code, read back from its object's name.
  std::string BodyCode() const { return elementCode + classCode; }
  std::string TemplateName() const;
};

// Every element and class in the variants 1, 2 and 3.
const std::vector<DragonLook>& DragonLooks();

// Root "FireDragonTanker1" (DragonBodyManager) holding "Dragon Body FRTK_Body", "Dragon Wing
// FRTK_Wing" and the thirty part objects "Dragon Part FRTK_UncommonHorn" ... "Dragon Part
// FRTK_MythicalRune", each with its skeleton and renderer; made as a template.
engine::GameObject* BuildDragonTemplate(const DragonLook& look);

}  // namespace content
