#pragma once
// HeroCreationReveals: what hero creation asks of its two reveal widgets, the five starter
// dragons and the starter skill. The widgets belong to the lobby, which the account screens
// do not include: the scene's builder makes them and hands the screen this view of them.
// Without one (NoHeroCreationReveals) the reveal steps show nothing and the chain still runs.
#include <string>
#include <vector>

class HeroCreationReveals {
 public:
  virtual ~HeroCreationReveals() = default;

  // The dragon reveal's and the skill reveal's content shown or hidden.
  virtual void SetDragonRevealShown(bool shown) = 0;
  virtual void SetSkillRevealShown(bool shown) = 0;
  // The pictures of these body symbols, in order, scaled in one after another; at most five
  // are shown, and the pictures past the list stay hidden.
  virtual void RevealDragons(const std::vector<std::string>& symbols) = 0;
  // The skill's picture and name, scaled in.
  virtual void RevealSkill(const std::string& name) = 0;
};

class NoHeroCreationReveals final : public HeroCreationReveals {
 public:
  void SetDragonRevealShown(bool /*shown*/) override {}
  void SetSkillRevealShown(bool /*shown*/) override {}
  void RevealDragons(const std::vector<std::string>& /*symbols*/) override {}
  void RevealSkill(const std::string& /*name*/) override {}
};
