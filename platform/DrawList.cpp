/*
 * Appends draws to the frame's list, each with a copy of its state; image draws also keep the
 * image's serial, frame and size as they were when recorded.
 */
#include "platform/DrawList.h"

namespace platform {

Graphics::DrawList::Command& Graphics::DrawList::Add(Command::Op op, const State& g) {
    // The returned reference holds only until the next Add grows the vector.
    Command& c = draws.emplace_back();
    c.op = op;
    c.state = g;
    return c;
}

Graphics::DrawList::Command& Graphics::DrawList::AddImage(Command::Op op, const State& g,
                                                          Image& image, int frame) {
    Command& c = Add(op, g);
    c.image = &image;
    c.serial = image.serial;
    c.frame = frame;
    c.imageW = image.Width();
    c.imageH = image.Height();
    return c;
}

bool Graphics::DrawList::DrawsLater(const Image& image) const {
    for (size_t i = drawn; i < draws.size(); ++i) {
        if (draws[i].image == &image) return true;
    }
    return false;
}

}  // namespace platform
