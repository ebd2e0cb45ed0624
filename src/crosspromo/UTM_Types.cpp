/*
 * Matches the server's type strings by hand in one direction and looks up registered enumeration
 * names by number in the other.
 */
#include "crosspromo/UTM_Types.h"

namespace sniper::UTM {

namespace {

template <class E> std::string_view NameOf(E value) {
    const auto& names = EnumNames<E>::names;
    // A negative value becomes a huge index here, so it also yields "unknown".
    const auto i = static_cast<std::size_t>(value);
    return i < names.size() ? names[i] : std::string_view("unknown");
}

}  // namespace

UTM_Type TypeFromString(std::string_view type) {
    // Matching is case-sensitive, and the spellings differ from TypeName's: "native_video" is read
    // here, "videoNative" is written there.
    if (type == "smartbanner") return UTM_Type::smartBanner;
    if (type == "native") return UTM_Type::native;
    if (type == "interstitial") return UTM_Type::interstitial;
    if (type == "native_video") return UTM_Type::videoNative;
    if (type == "video") return UTM_Type::videoFullScreen;
    return UTM_Type::icon;
}

std::string_view TypeName(UTM_Type type) { return NameOf(type); }
std::string_view ScreenName(Screen_Name screen) { return NameOf(screen); }
std::string_view AccountName(User_Account account) { return NameOf(account); }

}  // namespace sniper::UTM
