#pragma once
// The ad objects that the splash scene carries and that live for the whole run, built in
// code for a run that starts straight in a mission: the facade with the ad client (and
// its loading background) and the banner plate. Objects already there are kept.

namespace sniper::adobjects {

void CreateRunLongAdObjects();

}  // namespace sniper::adobjects
