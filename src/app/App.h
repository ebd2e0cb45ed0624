#pragma once
// The `sniper` program: `run`, `play`, `prefs` and `content check`.

namespace sniper::app {

int Main(int argc, char** argv);

}  // namespace sniper::app
