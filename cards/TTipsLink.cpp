/*
 * Each tips link unwires itself from CardLinks.Tips when it is destroyed.
 */
#include "cards/TTipsLink.h"

#include "cards/TCardLinks.h"

TTipsLink::~TTipsLink() {
    CardLinks.Tips.Unwire(this);
}
