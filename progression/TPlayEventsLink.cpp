/*
 * Unwires the play-screen link from ProgressLinks when it is destroyed.
 */
#include "progression/TPlayEventsLink.h"

#include "progression/TProgressLinks.h"

TPlayEventsLink::~TPlayEventsLink() {
    ProgressLinks.Screen.Unwire(this);
}
