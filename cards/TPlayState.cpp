#include "cards/TPlayState.h"

TPlayState PlayState;
