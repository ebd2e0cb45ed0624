#pragma once
// Which addresses the game may open: web pages (http, https), store pages (market,
// itms-apps) and new e-mails (mailto). Everything else (file:, javascript:, intent:, a
// bare command...) is refused, as is any address with control characters in it.

#include <optional>
#include <string>
#include <string_view>

namespace sniper {

class AddressPolicy {
public:
    static constexpr std::size_t kMaxLength = 8192;  ///< characters

    /// Whether `address` may be handed to the system launcher.
    static bool Allows(std::string_view address);
    /// The address's scheme, lower-cased, when it has a well-formed one ("https"); for logs.
    static std::optional<std::string> Scheme(std::string_view address);
};

}  // namespace sniper
