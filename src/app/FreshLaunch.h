#pragma once
// On a phone every launch is a new process, and the game keeps a few values class-wide for
// the whole process: the play mode, the menu's opening flag, the mission statistics, the
// gun's state, the once-flags of some level scripts, the promotion's lists. A run that is
// not the first in its process (the tests, the tools) puts them back first, so it starts
// from what a fresh launch has.
namespace sniper::app {

/// Every class-wide value of the game back at its start value.
void StartAsFreshLaunch();

}  // namespace sniper::app
