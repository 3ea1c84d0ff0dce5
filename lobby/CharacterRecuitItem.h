#pragma once
// CharacterRecuitItem: the hero record behind one hero toggle of the recruit panel. Both
// fields are scene data; the item does nothing by itself.
#include <string>

#include "backend/records/HeroInfo.h"
#include "platform/engine/Component.h"

class CharacterRecuitItem : public engine::Behaviour {
 public:
  const HeroInfo& HeroData() const { return m_heroData; }

  HeroInfo m_heroData;
  std::string m_heroName;
};
