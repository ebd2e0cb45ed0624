#pragma once
// The mission's alarm: how the scene reacts once the player has fired. It sits switched
// off on the referee's object; the rifle switches it on with every shot (and when the gun
// itself fails the mission), so its start-up runs once per mission, at the first such
// moment. Level scripts read "is it switched on" as "the alarm has gone off".
//
// Start-up (campaign and brave heart only; arcade and zombie missions have no alarm):
//   0.01 s  the mission's own reaction, looked up by name: "Level" + N in the campaign,
//           "Level_brave" + N in brave heart (N = the stored selection + 1). A mission
//           without a reaction of its own has none.
//   0.5 s   the warning banner (`Warn`).
//
// A reaction broadcasts run / panic / shoot-at-player through the mission roster, sets the
// banner's text (red where the player should feel caught) and pokes the mission's own
// level script. The reactions that would spoil a one-shot win test `Gun::dummyVar` first.
//
// The muzzle operations flash the guards' guns for scene bindings. A flash is timed off by
// this component's own delayed calls, so it lights only while the component is running
// (after the alarm): a flash that could not be put out again is never lit.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;
class Text;

class LevelAIScript : public Component {
public:
    static constexpr float kReactionDelay = 0.01f;  ///< alarm → the mission's reaction, s
    static constexpr float kWarnDelay = 0.5f;       ///< alarm → the banner, s
    static constexpr float kMuzzleFlash = 0.25f;    ///< `OnMuzzle` flash length, s
    static constexpr float kMuzzleFlash1 = 0.15f;   ///< `OnMuzzle1` flash length, s
    static constexpr float kMuzzlePause1 = 1.0f;    ///< `OnMuzzle1` dark time between flashes, s
    static constexpr int kSecondCampaignIndex = 1;  ///< "level_num" of the mission that shows no banner
    static constexpr const char* kTutorialBanner = "You can do it, try again";
    static constexpr const char* kLevel28Script = "Level_28_new(Clone)/script_obj";

    static inline Ref<LevelAIScript> instance;     ///< published when it first runs
    static inline bool FireButtonOnFlag = false;   ///< cleared when it first runs

    // --- designer data and state, in declaration order ---------------------------------
    Ref<GameObject> WarningImage;  ///< the banner; its first child's second child carries the text
    Ref<GameObject> Player;        ///< the object tagged "PlayerCube", found when it first runs
    float Dis1 = 0.0f;             ///< kept with the scene data; nothing reads them
    float Dis2 = 0.0f;
    float Dis3 = 0.0f;
    int a = 0;                     ///< the current mission, 1-based

    /// The start-up: instance, mission number, reaction and banner scheduled.
    void Start() override;
    void OnDestroy() override;

    /// Shows the banner (never in the campaign's second mission); before the first-run
    /// tutorial is finished its text reads "You can do it, try again".
    void Warn();

    // --- muzzle flashes, for scene bindings --------------------------------------------
    /// Lights the first child of "Enemy Gun" for 0.25 s.
    void OnMuzzle();
    void OffMuzzle();
    /// Lights the first child of each of "Enemy Gun1" to "Enemy Gun3" for 0.15 s, every
    /// 1.15 s, until this component's calls are cancelled.
    void OnMuzzle1();
    void OffMuzzle1();
    /// The first child of "Characters" dies ("Die") and its fourth child comes on.
    void NewFun1();

    /// Whether the alarm has gone off this mission: the referee's LevelAIScript (or, in a
    /// scene without a referee, the published one) is switched on.
    static bool AlarmRaised();

    /// The mission's reactions, reached by name only ("Level12", "Level_brave4").
    template <int N> void Level() { CampaignReaction(N); }
    template <int N> void Level_brave() { BraveReaction(N); }

    static void Reflect(ClassBuilder<LevelAIScript>& c);

private:
    void CampaignReaction(int mission);
    void BraveReaction(int mission);
    /// The banner's text, or nullptr when the banner is not laid out as expected.
    Text* BannerText() const;
    void SetBanner(const char* text, bool red);
};

}  // namespace sniper
