#pragma once
// What the arsenal and front-end screens ask of the main menu: refreshing the balances it
// shows and opening its too-few-coins offer. Both do nothing while no menu is published.

namespace sniper::menulinks {

/// The menu's coin, KC and coupon texts show the stored balances again.
void UpdateCoins();
/// Opens the menu's too-few-coins offer (a video for 3000 coins).
void ShowTooFewCoinsOffer();

}  // namespace sniper::menulinks
