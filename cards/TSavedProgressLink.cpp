/*
 * Each progress link unwires itself from CardLinks.Progress when it is destroyed.
 */
#include "cards/TSavedProgressLink.h"

#include "cards/TCardLinks.h"

TSavedProgressLink::~TSavedProgressLink() {
    CardLinks.Progress.Unwire(this);
}
