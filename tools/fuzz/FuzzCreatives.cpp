// Fuzz target: what the cross-promotion server sends. The first byte picks the body:
// even, a creatives document; odd, a picture. Beyond not crashing:
//   - every record of an accepted document gives a store address that is http or https
//     (Android) or the App Store page of a numeric id (iOS), or none;
//   - a picture that decodes has the size it claims, within the pixel cap.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "crosspromo/UTM_Records.h"
#include "crosspromo/UTM_StoreLink.h"
#include "platform/ui/SpritePixels.h"

namespace {

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_creatives: %s\n", what);
    std::abort();
}

void CheckAddress(const std::string& link, const std::string& title) {
    using namespace sniper;
    const std::string tag = UTM::UTM_StoreLink::Tag("Vantaro", "icon", "MainMenu", title);
    if (auto a = UTM::UTM_StoreLink::Address(OsPlatform::Android, link, tag)) {
        const std::string head = a->substr(0, 8);
        std::string lower;
        for (char c : head) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Require(lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0, "an Android address that is not http(s)");
        for (unsigned char c : *a) Require(c > 0x20 && c != 0x7f, "a space or control character in an address");
        Require(a->find(UTM::UTM_StoreLink::kReferrer) != std::string::npos, "an address without its referrer");
    }
    if (auto a = UTM::UTM_StoreLink::Address(OsPlatform::IOS, link, tag))
        Require(a->rfind(UTM::UTM_StoreLink::kAppStorePage, 0) == 0, "an iOS address off the App Store");
    Require(!UTM::UTM_StoreLink::Address(OsPlatform::Linux, link, tag), "an address opened on a desktop");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) == 0) {
        if (auto doc = sniper::UTM::UTM_Obj_Class::Parse(body)) {
            Require(doc->UTM_Data.size() <= sniper::UTM::UTM_Obj_Class::kMaxRecords, "more records than the cap");
            for (const auto& r : doc->UTM_Data) {
                (void)sniper::UTM::TypeFromString(r.type);
                CheckAddress(r.link, r.title);
            }
        }
        // The body itself as an untrusted link.
        CheckAddress(body.substr(0, 512), "t");
    } else {
        std::string error;
        if (auto pixels = sniper::SpritePixels::Decode(body, error, 1u << 20)) {
            Require(pixels->width > 0 && pixels->height > 0, "a picture without a size");
            Require(static_cast<std::size_t>(pixels->width) * pixels->height <= (1u << 20), "a picture over the cap");
            Require(pixels->rgba.size() == static_cast<std::size_t>(pixels->width) * pixels->height * 4, "pixels of the wrong size");
        } else {
            Require(!error.empty(), "a refusal without a reason");
        }
    }
    return 0;
}
