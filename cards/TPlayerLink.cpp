/*
 * Each player link unwires itself from CardLinks.Player when it is destroyed.
 */
#include "cards/TPlayerLink.h"

#include "cards/TCardLinks.h"

TPlayerLink::~TPlayerLink() {
    CardLinks.Player.Unwire(this);
}
