#pragma once
// A game engine as a new process would start it: the class-wide values that live across
// scenes (the mode, the menu's opening flag, the mission statistics) back at their start.

#include <string>
#include <vector>

#include "analytics/AnalyticScript.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "support/GameFixture.h"

namespace sniper::test {

class SpineFixture : public GameFixture {
protected:
    SpineFixture() {
        mode_selection_script::game_mode_number = 0;
        MainMenu::menuPanel = false;
        AnalyticScript::ResetAll();
    }

    /// The keys of the store writes seen so far, in order.
    std::vector<std::string> WrittenKeys() const {
        std::vector<std::string> out;
        for (const auto* e : trace.Find("pref")) out.push_back(e->FieldText("key"));
        return out;
    }
    /// Game-clock stamps of the analytics events named `name`.
    std::vector<double> EventTimes(const std::string& name) const {
        std::vector<double> out;
        for (const auto* e : trace.Find("analytics", {{"name", name}})) out.push_back(e->time);
        return out;
    }
};

}  // namespace sniper::test
