#pragma once
// One run of the game through the runner, in this process, as `sniper run` would play it:
// a data directory of its own, a script, the trace read back as JSON lines, and the store
// the run left behind.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "platform/store/StoredSettings.h"
#include "support/ScratchDir.h"

namespace sniper::test {

class FlowRun {
public:
    FlowRun();

    /// Plays `script` (may be empty) with the options set so far; returns the exit code.
    int Play(const std::string& script);

    /// Every event of `kind` whose listed fields read as given (text comparison).
    std::vector<const nlohmann::json*> Events(const std::string& kind,
                                              std::initializer_list<std::pair<std::string, std::string>> match = {}) const;
    /// The first such event, or nullptr.
    const nlohmann::json* First(const std::string& kind,
                                std::initializer_list<std::pair<std::string, std::string>> match = {}) const;
    /// Index in the trace of the first such event at or after `from`; -1 when none.
    int IndexOf(const std::string& kind, std::initializer_list<std::pair<std::string, std::string>> match = {},
                int from = 0) const;
    /// The automatic player's lines ("auto: ..."), in order.
    std::vector<std::string> AutoLines() const;
    /// The store of the data directory as the run left it.
    std::unique_ptr<StoredSettings> Store() const;

    const std::vector<nlohmann::json>& trace() const { return trace_; }
    const std::string& errors() const { return err_; }
    std::string Dump() const;  ///< the trace as text, for failure messages (long runs abridged)

    app::RunOptions options;
    ScratchDir scratch{"sniper-flow"};

private:
    std::vector<nlohmann::json> trace_;
    std::string err_;
};

/// A copy of the project's content with extra template files put under templates/test/.
std::filesystem::path ContentWith(const ScratchDir& dir, const std::vector<std::filesystem::path>& templates);

/// Field value as a script's `until` reads it: strings bare, numbers in shortest form.
std::string FieldText(const nlohmann::json& event, const std::string& field);

}  // namespace sniper::test
