/*
 * Puts the selected mission's briefing on a label and can type it out character by character.
 * OnEnable copies the built-in tables into the component's lists, picks the list by game mode and
 * the entry by the stored selection, and keeps the label in text_desp. typewriter_Effect works on
 * that label, so it has to come after OnEnable; it starts the Typing routine, which reads the text
 * back from the label and rebuilds it step by step, colour tags included.
 */
#include "levels/AnimatedText3.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/TypewriterText.h"
#include "platform/engine/Engine.h"
#include "platform/schedule/Routine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::AnimatedText3)

namespace sniper {

namespace {

// Looked up by the stored selection counted from 0, so the order here is the mission order, and a
// line inserted in the middle shifts all those after it.
const std::array<std::string_view, 35> kCampaign = {
    "Kill them with one bullet. they are discussing how to take over the city.",
    "He's monitoring the government agents. Kill him.",
    "Vultures have held a woman hostage to get at you. They are waiting for you to come. Save her.",
    "The policemen are stuck, help them in taking down the vultures.",
    "Make the way for prisoner van clear, before the vultures free the prisoners.",
    "They are the trained vultures equipped with modern technology who will spread chaos. Eliminate them.",
    "The vultures are going to flee. Go get them.",
    "It's a chaotic world. They are going to destroy this building. Kill them.",
    "They have taken over the city. Everyone is scared. Eliminate them all.",
    "They think the city is thier kingdom. Make them realize, it is not. Kill them.",
    "A mafia associate is identified. Take a clean shot of enemy with parachute",
    "Steve, an undercover enemy agent is going out of the town. Eliminate him before he can get into the car",
    "Three robbers are escaping after robbing a store nearby. Shoot them.",
    "An IT guy is assisting his gang in an on-going operation. Eliminate him before he succeeds.",
    "An intelligence exchange is taking place at the street café. Kill the guy having beard to prevent an intelligence leak.",
    "Police has reached to prevent robbery before the female robber enters the shop. Kill the culprit",
    "Some criminals are on the run from police. Shoot the car and eliminate the people getting out of the car",
    "Our agent, Agent Halvard is out on the streets mingling with civilians. He’s been spotted and going to be killed. Eliminate the assassin.",
    "Kill the man heading to media van with important national security breach news. He is going to public the news.",
    "A biker was spying our security building. Eliminate him before he escapes.",
    "Three persons are detected planning public casualties. Shoot them out",
    "After a meeting with his boss, a gangster is dropped off a car. Kill that person",
    "A suicide bomber is seen in the city. Kill him to protect your city",
    "Four known gangsters are present in the street. They have charges of street gang works. Kill them before they leave the area",
    "kill the person with bodyguard. He is a double agent.",
    "Rick is going to sell out our secrets. Eliminate him with his company",
    "Kill three guards on the rooftop, protecting high profile associate – Mr. Smith.",
    "The brave cops blocked Mr. Smith while escaping out of backdoor. Help them",
    "Kill four bandits and their boss without being spotted",
    "Enemies are trying to transfer intel hidden in prisons’ dresses. Eliminate any five inmates",
    "Shoot the helicopter which is in the scene to take the intel from dead bodies of prisoners",
    "Evil enemies are taking Mr. Wood’s family a hostage. Put down the man holding gun.",
    "A person will pick up a bag full of explosives from dog. Kill the guy who picks up the bag",
    "Enemy is now stepping back of the city. Eliminate all the mafia associates escaping from the back door.",
    "They’ve spotted our informers, now they are going to kill them all. Rescue our esteemed people.",
};
const std::array<std::string_view, 14> kArcade = {
    "Kill target with Headshot",
    "Kill target while running",
    "Kill the man in blue shirt with headshot.kill all three enemies",
    "Kill the man with rifle",
    "Target is hiding chip in his clothes. Kill him with headshot to avoid damaging the chip",
    "Score 700 or more",
    "Score more than 300",
    "Kill target while running.Get headshot.Don’t miss a shot",
    "Kill target with headshot, before he reaches the van",
    "Complete level with 6 bullets",
    "Get 2 headshots",
    "Kill boss before he hides.Kill the boss with headshot.kill all enemies",
    "After being frustrated, some criminals are using brute-force to plant the bomb on a government building. Eliminate all of them before they fulfill the plan.",
    "City has been occupied.",
};
const std::array<std::string_view, 7> kBrave = {
    "Protect agent trying to diffuse the bomb, Clear his path from guards.",
    "Make path of Commando clear from enemies.",
    "Kill enemies dropping with parachute before they open fire on president's Jet",
    "Clear Agent's path from enemies so that he can to Helicopter.",
    "A sniper is hiding on a roof top. Kill him before he kills you",
    "Enemy is looking for our agent. He will point pistol at our agent, kill the enemy",
    "A bomb planted car , remotely controlled is roaming near airplane, shoot bonnet before it collide with airplane",
};

// Offsets count from the opening bracket of a tag: 7 characters up to the equals sign, 7 for the
// colour and the closing bracket make 15.
constexpr std::size_t kColourStart = 7;        // after "<color="
constexpr std::size_t kColourLength = 7;       // "#rrggbb"
constexpr std::size_t kOpeningTagLength = 15;  // "<color=#rrggbb>"
constexpr std::size_t kClosingTagLength = 8;   // "</color>"

template <std::size_t N>
void Fill(std::vector<std::string>& list, const std::array<std::string_view, N>& table) {
    // The scene's list holds at least the table; a shorter one grows to fit.
    if (list.size() < N) list.resize(N);
    // Overwrites the first N entries, whatever the scene stored there; entries beyond N stay.
    std::copy(table.begin(), table.end(), list.begin());
}

// An index outside the list, negative included, gives an empty string.
template <class List>
std::string At(const List& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return std::string(list[static_cast<std::size_t>(index)]);
}

}  // namespace

// Reads the constant tables and not the lists, so it does not depend on FillTables having run; a
// mode without a table gives an empty string.
std::string AnimatedText3::BuiltInStatement(int mode, int index) {
    switch (mode) {
        case mode_selection_script::kCampaign: return At(kCampaign, index);
        case mode_selection_script::kArcade: return At(kArcade, index);
        case mode_selection_script::kBraveHeart: return At(kBrave, index);
        default: return {};
    }
}

void AnimatedText3::FillTables() {
    Fill(MissionStateMent, kCampaign);
    Fill(MissionStateMent_arcade, kArcade);
    Fill(MissionStateMent_brave, kBrave);
}

// On null, OnEnable leaves the label's text alone.
const std::vector<std::string>* AnimatedText3::ListOf(int mode) const {
    switch (mode) {
        case mode_selection_script::kCampaign: return &MissionStateMent;
        case mode_selection_script::kArcade: return &MissionStateMent_arcade;
        case mode_selection_script::kBraveHeart: return &MissionStateMent_brave;
        default: return nullptr;  // zombie mode has no statement
    }
}

void AnimatedText3::OnEnable() {
    FillTables();
    Text* label = mission_briefing ? mission_briefing->GetComponent<Text>() : nullptr;
    const int mode = mode_selection_script::game_mode_number;
    if (const std::vector<std::string>* list = ListOf(mode); label && list)
        label->SetText(At(*list, Prefs().GetInt(keys::SelectedKey(mode))));
    // Null when there is no briefing object or it carries no Text; typewriter_Effect then does
    // nothing.
    text_desp = label;
}

// On any device class but highDevice the full statement set by OnEnable simply stays. A running
// routine is stopped first, since two of them would write to the same label in turn.
void AnimatedText3::typewriter_Effect() {
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice || !text_desp || !IsEnabled()) return;
    if (typing_ != 0) StopRoutine(typing_);
    typing_ = StartRoutine(Typing());
}

