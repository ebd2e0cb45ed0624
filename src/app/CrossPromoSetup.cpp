/*
 * Loads the settings, makes them current, prints each collected problem on a line of its own, and
 * only then resets the shared positions.
 */
#include "app/CrossPromoSetup.h"

#include <ostream>
#include <string>
#include <vector>

#include "crosspromo/CrossPromitionAD.h"
#include "crosspromo/UTM_Settings.h"

namespace sniper::app {

void LoadCrossPromoSettings(const std::filesystem::path& dataDir, std::ostream& err) {
    std::vector<std::string> problems;
    UTM::UTM_Settings::SetCurrent(UTM::UTM_Settings::Load(dataDir, problems));
    for (const auto& p : problems) err << "sniper: cross promotion: " << p << '\n';
    UTM::CrossPromitionAD::ResetSharedPositions();
}

}  // namespace sniper::app
