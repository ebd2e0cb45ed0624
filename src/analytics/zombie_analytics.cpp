/*
 * Sends one event when a zombie game starts and another, on request, when it is lost.
 * CallZombieAnalytics reads the clock, the fail reason and the mortar count from the published
 * Level_zombie_work, and EventNameFor turns the clock into the event's name. That name is kept in
 * eventName, which ties one report to the next.
 */
#include "analytics/zombie_analytics.h"

#include "core/StoredKeys.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"
#include "zombie/Level_zombie_work.h"

SNIPER_COMPONENT(sniper::zombie_analytics)

namespace sniper {

void zombie_analytics::Awake() {
    // The first object stays published; a later one still sends its own start event.
    if (!instance) instance = this;
}

void zombie_analytics::Start() { EngineAnalytics::Send("Level_zombie_start", {{"value", 1}}); }

void zombie_analytics::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// The limits are inclusive: 120 gives "2min", 121 gives "3min", and 301 gives the previous name.
std::string zombie_analytics::EventNameFor(int seconds, const std::string& previous) {
    if (seconds <= 120) return "Level_zombie_2min";
    if (seconds <= 180) return "Level_zombie_3min";
    if (seconds <= 240) return "Level_zombie_4min";
    if (seconds <= 300) return "Level_zombie_5min";
    return previous;
}

void zombie_analytics::CallZombieAnalytics() {
    const Level_zombie_work* game = Level_zombie_work::instance.get();
    // Without a published game the report still goes out, with clock 0 and therefore the "2min"
    // name.
    const int clock = game ? game->time : 0;
    // A loss at 200 seconds stores "Level_zombie_4min"; a later one at 400 on the same object
    // sends that name again.
    eventName = EventNameFor(clock, eventName);
    // Past five minutes on the first loss there is no name yet: the service refuses it.
    EngineAnalytics::Send(eventName, {{"value", 1},
                                      {"FailReason", static_cast<int>(game ? game->failReason : FailReason::TimeOut)},
                                      {"Weapon", Prefs().GetInt(keys::category_val)},
                                      {"MortarFired", game ? game->totalMortarRocketFired : 0}});
}

void zombie_analytics::Reflect(ClassBuilder<zombie_analytics>& c) {
    c.Field("eventName", &zombie_analytics::eventName).Method("CallZombieAnalytics", &zombie_analytics::CallZombieAnalytics);
}

}  // namespace sniper
