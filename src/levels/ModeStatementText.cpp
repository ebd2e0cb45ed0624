/*
 * Fills the briefing's heading and statement along two paths. Start shows the stored progress at
 * once and never types it, while each enable queues DelayMissionCall, which reads the stored
 * selection and hands it to mission_heading. Both paths write through Show, and the derived class
 * supplies the mode, the list and the cap.
 */
#include "levels/ModeStatementText.h"

#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/TypewriterText.h"
#include "platform/engine/Engine.h"
#include "platform/schedule/Routine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::ModeStatementText)

namespace sniper {

void ModeStatementText::OnEnable() {
    // A reopened briefing shows (and retypes) the selected mission from the start.
    Invoke("DelayMissionCall", kSelectedDelay);
}

void ModeStatementText::Start() {
    // The cap comes before the read, so the index shown below is the corrected one.
    CapProgress();
    if (InOwnMode()) Show(Prefs().GetInt(keys::ProgressKey(Mode())));
}

bool ModeStatementText::InOwnMode() const { return mode_selection_script::game_mode_number == Mode(); }

std::string ModeStatementText::Entry(int index) const {
    const std::vector<std::string>& list = Statements();
    // With 3 statements, 0 to 2 are valid, while -1 and 3 give an empty string.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)];
}

void ModeStatementText::Show(int index) {
    if (TextAreaMissionNumb) TextAreaMissionNumb->SetText("LEVEL " + std::to_string(index + 1));
    if (TextArea) TextArea->SetText(Entry(index));
}

void ModeStatementText::DelayMissionCall() {
    if (!InOwnMode()) return;
    mission_heading(Prefs().GetInt(keys::SelectedKey(Mode())));
}

void ModeStatementText::mission_heading(int val) {
    if (!InOwnMode()) return;
    if (TextArea) TextArea->SetText("");
    Show(val);
    // Only devices that can afford it type the statement; the others keep it whole.
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice || !IsEnabled()) return;
    // Two routines would write to the same label in turn, so the earlier one is stopped first.
    if (typing_ != 0) StopRoutine(typing_);
    typing_ = StartRoutine(typewriterEffect());
}

Routine ModeStatementText::typewriterEffect() {
    Ref<Text> label = TextArea;
    if (!label) co_return;
    // The text comes from the label itself, so Show must have written it before this routine
    // starts; the copy is needed because the label is emptied next.
    const std::string full = label->text();
    label->SetText("");
    std::string shown;
    for (std::size_t i = 0; i < full.size();) {
        // A letter such as "é" or "’" is several bytes: it appears whole.
        const std::size_t n = Utf8CharLength(full, i);
        shown += full.substr(i, n);
        i += n;
        // The label can be destroyed during the wait, so it is tested again on each round.
        if (!label) co_return;
        label->SetText(shown);
        co_await WaitForSeconds(delay);
    }
}

}  // namespace sniper
