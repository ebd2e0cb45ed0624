#pragma once
// Where the cross-promotion service fetches from and with which credentials: the server
// address, the package id the request names, the three publisher accounts' access tokens
// and whether the service writes log lines. None of it is in code or content: it is read
// once at launch from "crosspromo.conf" in the data directory, then from the environment,
// which wins:
//
//     # crosspromo.conf: one "key = value" a line, # starts a comment
//     server = https://promo.example.net        SNIPER_XPROMO_SERVER
//     package = com.example.sniper              SNIPER_XPROMO_PACKAGE
//     token.Orvell = Bearer 12|abc...           SNIPER_XPROMO_TOKEN_ORVELL (_DUNMARRA, _QUELLIX)
//     debug_log = on                            SNIPER_XPROMO_DEBUG_LOG (on/off, 1/0, true/false)
//
// A token must read "Bearer ", a key number, "|" and 40 letters and digits; one that does
// not is refused (and reported without its text). Tokens are never logged or traced.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/UTM_Types.h"

namespace sniper::UTM {

struct UTM_Settings {
    static constexpr const char* kFileName = "crosspromo.conf";
    static constexpr const char* kEndpoint = "/api/getAds";

    std::string server;                            ///< "http(s)://host[:port]", no trailing path
    std::string package;                           ///< empty: the platform's package id
    std::array<std::string, kAccountCount> tokens; ///< by `User_Account`
    std::optional<bool> debugLog;                  ///< set: overrides the scene's switch

    /// The settings in use (empty until the app sets them).
    static const UTM_Settings& Current();
    static void SetCurrent(UTM_Settings settings);

    /// Reads the file in `dataDir` (absent: nothing from it) and then `env` (the process
    /// environment unless given). Each problem found goes to `problems`.
    static UTM_Settings Load(const std::filesystem::path& dataDir, std::vector<std::string>& problems,
                             std::function<const char*(const char*)> env = {});

    /// The full address of the ads endpoint; empty when no server is set.
    std::string EndpointAddress() const;
    /// The token of `account`; empty for an account outside the table or without one.
    const std::string& TokenOf(User_Account account) const;

    /// Whether a token has the form "Bearer <digits>|<40 letters and digits>".
    static bool WellFormedToken(const std::string& token);
    /// Whether an address is "http://" or "https://" with a host and no spaces or controls.
    static bool WellFormedServer(const std::string& address);

private:
    bool Set(const std::string& key, const std::string& value, const std::string& where, std::vector<std::string>& problems);
};

}  // namespace sniper::UTM
