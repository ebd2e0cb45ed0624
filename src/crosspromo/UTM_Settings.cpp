/*
 * Passes both the file's lines and the environment's values through Set, so the two sources obey
 * the same checks and a later value replaces an earlier one. A refused value leaves its field as
 * it was and adds a message to the caller's list, and loading goes on. Load fills a local object;
 * Current shows it only after SetCurrent has stored it in the one shared instance.
 */
#include "crosspromo/UTM_Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sniper::UTM {

namespace {

UTM_Settings& Shared() {
    static UTM_Settings settings;
    return settings;
}

// The carriage return is trimmed too, so a file with Windows line ends reads the same. A blank
// string has to return early, because the length below is computed from two valid positions.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An empty result means an unrecognised word, which Set must tell apart from a valid "off".
std::optional<bool> Switch(const std::string& text) {
    const std::string v = Lower(text);
    if (v == "on" || v == "1" || v == "true" || v == "yes") return true;
    if (v == "off" || v == "0" || v == "false" || v == "no") return false;
    return std::nullopt;
}

// An empty string passes, so callers test for that themselves. The cast keeps bytes from 0x80 up,
// negative where char is signed, from counting as controls.
bool PlainText(const std::string& s) {
    return std::none_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

// Environment names beside the file's keys.
struct EnvKey {
    const char* env;
    const char* key;
};
constexpr EnvKey kEnvKeys[] = {
    {"SNIPER_XPROMO_SERVER", "server"},
    {"SNIPER_XPROMO_PACKAGE", "package"},
    {"SNIPER_XPROMO_TOKEN_ORVELL", "token.Orvell"},
    {"SNIPER_XPROMO_TOKEN_DUNMARRA", "token.Dunmarra"},
    {"SNIPER_XPROMO_TOKEN_QUELLIX", "token.Quellix"},
    {"SNIPER_XPROMO_DEBUG_LOG", "debug_log"},
};

}  // namespace

// The reference is to the shared object itself, so a later SetCurrent changes what its holder
// sees.
const UTM_Settings& UTM_Settings::Current() { return Shared(); }
void UTM_Settings::SetCurrent(UTM_Settings settings) { Shared() = std::move(settings); }

bool UTM_Settings::WellFormedToken(const std::string& token) {
    const std::string prefix = "Bearer ";
    if (token.rfind(prefix, 0) != 0) return false;
    // In "Bearer 12|abc..." the prefix takes 7 characters, the bar is at 9, the digits at 7 and 8,
    // and the key starts at 10. A bar at 7 would mean no key number. A second bar lands in the key
    // and fails the letters-and-digits test.
    const auto bar = token.find('|', prefix.size());
    if (bar == std::string::npos || bar == prefix.size()) return false;
    for (std::size_t i = prefix.size(); i < bar; ++i)
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) return false;
    const std::string key = token.substr(bar + 1);
    return key.size() == 40 && std::all_of(key.begin(), key.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool UTM_Settings::WellFormedServer(const std::string& address) {
    // Only the scheme test ignores case; lowering keeps the length, so the host offset also fits
    // the original text.
    const std::string a = Lower(address);
    std::size_t host = 0;
    if (a.rfind("http://", 0) == 0) host = 7;
    else if (a.rfind("https://", 0) == 0) host = 8;
    else return false;
    return address.size() > host && address[host] != '/' && PlainText(address);
}

// Each value is checked before it is stored, so a malformed environment value leaves the one from
// the file in force.
bool UTM_Settings::Set(const std::string& key, const std::string& value, const std::string& where,
                       std::vector<std::string>& problems) {
    if (key == "server") {
        if (!WellFormedServer(value)) {
            problems.push_back(where + ": the server must be an http:// or https:// address");
            return false;
        }
        server = value;
        while (!server.empty() && server.back() == '/') server.pop_back();
    } else if (key == "package") {
        if (!PlainText(value) || value.empty()) {
            problems.push_back(where + ": the package id must be one word");
            return false;
        }
        package = value;
    } else if (key.rfind("token.", 0) == 0) {
        // Skips the 6 characters of "token."; the rest must match an account name exactly, case
        // included. The index of the match is also the account's slot in tokens.
        const std::string account = key.substr(6);
        for (int i = 0; i < kAccountCount; ++i) {
            if (account != AccountName(static_cast<User_Account>(i))) continue;
            if (!WellFormedToken(value)) {
                // The value stays out of the report: it may be a real token mistyped.
                problems.push_back(where + ": the token of " + account + " is not of the form \"Bearer N|<40 letters and digits>\"");
                return false;
            }
            tokens[static_cast<std::size_t>(i)] = value;
            return true;
        }
        problems.push_back(where + ": no publisher account named \"" + account + "\"");
        return false;
    } else if (key == "debug_log") {
        const auto on = Switch(value);
        if (!on) {
            problems.push_back(where + ": debug_log takes on or off");
            return false;
        }
        // Stores an explicit "off" as a set value, which stays distinct from no setting at all.
        debugLog = on;
    } else {
        problems.push_back(where + ": unknown setting \"" + key + "\"");
        return false;
    }
    return true;
}

UTM_Settings UTM_Settings::Load(const std::filesystem::path& dataDir, std::vector<std::string>& problems,
                                std::function<const char*(const char*)> env) {
    UTM_Settings s;
    if (!dataDir.empty()) {
        const auto file = dataDir / kFileName;
        std::ifstream in(file);
        std::string line;
        // Blank and comment lines are counted too, so reported numbers match the file. A file that
        // cannot be opened skips the loop and adds no problem.
        for (int number = 1; in && std::getline(in, line); ++number) {
            const std::string text = Trim(line);
            if (text.empty() || text[0] == '#') continue;
            // The first "=" splits the line, so a value may contain more of them. A "#" after the
            // value is part of it, since only a leading one marks a comment.
            const auto eq = text.find('=');
            const std::string where = file.filename().string() + ":" + std::to_string(number);
            if (eq == std::string::npos) {
                problems.push_back(where + ": expected key = value");
                continue;
            }
            s.Set(Trim(text.substr(0, eq)), Trim(text.substr(eq + 1)), where, problems);
        }
    }
    if (!env) env = [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
    // An unset or empty variable keeps the file's value. One holding only spaces gets past this
    // test, is trimmed to nothing and is then reported by Set.
    for (const EnvKey& k : kEnvKeys)
        if (const char* value = env(k.env); value && *value) s.Set(k.key, Trim(value), k.env, problems);
    return s;
}

std::string UTM_Settings::EndpointAddress() const { return server.empty() ? std::string() : server + kEndpoint; }

const std::string& UTM_Settings::TokenOf(User_Account account) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const auto i = static_cast<std::size_t>(account);
    return i < tokens.size() ? tokens[i] : none;
}

}  // namespace sniper::UTM
