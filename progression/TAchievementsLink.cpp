/*
 * Unwires the achievements link from ProgressLinks when it is destroyed.
 */
#include "progression/TAchievementsLink.h"

#include "progression/TProgressLinks.h"

TAchievementsLink::~TAchievementsLink() {
    ProgressLinks.Achievements.Unwire(this);
}
