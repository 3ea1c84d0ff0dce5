#pragma once
// BattleTeamManager: the battle director of scene "Battle". It lives and dies with the scene:
// at its first frame it takes the stored battle reply, the selected stage or arena opponent and
// the formation, and 0.1 s later builds the field (units in their slots with rigs, HP bars,
// damage texts, turn-order items, each unit on its grid pivot). When the battle screen's versus
// intro ends (BattleTeamUI::LoadBattleSceneSuccess) it plays the server's turns one at a time,
// each ending in one of four actions (melee, single-target skill, all-target skill, buff), and
// hands the result to the screen once the turn list is empty or skip is pressed.
//
// It never calls the server. It answers the screen's four static events (speed, pause, skip,
// ready) and removes its listeners when it is destroyed, so a later battle's events never reach
// it. Every delay and move is on scaled time and owned by the director, so the speed factor
// stretches it, a pause holds it, and nothing scheduled runs once the scene is gone.
//
// Failure policy: a unit beyond the scene's slots is ignored with a log line; a turn that names
// no unit, no known skill type or no victims for an attack starts nothing, and the loop halts
// there (skip still leads to the result); an empty turn list goes straight to the result.
//
// Files by role: BattleTeamManager.cpp (first frame, set-up of the field, shared marks and
// look-ups), BattleTeamManagerTurns.cpp (the turn loop, speed, pause, skip, per-frame rules),
// BattleTeamManagerMelee.cpp (the melee action, the hit, the three action dispatchers),
// BattleTeamManagerSkills.cpp (the skill actions' progress operations).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "backend/records/Battle.h"
#include "backend/records/CampaignModels.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class BattleTeamUI;
class CameraShake;
class Dragon;
class DragonEnemy;
class Monster;

