#pragma once
// The kill score with its distance bonus: each death reported by a health component adds
// its points times a distance multiplier (2 past 500 units, 5 past 1000, 10 past 1500)
// times one tenth of the distance plus one. The counter shows the running score, the
// longest kill and, for three seconds after each kill, its distance and award.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class ScoreManager : public Component {
public:
    static constexpr float kShowSeconds = 3.0f;  ///< the last kill's label stays up this long, s

    Color skin{1, 1, 1, 1};      ///< text colour of the three labels
    int Score = 0;               ///< running total
    float BestDistance = 0.0f;   ///< longest kill, units
    float lastestDistance = 0.0f;
    float timeTemp = 0.0f;       ///< game time of the last kill, s
    bool showdistance = false;   ///< the last kill's label is up
    int scorePlus = 0;           ///< the last award
    std::string hitType;         ///< label of the last hit
    // Where the three labels are drawn (screen layout).
    Ref<Text> scoreLabel, bestLabel, hitLabel;

    /// A kill worth `score` at `distance` units.
    void AddScore(int score, float distance);
    void Update() override;

    /// 10 past 1500 units, 5 past 1000, 2 past 500, else 1.
    static int DistanceMultiplier(float distance);
    /// What a kill worth `score` at `distance` adds.
    static int Award(int score, float distance);
    static std::string DistanceText(float distance);

    static void Reflect(ClassBuilder<ScoreManager>& c);
};

}  // namespace sniper
