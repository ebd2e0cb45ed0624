/*
 * Places, shows and hides four feature icons according to the stored gun and campaign progress.
 * Update reads both values again on every call and picks a layout: a fixed one for gun 1, or a row
 * of a switch for gun 0. Some rows also read the gun's stored attachments to choose between an
 * icon's two markers. No state is kept here between frames except what the icons themselves hold,
 * so the result can depend on the rows shown before.
 */
#include "arsenal/IconHandler.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::IconHandler)

namespace sniper {

namespace {

constexpr int kMarker1 = 1;  // child index of an icon's first marker
constexpr int kMarker2 = 2;

// Needs more children than the index: marker 2 requires at least three. An icon with fewer is
// skipped, and child 0 is never touched from here.
void Marker(const Ref<GameObject>& icon, int child, bool on) {
    if (!icon || icon->transform()->childCount() <= child) return;
    icon->transform()->GetChild(child)->gameObject()->SetActive(on);
}

/// Shows `icon` at `pos` with the listed markers switched on (the others left as they are).
void Place(const Ref<GameObject>& icon, const Ref<GameObject>& pos, bool m1, bool m2) {
    if (!icon) return;
    icon->SetActive(true);
    // Without a position object the icon is still shown, where it already stands.
    if (pos) icon->transform()->SetPosition(pos->transform()->position());
    if (m1) Marker(icon, kMarker1, true);
    if (m2) Marker(icon, kMarker2, true);
}

/// The first marker alone when `first`, otherwise the second marker (the first left as it is).
void ShownOrSecond(const Ref<GameObject>& icon, bool first) {
    if (first) {
        Marker(icon, kMarker1, true);
        Marker(icon, kMarker2, false);
    } else {
        // The first marker is not cleared here, so both can be lit if an earlier call switched it
        // on.
        Marker(icon, kMarker2, true);
    }
}

// Only the icon itself is switched; its markers keep their own state and return with it when a
// later row shows it again.
void Off(const Ref<GameObject>& icon) {
    if (icon) icon->SetActive(false);
}

int Key(keys::Key k) { return Prefs().GetInt(k); }

}  // namespace

// Any gun other than 0 or 1 leaves the icons exactly as the last layout set them.
void IconHandler::Update() {
    const int gun = Key(keys::gun);
    if (gun == 0) FirstGunHints(Key(keys::level_complete));
    else if (gun == 1) SecondGunHints();
}

// Independent of progress: all four icons are shown at once, one per position. Second markers are
// not cleared, so one lit by a gun 0 row remains.
void IconHandler::SecondGunHints() {
    Place(ZoomIcon, Pos1, true, false);
    Place(MagazineIcon, Pos2, true, false);
    Place(RangeIcon, Pos3, true, false);
    Place(DamageIcon, Pos4, true, false);
}

// In each row, Place with two false flags only shows and moves the icon; the lines after it then
// decide its markers from the stored attachment.
void IconHandler::FirstGunHints(int progress) {
    const auto& Z = ZoomIcon;
    const auto& M = MagazineIcon;
    const auto& R = RangeIcon;
    const auto& D = DamageIcon;
    switch (progress) {
        case 0: Place(D, Pos1, true, false); Place(R, Pos2, true, false); Off(Z); Off(M); break;
        case 1: Place(D, Pos1, true, false); Place(M, Pos2, true, false); Place(Z, Pos3, true, false); Off(R); break;
        case 2: Place(D, Pos1, true, false); Place(Z, Pos2, true, false); Off(R); Off(M); break;
        case 3: Place(D, Pos1, true, false); Place(M, Pos2, true, false); Off(Z); Off(R); break;
        case 4:
            Place(R, Pos2, false, true);
            Place(M, Pos1, false, false);
            if (Key(keys::GunMagazine1) == 0 || Key(keys::GunMagazine1) == 1) Marker(M, kMarker2, false);
            Off(Z); Off(D);
            break;
        case 5: Place(D, Pos1, false, true); Place(Z, Pos2, false, true); Off(R); Off(M); break;
        case 6:
            Place(Z, Pos1, false, true);
            Place(R, Pos2, false, false);
            // Muzzle 0 lights the second marker and muzzle 1 clears it; a higher value leaves it
            // as it was.
            if (Key(keys::GunMuzzle1) == 0) Marker(R, kMarker2, true);
            else if (Key(keys::GunMuzzle1) == 1) Marker(R, kMarker2, false);
            Off(M); Off(D);
            break;
        case 7: Place(D, Pos1, false, true); Place(R, Pos2, false, true); Off(M); Off(Z); break;
        case 8:
            Place(Z, Pos2, true, false);
            Place(M, Pos3, true, false);
            Place(D, Pos1, false, false);
            // Ammo 1 gives the first marker alone and ammo 0 lights the second; other values
            // change neither.
            if (Key(keys::GunAmmo1) == 1) ShownOrSecond(D, true);
            else if (Key(keys::GunAmmo1) == 0) Marker(D, kMarker2, true);
            Off(R);
            break;
        case 9: Place(R, Pos3, true, false); Place(M, Pos2, true, false); Place(D, Pos1, true, false); Off(Z); break;
        case 10:
            Place(R, Pos2, true, false);
            Place(Z, Pos1, false, false);
            if (Key(keys::GunScope1) > 1) ShownOrSecond(Z, true);
            else if (Key(keys::GunMuzzle1) <= 1) Marker(Z, kMarker2, true);
            Off(M); Off(D);
            break;
        case 11: Place(D, Pos1, true, false); Place(Z, Pos2, true, false); Off(R); Off(M); break;
        case 12:
            Place(R, Pos2, true, false);
            Place(M, Pos1, false, false);
            // With magazine 2 the first marker stands alone; with 0 or 1 the second is lit
            // instead. Row 14 applies the same test to the muzzle.
            ShownOrSecond(M, Key(keys::GunMagazine1) > 1);
            Off(Z); Off(D);
            break;
        case 13: Place(D, Pos1, true, false); Place(M, Pos2, true, false); Off(Z); Off(R); break;
        case 14:
            Place(Z, Pos1, true, false);
            Place(R, Pos2, false, false);
            ShownOrSecond(R, Key(keys::GunMuzzle1) > 1);
            Off(M); Off(D);
            break;
        case 15: Place(M, Pos1, true, false); Place(Z, Pos2, true, false); Off(R); break;
        case 16:
            Place(Z, Pos2, true, false);
            Place(R, Pos3, true, false);
            // The second marker is lit in either case, so ammo 2 shows both markers, while ammo 1
            // adds no first marker.
            Place(D, Pos1, Key(keys::GunAmmo1) > 1, true);
            Off(M);
            break;
        default: break;  // later progress leaves the hints as they are
    }
}

}  // namespace sniper