class BattleTeamManager : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  // Scaled seconds.
  static constexpr double kShowDelaySeconds = 0.1;     // first frame -> field built
  static constexpr double kStartDelaySeconds = 1.0;    // screen ready -> first step
  static constexpr double kDispatchDelaySeconds = 1.0; // step -> action
  static constexpr double kTurnGapSeconds = 1.0;       // action end -> next step
  static constexpr double kEnemySkillGapSeconds = 0.5; // after an enemy dragon's skill
  static constexpr double kMeleeMoveSeconds = 0.5;     // each way
  static constexpr double kMeleeHitSeconds = 1.0;      // from the melee's start

  // What one step of the loop plays: the turn at the head of the queue and which side acts.
  struct TurnContext {
    BattleTurn turn;
    bool playerTurn = false;
    bool monsterTurn = false;
    bool enemyDragonTurn = false;
  };

  // ---- scene-set ----
  engine::Ref<engine::GameObject> m_content;
  std::vector<engine::Ref<engine::GameObject>> m_listOfDragon;       // Dragon views
  std::vector<engine::Ref<engine::GameObject>> m_listOfMonster;      // Monster views
  std::vector<engine::Ref<engine::GameObject>> m_listOfDragonEnemy;  // DragonEnemy views
  // By element: Water, Fire, Thunder, Earth.
  std::vector<engine::Ref<engine::GameObject>> m_listAura;
  std::vector<engine::Ref<engine::GameObject>> m_listDragonPivots;  // named "1" to "9"
  std::vector<engine::Ref<engine::GameObject>> m_listofMonsterPivots;
  std::vector<engine::Ref<engine::GameObject>> m_listofDragonEnemyPivots;
  engine::Ref<engine::GameObject> m_dragonCenterPivot;
  engine::Ref<engine::GameObject> m_monsterCenterPivot;  // monsters and enemy dragons alike
  engine::Ref<CameraShake> m_shakingObject;

  // ---- taken at the first frame ----
  std::shared_ptr<Battle> m_battle;  // the stored reply itself; played turns are removed from it
  std::shared_ptr<StageInfo> m_stageInfo;
  std::shared_ptr<ArenaStage> m_stagePvPInfo;
  bool m_isArena = false;

  // ---- the current turn ----
  engine::Ref<Dragon> m_dragonSelected;
  engine::Ref<Monster> m_monsterSelected;
  engine::Ref<DragonEnemy> m_dragonEnemySelected;
  // Side marks: which side's selected unit the layer rule follows. They flip at each action's
  // end, not with the attacker of the next turn.
  bool m_isDragonTurn = false;
  bool m_isMonsterTurn = false;
  bool m_isDragonEnemyTurn = false;
  // Action-kind marks; nothing reads them.
  bool m_isAttackMeele = false;
  bool m_isAttackMagicSingle = false;
  bool m_isAttackMagicAll = false;
  bool m_isHealing = false;
  int m_doubleSpeedTemp = 0;  // 0, 1, 2 for the factors 1, 2, 4
  bool m_isFinish = false;    // the result has been handed to the screen
  bool m_isPause = false;
  bool isSkip = false;

  // ---- set-up (BattleTeamManager.cpp) ----
  void FetchMapAndMonsterPos();
  void FetchMapAndDragonEnemyPos();
  void Show();
  // Has no caller.
  void Hide();
  void LoadingDragon();
  void LoadingMonster();
  void LoadingDragonEnemy();
  void SetUpHealthBarForDragonAndMonster();
  void SetUpDamageTextForDragonAndMonster();
  void SetUpSpeedSliderForDragonAndMonster();
  void SetupBattleFormation();
  void SetUpDragonPos();
  void SetUpMonsterPos();
  void SetUpDragonEnemyPos();
  // Has no caller.
  void GenerateAura(engine::GameObject* target, engine::Vector3 auraPos);
  void LoadDragonSkill() {}
  void LoadMonsterSkill() {}
  void SetUpAuraForDragonAndMonster() {}

  // ---- shared by the loop and the actions ----
  engine::GameObject* FindDragonWithID(const std::string& id) const;
  engine::GameObject* FindMonsterWithID(const std::string& id) const;
  engine::GameObject* FindDragonEnemyWithID(const std::string& id) const;
  // Hides the turn-order items of units with no HP left.
  void UpdateSliderForDragonAndMonster();
  void SetAttackMelee();
  void SetAttackMagicSingle();
  void SetAttackMagicAll();
  void SetBuffAll();
  void StartNewTurn();
  void EndDragonTurn();
  void EndMonsterTurn();
  void EndDragonEnemyTurn();

  // ---- turn loop (BattleTeamManagerTurns.cpp) ----
  void OnReadyToStartBattle();
  void AutoBattle();
  void DispatchTurn(const TurnContext& context);
  void FinishTurn(double turnGapSeconds);
  bool DetectMyturn(const std::string& attackerID) const;
  bool DetectMonsterTurn(const std::string& attackerID) const;
  bool DetectDragonEnemyTurn(const std::string& attackerID) const;
  // The view with this id, else the first slot's view.
  Dragon* DragonSeletedInTurn(const std::string& ID) const;
  Monster* MonsterSeletecInTurn(const std::string& ID) const;
  DragonEnemy* DragonEnemySelectInTurn(const std::string& ID) const;
  void UpdateSpeedUp(int speed);
  void ArrangeSliderItemSpeed(const std::vector<BattleSpeed>& battleSpeed, const std::string& attackerID);
  void OnDoubleSpeed();
  void OnPause(int speed);
  void OnSkip();

  // ---- actions (BattleTeamManagerMelee.cpp); each calls onComplete once at its end ----
  // victim is a Dragon, Monster or DragonEnemy view; it only tells which pairing of the
  // selected units applies.
  void FightMelee(engine::Component* victim, const std::string& damageReceive, float hpRemain,
                  bool isReceiveCritDamage, bool isDodge, Callback onComplete);
  void FightMagicSingle(const std::string& skillSymbol, engine::Component* attacker, const std::string& damageReceive,
                        float hpRemain, bool isReceiveCritDamage, bool isDodge, Callback onComplete);
  void FightMagicAll(const std::string& skillSymbol, engine::Component* attacker,
                     const std::vector<Victims>& listEnemies, Callback onComplete);
  void BuffAll(const std::string& SkillSymbol, engine::Component* healer, const std::vector<Alliances>& listAlly,
               Callback onComplete);

  // ---- skill actions' progress operations (BattleTeamManagerSkills.cpp) ----
  void DragonMagicSingleProgress(const std::string& skillSymbol, const std::string& damageReceive, float hpRemain,
                                 bool isReceiveCritDamage, bool isDodge, Callback onComplete);
  void DragonMagicSingleProgressArena(const std::string& skillSymbol, const std::string& damageReceive,
                                      float hpRemain, bool isReceiveCritDamage, bool isDodge, Callback onComplete);
  void MonsterMagicSingleProgress(const std::string& skillSymbol, const std::string& damageReceive, float hpRemain,
                                  bool isReceiveCritDamage, bool isDodge, Callback onComplete);
  void DragonEnemyMagicSingleProgress(const std::string& skillSymbol, const std::string& damageReceive,
                                      float hpRemain, bool isReceiveCritDamage, bool isDodge, Callback onComplete);
  void DragonAttackAllProgress(const std::string& skillSymbol, const std::vector<Victims>& listEnemies,
                               Callback onComplete);
  void DragonAttackAllProgressArena(const std::string& skillSymbol, const std::vector<Victims>& listEnemies,
                                    Callback onComplete);
  void MonsterAttackAllProgress(const std::string& skillSymbol, const std::vector<Victims>& listEnemies,
                                Callback onComplete);
  void DragonEnemyAttackAllProgress(const std::string& skillSymbol, const std::vector<Victims>& listEnemies,
                                    Callback onComplete);
  void DragonBuffProgress(const std::string& skillSymbol, const std::vector<Alliances>& listAlly, Callback onComplete);
  void MonsterBuffProgress(const std::string& skillSymbol, const std::vector<Alliances>& listAlly, Callback onComplete);
  void DragonEnemyBuffProgress(const std::string& skillSymbol, const std::vector<Alliances>& listAlly,
                               Callback onComplete);

  // The skill banner's title from a skill symbol: tokens 2 and 3 upper-cased (token 2 alone
  // for a buff symbol of three tokens); empty when the symbol is too short.
  static std::string SkillBannerTitle(const std::string& boSymbol, bool isBuff);
  // A victim's HPLost as the damage text shows it: 120 as "120", 12.5 as "12.5".
  static std::string DamageTextOf(float hpLost);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The event wiring of the turn loop, first thing at the first frame.
  void SubscribeToScreen();
  void UnsubscribeFromScreen();
  // Per frame: the acting unit's sorting layer while it crosses the centre, then the offline rule.
  void ApplyLayerRule();
  void ApplyOfflineRule();
  void SelectUnits(const TurnContext& context);
  // A skill row of the turn table: the banner, then the action; false when no row matches.
  bool DispatchSkill(const TurnContext& context, engine::Component* actor, engine::GameObject* actorObject,
                     const std::string& actorID, bool isPlayer, double turnGapSeconds);
  // The hit of a melee on its target, 1 s after the start.
  template <class Target>
  void ResolveHit(Target& target, const std::string& damageReceive, float hpRemain, bool isReceiveCritDamage,
                  bool isDodge);
  template <class Attacker, class Target>
  void PlayMelee(Attacker& attacker, Target& target, void (BattleTeamManager::*sideEnd)(),
                 const std::string& damageReceive, float hpRemain, bool isReceiveCritDamage, bool isDodge,
                 Callback onComplete);
  // The completion every action ends with: the side's end, StartNewTurn, then the caller's.
  Callback WrapCompletion(void (BattleTeamManager::*sideEnd)(), Callback onComplete);
  // A progress operation not played yet: one log line, then the turn ends at once.
  void CompleteSkillAtOnce(const char* name, Callback onComplete);
  // A delayed call on scaled time owned by this director, re-checked when it runs.
  void After(double seconds, std::function<void(BattleTeamManager&)> step);
  BattleTeamUI* Screen() const;

  std::vector<engine::ListenerId> m_screenListeners;  // LoadBattleSceneSuccess, OnDoubleSpeed, OnSkip
  std::optional<engine::ListenerId> m_pauseListener;
};
