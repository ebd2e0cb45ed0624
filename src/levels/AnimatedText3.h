#pragma once
// The briefing statement written from the game's own tables: each time it becomes active
// it fills its three lists from the built-in statements (campaign missions 1-35, arcade
// 1-14, brave heart 1-7) and writes the selected mission's statement of the mode played
// into its `mission_briefing` object. Zombie mode has no statement: the text is left as it
// was. A mission without a built-in statement shows none.
//
// typewriter_Effect types the text out on a high-tier device, colour tags included: a
// coloured run ("<color=#rrggbb>word</color>") appears letter by letter, each letter in its
// own tag, with one more pause after the run; a "<" that opens no tag never shows but
// still takes its pause. A tag cut off by the end of the text types what is left of its
// run in its colour and never shows the tag itself.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class Routine;

class AnimatedText3 : public Component {
public:
    static constexpr float kCharacterDelay = 0.025f;  ///< seconds of game time per step
    static constexpr std::size_t kCampaignEntries = 35, kArcadeEntries = 14, kBraveEntries = 7;

    std::vector<std::string> MissionStateMent;         ///< campaign, mission index first
    std::vector<std::string> MissionStateMent_arcade;  ///< arcade
    std::vector<std::string> MissionStateMent_brave;   ///< brave heart
    Ref<GameObject> mission_briefing;                  ///< the object whose text shows it
    Ref<Text> text_desp;                               ///< the text typed
    float delay = kCharacterDelay;

    void OnEnable() override;

    /// Types `text_desp` out from the start (high-tier devices only).
    void typewriter_Effect();

    /// The built-in statement of mission index `index` of `mode`; empty when there is none.
    static std::string BuiltInStatement(int mode, int index);

    static void Reflect(ClassBuilder<AnimatedText3>& c) {
        using B = AnimatedText3;
        c.Field("MissionStateMent", &B::MissionStateMent)
            .Field("MissionStateMent_arcade", &B::MissionStateMent_arcade)
            .Field("MissionStateMent_brave", &B::MissionStateMent_brave)
            .Field("mission_briefing", &B::mission_briefing)
            .Field("text_desp", &B::text_desp)
            .Method("typewriter_Effect", &B::typewriter_Effect);
    }

private:
    void FillTables();
    const std::vector<std::string>* ListOf(int mode) const;
    Routine Typing();

    RoutineId typing_ = 0;
};

}  // namespace sniper
