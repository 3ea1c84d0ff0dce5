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
// no unit, no known skill type, no victims for an attack or a melee, a single victim no unit
// holds, a skill symbol too short for its banner, or an actor without a rig is logged and
// passed over, and the loop goes on with the next turn; an empty turn list goes straight to
// the result. Skip destroys the skill effects alive and no skill action makes or plays one
// after it; the moves, texts and HP of an action already running play on.
//
// Files by role: BattleTeamManager.cpp (first frame, set-up of the field, shared marks and
// look-ups), BattleTeamManagerTurns.cpp (the turn loop, speed, pause, skip, per-frame rules),
// BattleTeamManagerMelee.cpp (the melee action, the hit, the three action dispatchers),
// BattleTeamManagerSkills.cpp (what the skill actions share: skill-name tests, skill sounds,
// camera shake, effects, moves), BattleTeamManagerSingle.cpp, BattleTeamManagerAll.cpp and
// BattleTeamManagerBuff.cpp (the single-target, all-target and buff actions).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "backend/records/Battle.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/PlayerEnums.h"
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
  // The skill actions.
  static constexpr double kSkillMoveSeconds = 0.7;        // each way
  static constexpr double kStrikeHitSeconds = 0.5;        // a strike skill: attack start -> hit
  static constexpr double kCastReturnSeconds = 3.5;       // single target: move end -> return
  static constexpr double kMagicShotReturnSeconds = 1.7;  // the same for a magic shot
  static constexpr float kMagicShotShiftX = 2;            // a magic shot stands this far off its victim
  static constexpr double kOutcomeDelaySeconds = 0.5;     // cast end -> number and HP
  static constexpr double kEnemyOutcomeDelaySeconds = 0.1;  // the same, an enemy dragon's plain hit
  static constexpr double kShakeDelaySeconds = 0.5;       // cast end -> camera shake
  static constexpr double kShakeSeconds = 0.6;
  static constexpr double kAllReturnSeconds = 3.0;        // all targets: move end -> return
  static constexpr double kBuffTextDelaySeconds = 1.5;    // cast end -> buff text
  static constexpr double kBuffReturnSeconds = 3.0;       // a dragon's or monster's buff
  static constexpr double kEnemyBuffReturnSeconds = 2.0;  // an enemy dragon's buff, from the cast end

  // One victim's outcome as the single-target action shows it.
  struct SkillHit {
    std::string damage;
    float hpRemain = 0;
    bool crit = false;
    bool dodge = false;
  };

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
  engine::Ref<::CameraShake> m_shakingObject;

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

  // ---- shared by the skill actions (BattleTeamManagerSkills.cpp) ----
  // A name holding "MagicCut" (any case), or exactly "DemonSeizeStab" or "DemonVengefulSlash"
  // (any case): the skill is played as a strike with the attack clip.
  static bool IsSkillException(const std::string& skillName);
  static bool IsSkillMagicShot(const std::string& skillName);
  // The first row of the skill-sound table whose words the name holds, case ignored; no match
  // plays nothing.
  void PlaySkillSound(const std::string& skillName);
  // The scene's shake on, and off 0.6 s later (scaled); no call cancels another's switch-off.
  void CameraShake();
  // "+ <n> HP " and the rest for each bonus other than 0, n rounded half to even.
  static std::string BuffTextOf(const Alliances& ally);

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
  engine::GameObject* SingleVictimOf(const TurnContext& context) const;
  // A skill row of the turn table: the banner, then the action; false, with the turn passed
  // over, when no row matches or the turn cannot be played.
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
  // A delayed call on scaled (or real) time owned by this director, re-checked when it runs.
  void After(double seconds, std::function<void(BattleTeamManager&)> step, bool unscaled = false);
  // Passes over a turn that cannot be played: one log line, then the turn's end and the next step.
  void PassOverTurn(const std::string& why, double turnGapSeconds);

  // ---- the skill actions' steps (BattleTeamManagerSkillSteps.h) ----
  struct SingleRow;
  struct AllRow;
  struct BuffRow;
  // False, with a log line and the completion run, when the action cannot be played.
  bool CanPlaySkill(const char* name, engine::Component* actor, bool actorHoldsRig, bool hasVictim,
                    const Callback& onComplete);
  // The skill's effect on a unit, made by the catalogue and set as its current one; none once
  // skip has ended the battle.
  template <class View>
  void AttachEffect(const std::string& skillSymbol, SkillType skillType, View& unit);
  // A move of kSkillMoveSeconds, then `then` if this director is still there.
  void MoveThen(engine::GameObject* unit, engine::Vector3 to, std::function<void(BattleTeamManager&)> then);
  template <class View>
  void ReturnHome(View& unit, Callback onComplete);
  template <class Actor, class Victim>
  void PlayMagicSingle(const SingleRow& row, Actor* actor, Victim* victim, const std::string& skillSymbol,
                       const SkillHit& hit, Callback onComplete);
  template <class Victim>
  void LandSingleCast(const SingleRow& row, Victim& victim, const std::string& skillSymbol,
                      const std::string& skillName, const SkillHit& hit);
  template <class Victim>
  void LandSingleStrike(Victim& victim, const std::string& skillSymbol, const std::string& skillName,
                        const SkillHit& hit);
  template <class Actor, class Victim>
  void PlayMagicAll(const AllRow& row, Actor* actor, const std::string& skillSymbol,
                    const std::vector<Victims>& listEnemies, Callback onComplete);
  template <class Victim>
  void LandAll(const AllRow& row, bool isStrike, const std::string& skillSymbol, const std::string& skillName,
               const std::vector<Victims>& listEnemies);
  template <class Caster>
  void PlayBuff(const BuffRow& row, Caster* caster, const std::string& skillSymbol,
                const std::vector<Alliances>& listAlly, Callback onComplete);
  template <class Caster>
  void LandBuff(const BuffRow& row, Caster& caster, const std::string& skillSymbol,
                const std::vector<Alliances>& listAlly, Callback onComplete);
  BattleTeamUI* Screen() const;

  std::vector<engine::ListenerId> m_screenListeners;  // LoadBattleSceneSuccess, OnDoubleSpeed, OnSkip
  std::optional<engine::ListenerId> m_pauseListener;
};
