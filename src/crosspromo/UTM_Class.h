#pragma once
// The start-up fetch of the cross-promotion creatives: one second after the service first
// runs, one form POST to the server's ads endpoint (retried five times a second apart),
// then the answer is read and its creatives handed to `UTM_Handler` to load one by one.
// Without a network, short of memory, or without a configured server, nothing is fetched.

#include <memory>
#include <string>

#include "crosspromo/UTM_Records.h"
#include "crosspromo/UTM_Types.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper::UTM {

class UTM_Handler;

class UTM_Class : public Component {
public:
    /// The publisher account whose token the request carries (set in the scene).
    User_Account userAccount = User_Account::Orvell;
    /// Turns the service's log lines on (set in the scene; the settings may override it).
    bool debugLog = false;
    /// The wait before the fetch, real seconds.
    float oneSecond = 1.0f;

    void Awake() override;
    void Start() override;

    /// The form fields of the server request, in the order they are sent.
    static std::vector<std::pair<std::string, std::string>> RequestForm();

    static void Reflect(ClassBuilder<UTM_Class>& c) {
        c.Field("userAccount", &UTM_Class::userAccount)
            .Field("debugLog", &UTM_Class::debugLog)
            .Field("oneSecond", &UTM_Class::oneSecond);
    }

private:
    Routine StartUp();
    Routine Fetch();
    UTM_Handler* Handler() const;

    RoutineId fetching_ = 0;
};

}  // namespace sniper::UTM
