/*
 * Gives the promotion tests a service and placements they can drive without a server, and reads
 * back what was shown, logged and opened. Lists, shared positions and settings are static, so they
 * outlive a test and have to be cleared around it. Lists filled before a placement is built are
 * there for its first pick.
 */
#pragma once
// A game engine with the cross-promotion service on an object of its own, placements
// built from YAML and the lists of creatives filled by hand.

#include <string>
#include <vector>

#include "crosspromo/CrossPromitionAD.h"
#include "crosspromo/UTM_Handler.h"
#include "crosspromo/UTM_Settings.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"

namespace sniper::UTM {

class PromoFixture : public test::GameFixture {
protected:
    // Runs before the constructor body of a derived fixture, so settings made there are not wiped
    // here.
    PromoFixture() {
        UTM_Handler::ClearLists();
        CrossPromitionAD::ResetSharedPositions();
        UTM_Settings::SetCurrent({});
    }
    ~PromoFixture() override {
        UTM_Handler::ClearLists();
        UTM_Settings::SetCurrent({});
    }

    /// The service object, with its interstitial child carrying one placement.
    UTM_Handler* Service(bool debugLog = true) {
        // The interstitial starts inactive, and tests find it by the path Promo/interstitialUTM,
        // so these names must stay.
        GameObject* go = Load(std::string(R"(
name: Promo
components:
  - UTM_Class: { debugLog: )") + (debugLog ? "true" : "false") + R"( }
  - UTM_Handler: {}
children:
  - name: interstitialUTM
    active: false
    children:
      - name: Creative
        components:
          - Image: {}
          - Button: {}
          - CrossPromitionAD: { type: interstitial, screenName: MainMenu, defaultURL: "https://example.net/more" }
)");
        return go ? go->GetComponent<UTM_Handler>() : nullptr;
    }

    // The placeholder sprite tells a placement that found no creative from one that did. A null
    // result means the YAML gave no object or no such component.
    CrossPromitionAD* Placement(const std::string& name, const char* type, const char* screen, int iconIndex = 0,
                                bool active = true) {
        GameObject* go = Load("name: " + name + "\nactive: " + (active ? "true" : "false") + R"(
components:
  - Image: { sprite: promo_placeholder }
  - Button: {}
  - CrossPromitionAD: { type: )" + type + ", screenName: " + screen +
                              R"(, defaultURL: "https://example.net/more", iconIndex: )" + std::to_string(iconIndex) + " }\n");
        return go ? go->GetComponent<CrossPromitionAD>() : nullptr;
    }

    // The sprite is named after the title, which lets Shown tell which creative is drawn: title A
    // gives pic_A.
    static ImageData Creative(const std::string& title, std::vector<std::string> screens, int duration = 3,
                              const std::string& link = "com.example.game") {
        ImageData d;
        d.title = title;
        d.link = link;
        d.screen = std::move(screens);
        d.duration = duration;
        d.sprite = SpriteRef("pic_" + title);
        return d;
    }

    // Assigning the list also brings the optional into being, so even an empty list then counts as
    // present.
    static void Fill(std::optional<UTM_Handler::List>& list, UTM_Handler::List creatives) { list = std::move(creatives); }

    static std::string Shown(const CrossPromitionAD* p) {
        const Image* image = p->gameObject()->GetComponent<Image>();
        return image ? image->sprite.name() : "";
    }

    std::vector<std::string> Logs() const {
        std::vector<std::string> out;
        for (const auto* e : trace.Find("log"))
            if (e->FieldText("message").rfind("UTM Log: ", 0) == 0) out.push_back(e->FieldText("message").substr(9));
        return out;
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto* e : trace.Find("open")) out.push_back(e->FieldText("address"));
        return out;
    }
};

}  // namespace sniper::UTM
