#include "cards/TPlayScreenLink.h"

#include "cards/TCardLinks.h"

TPlayScreenLink::~TPlayScreenLink() {
    CardLinks.Screen.Unwire(this);
}
