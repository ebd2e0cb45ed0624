#pragma once
// `sniper prefs`: lists, reads and writes the stored settings of a data directory.
//
//   sniper prefs [--data-dir DIR] list [--json]
//   sniper prefs [--data-dir DIR] get KEY
//   sniper prefs [--data-dir DIR] set KEY VALUE [--type int|float|string]
//
// Exit codes: 0 done; 1 no such key, or the store could not be written; 2 a VALUE that
// does not parse as the --type asked for or as the kind the key already holds; 5 the store
// cannot be used (unreachable, not a store, or for `set` read-only or in use by a running
// game). `list` and `get` open the store read-only and change nothing. Store recovery
// reports go to standard error.

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace sniper::app {

/// Adds the `prefs` subcommand to `root`; when it runs it sets `exitCode` and writes to
/// standard output and standard error. `exitCode` must outlive `root`.
void AddPrefsCommand(CLI::App& root, int& exitCode);

/// The same, writing to `out` and `err`, which must outlive `root`.
void AddPrefsCommand(CLI::App& root, int& exitCode, std::ostream& out, std::ostream& err);

/// Runs `sniper prefs <args...>` on its own and returns its exit code; a command line that
/// does not parse gets CLI11's message on `err` and its exit code.
int RunPrefs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sniper::app
