/*
 * Registers the motion-blur settings component; no blending is done here.
 */
#include "weapon/MotionBlur.h"

SNIPER_COMPONENT(sniper::MotionBlur)
