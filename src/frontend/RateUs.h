#pragma once
// The rate-us prompt the complete panel opens after the fifth and the twentieth campaign
// mission. The player picks one to five stars: up to three asks for feedback (yes / no),
// four or five invites a rating on the store (rate / later). Rating stores "FirstRate" 2,
// so the prompt does not open again.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class RateUs : public Component {
public:
    static constexpr int kStars = 5;
    static constexpr int kGoodRating = 4;  ///< from this many stars the store rating is offered
    static constexpr int kRated = 2;       ///< "FirstRate" once rated
    static constexpr const char* kFeedbackText = " Please give us feedback to help us improve";
    static constexpr const char* kRateText = " Awesome! Please rate our game on Play Store";

    std::vector<Ref<GameObject>> white_stars;  ///< stars 0 to 4
    Ref<GameObject> yes_btn, no_btn, later_btn, rate_us_btn;
    Ref<Text> rate_us_txt;
    Ref<GameObject> good_rating_text, bad_rating_text;
    /// The game's own store page; empty: the store page of the application's package.
    std::string storePage;

    /// A star button: shows `count` stars and the answer that rating calls for.
    void rate_us_count(int count);
    /// Rates on the store: "FirstRate" 2, the store page opens, the prompt closes.
    void Rate();
    /// Closes the prompt; the large banner shows at the top right.
    void close_rate_us_panel();

    static void Reflect(ClassBuilder<RateUs>& c) {
        c.Field("white_stars", &RateUs::white_stars)
            .Field("yes_btn", &RateUs::yes_btn)
            .Field("no_btn", &RateUs::no_btn)
            .Field("later_btn", &RateUs::later_btn)
            .Field("rate_us_btn", &RateUs::rate_us_btn)
            .Field("rate_us_txt", &RateUs::rate_us_txt)
            .Field("good_rating_text", &RateUs::good_rating_text)
            .Field("bad_rating_text", &RateUs::bad_rating_text)
            .Field("storePage", &RateUs::storePage)
            .Method("rate_us_count", &RateUs::rate_us_count)
            .Method("Rate", &RateUs::Rate)
            .Method("close_rate_us_panel", &RateUs::close_rate_us_panel);
    }

private:
    std::string StorePage() const;
};

}  // namespace sniper