// Copies the full text before emptying the label, then builds it up again with a wait of `delay`
// after each character. Plain characters are added as they are; a bracket followed by "c" is read
// as an opening colour tag, and the run behind it is typed in the inner loop.
Routine AnimatedText3::Typing() {
    Ref<Text> label = text_desp;
    const std::string full = label->text();
    label->SetText("");
    std::string shown;
    std::size_t i = 0;
    while (i < full.size()) {
        if (full[i] != '<') {
            // One step takes a whole UTF-8 character, as the curly apostrophes and the accented
            // letter in the statements span several bytes and must not be cut.
            const std::size_t n = Utf8CharLength(full, i);
            shown += full.substr(i, n);
            i += n;
            // Checked after every wait, as the label may have gone in the meantime.
            if (!label) co_return;
            label->SetText(shown);
            co_await WaitForSeconds(delay);
            continue;
        }
        if (i + 1 >= full.size() || full[i + 1] != 'c') {
            // A stray "<" never shows, yet the typing still pauses for it.
            ++i;
            co_await WaitForSeconds(delay);
            continue;
        }
        // Clamping the start keeps substr from throwing when the text ends inside a tag.
        const std::string colour = full.substr(std::min(i + kColourStart, full.size()), kColourLength);
        const std::size_t runStart = std::min(i + kOpeningTagLength, full.size());
        // The run ends at the next opening bracket or, if the tag is not closed, at the end of the
        // text.
        std::size_t runEnd = full.find('<', runStart);
        if (runEnd == std::string::npos) runEnd = full.size();
        for (std::size_t k = runStart; k < runEnd;) {
            const std::size_t n = Utf8CharLength(full, k);
            // A tag pair around each single character keeps the markup balanced at every step: a
            // red run "AB" first shows a red A, then a red A and a red B.
            shown += "<color=" + colour + ">" + full.substr(k, n) + "</color>";
            k += n;
            if (!label) co_return;
            label->SetText(shown);
            co_await WaitForSeconds(delay);
        }
        co_await WaitForSeconds(delay);
        // Skips the closing tag at which the run stopped. For a two-letter run whose tag starts at
        // 0, runStart is 15, runEnd 17 and typing goes on at 25; after an unclosed run i lies past
        // the end and the loop stops.
        i = runEnd + kClosingTagLength;
    }
}

}  // namespace sniper
