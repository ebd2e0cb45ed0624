/*
 * Only registers the component; its data and reflection sit in the header.
 */
#include "platform/ui/SpriteRenderer.h"

SNIPER_COMPONENT(sniper::SpriteRenderer)
