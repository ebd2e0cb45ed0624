/*
 * Turns kills into points and keeps three labels up to date. AddScore works out the award, stores
 * it and stamps the time; Update reads those fields, so the labels change on the next frame and
 * not inside the call.
 */
#include "weapon/ScoreManager.h"

#include <cmath>
#include <cstdio>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::ScoreManager)

namespace sniper {

int ScoreManager::DistanceMultiplier(float distance) {
    // Tested from the farthest band inwards, so the first match wins. The bounds are exclusive:
    // exactly 500 units still gives 1.
    if (distance > 1500.0f) return 10;
    if (distance > 1000.0f) return 5;
    if (distance > 500.0f) return 2;
    return 1;
}

int ScoreManager::Award(int score, float distance) {
    // Truncation makes this rise in steps of ten units. A 100-point kill at 625 units has factor
    // 62 + 1 = 63 and multiplier 2, so it earns 12600.
    const int factor = static_cast<int>(std::trunc(distance * 0.1f)) + 1;
    return DistanceMultiplier(distance) * score * factor;
}

std::string ScoreManager::DistanceText(float distance) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros: 620 prints as 620 and 1234.567 as
    // 1234.57.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(distance));
    return text;
}

void ScoreManager::AddScore(int score, float distance) {
    scorePlus = Award(score, distance);
    Score += scorePlus;
    lastestDistance = distance;
    if (distance > BestDistance) BestDistance = distance;
    showdistance = true;
    // A new kill overwrites the stamp, so the label's display time starts again.
    timeTemp = static_cast<float>(Time::time());
}

void ScoreManager::Update() {
    if (showdistance && Time::time() >= timeTemp + kShowSeconds) showdistance = false;
    for (Text* label : {scoreLabel.get(), bestLabel.get(), hitLabel.get()})
        if (label) label->SetColor(skin);
    if (scoreLabel) scoreLabel->SetText("SCORE " + std::to_string(Score));
    if (bestLabel) bestLabel->SetText("BEST " + DistanceText(BestDistance) + " M.");
    if (hitLabel) {
        hitLabel->gameObject()->SetActive(showdistance);
        if (showdistance)
            hitLabel->SetText(hitType + " " + DistanceText(lastestDistance) + " M.\n+" + std::to_string(scorePlus));
    }
}

void ScoreManager::Reflect(ClassBuilder<ScoreManager>& c) {
    using S = ScoreManager;
    c.Field("skin", &S::skin)
        .Field("Score", &S::Score)
        .Field("BestDistance", &S::BestDistance)
        .Field("lastestDistance", &S::lastestDistance)
        .Field("timeTemp", &S::timeTemp)
        .Field("showdistance", &S::showdistance)
        .Field("scorePlus", &S::scorePlus)
        .Field("hitType", &S::hitType)
        .Field("scoreLabel", &S::scoreLabel)
        .Field("bestLabel", &S::bestLabel)
        .Field("hitLabel", &S::hitLabel);
}

}  // namespace sniper
