/*
 * Builds the table on first use, so static initialisers can fill it in any order.
 */
#include "app/FrontEnds.h"

namespace sniper::app {

FrontEnds& Front() {
    static FrontEnds front;
    return front;
}

}  // namespace sniper::app
