#pragma once
// The mission statement of one play mode on the briefing screen: a heading "LEVEL n" and
// one or two sentences telling the player whom to shoot, taken from a list set in the scene.
//
// When it first runs it caps its mode's stored progress (whatever mode is played) and, in
// its own mode, shows the first mission not yet completed. Each time it becomes active it
// shows the selected mission a tenth of a second later, so the selected mission's
// statement is the one that stays. On a high-tier device the statement is typed out one
// character at a time; elsewhere it is shown whole at once.
//
// An index outside the list (a damaged selection) shows the heading with an empty
// statement rather than another mission's words.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class Routine;

class ModeStatementText : public Component {
public:
    static constexpr float kCharacterDelay = 0.01f;  ///< seconds of game time per character
    static constexpr float kSelectedDelay = 0.1f;    ///< until the selected mission is shown

    Ref<Text> TextAreaMissionNumb;  ///< the heading, "LEVEL n"
    Ref<Text> TextArea;             ///< the statement
    float delay = kCharacterDelay;

    void OnEnable() override;
    void Start() override;

    /// Shows mission index `val` (0-based) of this component's mode; nothing in other modes.
    virtual void mission_heading(int val);
    /// Shows the stored selected mission of this component's mode.
    void DelayMissionCall();

    static void Reflect(ClassBuilder<ModeStatementText>& c) {
        using B = ModeStatementText;
        c.Field("TextAreaMissionNumb", &B::TextAreaMissionNumb)
            .Field("TextArea", &B::TextArea)
            .Method("mission_heading", &B::mission_heading)
            .Method("DelayMissionCall", &B::DelayMissionCall);
    }

protected:
    /// The play mode this statement belongs to (0 campaign, 1 arcade, 2 brave heart).
    virtual int Mode() const = 0;
    /// Brings stored progress back inside the range the statement list covers.
    virtual void CapProgress() = 0;
    /// The statements set in the scene, mission index first.
    virtual const std::vector<std::string>& Statements() const = 0;

    bool InOwnMode() const;
    /// Entry `index` of the list, empty outside it.
    std::string Entry(int index) const;
    void Show(int index);

private:
    Routine typewriterEffect();

    RoutineId typing_ = 0;
};

}  // namespace sniper
