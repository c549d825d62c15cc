// The layers this test program links, checked after every test (see TestMain).
#include "tests/cards/CardsModules.h"

namespace {
const bool registered = testsupport::RegisterModules(CardsModules());
}  // namespace
