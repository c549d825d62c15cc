#pragma once
#include <memory>
#include <string>

class TGameImage;

// One tip to create: a box with a header and words, an arrow, or both.
class TTipData {
public:
    int closeable = 1;
    std::string theHeaderText, theText;
    int tipX = 0, tipY = 0;
    int arrowX = 0, arrowY = 0;
    int arrowDirectionX = 0, arrowDirectionY = 0;  // -1, 0 or 1: where the arrow bounces
    std::string arrowText;
    std::shared_ptr<TGameImage> arrowType;  // no arrow when null
    int timeLimit = 0;                      // ms; 0 none
    int tipGlow = 0;
};
