/*
 * Builds Images from a file, from a strip of cells cut from a sheet, or from pixmaps already in
 * memory. An Image read from a file keeps a Source, so FramePixels can read it again after
 * ReleasePixels has let the frames go. The new frames must match the count and size seen at first;
 * a mismatch or a read error marks the image unreadable for good. Strips are only measured at
 * load, and their frames are cut on first use. Each Image takes a serial from a static counter,
 * and its destructor tells Graphics that it is gone.
 */
#include "platform/Image.h"

#include <iostream>

#include "platform/Graphics.h"
#include "platform/ImageTextures.h"

namespace platform {

Image::Image(std::vector<Pixmap> made, int flags) : frames(std::move(made)), flags(flags) {
    // One counter for all images; the first image gets serial 1.
    static uint64_t lastSerial = 0;
    serial = ++lastSerial;
    // A strip is built with no frames here, and LoadStrip sets its sizes afterwards.
    frameCount = static_cast<int>(frames.size());
    if (!frames.empty()) {
        frameW = frames.front().Width();
        frameH = frames.front().Height();
    }
    // Uses the first frame's size; for a strip LoadStrip calls it again once the cell size is set.
    if (flags & MID_HANDLE) MidHandle();
}

Image::~Image() {
    Graphics::ImageGone(*this);
}

bool Image::CountFrames(const Source& source, const Pixmap& sheet, int& count, std::string& error) {
    // A whole-file picture is always one frame.
    if (!source.strip) {
        count = 1;
        return true;
    }
    const int cellW = source.cellW, cellH = source.cellH, first = source.first;
    // Only whole cells count: a 100-pixel-wide sheet of 32-pixel cells has 3 columns. A cell size
    // of 0 or less gives no frames, which fails below.
    const int columns = cellW > 0 ? sheet.Width() / cellW : 0;
    const int rows = cellH > 0 ? sheet.Height() / cellH : 0;
    const int total = columns * rows;
    // E.g. 3x2 cells make 6; first 2 with count 0 gives the 4 frames 2 to 5.
    count = source.count <= 0 ? total - first : source.count;
    // Also rejects a negative first and a range past the last cell, e.g. first 4 with count 3 out
    // of 6.
    if (first < 0 || count <= 0 || first + count > total) {
        error = "Cannot cut frames " + std::to_string(first) + "-" +
                std::to_string(first + count - 1) + " of " + std::to_string(cellW) + "x" +
                std::to_string(cellH) + " from " + source.path + " (" +
                std::to_string(sheet.Width()) + "x" + std::to_string(sheet.Height()) + ")";
        return false;
    }
    return true;
}

bool Image::Read(const Source& source, std::vector<Pixmap>& out, std::string& error) {
    Pixmap sheet;
    int count = 0;
    // The sheet is measured with the same CountFrames as at load, so re-reads cut the same frames.
    if (!Pixmap::Load(source.path, sheet, error) || !CountFrames(source, sheet, count, error))
        return false;
    out.clear();
    if (!source.strip) {
        out.push_back(std::move(sheet));
        return true;
    }
    // Cells are numbered row by row: with 3 columns, cell 4 sits at column 1 of row 1.
    const int columns = sheet.Width() / source.cellW;
    out.reserve(static_cast<size_t>(count));
    for (int i = source.first; i < source.first + count; ++i) {
        out.push_back(sheet.Crop((i % columns) * source.cellW, (i / columns) * source.cellH,
                                 source.cellW, source.cellH));
    }
    return true;
}

std::unique_ptr<Image> Image::Load(const std::string& path, int flags, std::string& error) {
    Source source{path, false, 0, 0, 0, 0};
    std::vector<Pixmap> read;
    if (!Read(source, read, error)) return nullptr;
    std::unique_ptr<Image> image(new Image(std::move(read), flags));
    // Set before ReleasePixels, which does nothing without a source.
    image->source = std::make_unique<Source>(std::move(source));
    // Read whole to prove the file good; kept only once something draws it.
    image->ReleasePixels();
    return image;
}

std::unique_ptr<Image> Image::LoadStrip(const std::string& path, int cellW, int cellH, int first,
                                        int count, int flags, std::string& error) {
    Source source{path, true, cellW, cellH, first, count};
    // The sheet is read whole to prove the file good, but its frames are cut only when
    // something draws them: cut now, a large strip would briefly be in memory twice.
    Pixmap sheet;
    // CountFrames writes the resolved count into source.count, so a count of 0 or less is stored
    // as the real number of frames, which later re-reads are checked against.
    if (!Pixmap::Load(path, sheet, error) || !CountFrames(source, sheet, source.count, error))
        return nullptr;
    // Built with no frames, so the constructor sees 0x0; size, count and handle are set again
    // below.
    std::unique_ptr<Image> image(new Image({}, flags));
    image->frameW = cellW;
    image->frameH = cellH;
    image->frameCount = source.count;
    if (flags & MID_HANDLE) image->MidHandle();
    image->source = std::make_unique<Source>(std::move(source));
    return image;
}

std::unique_ptr<Image> Image::FromPixmap(const Pixmap& pixmap, int flags) {
    // Made pictures have no source, so they keep their pixels.
    return FromFrames(std::vector<Pixmap>{pixmap}, flags);
}

std::unique_ptr<Image> Image::FromFrames(std::vector<Pixmap> frames, int flags) {
    return std::unique_ptr<Image>(new Image(std::move(frames), flags));
}

void Image::ReleasePixels() {
    // Without a source nothing could give the pixels again, so made pictures keep theirs.
    if (!source) return;
    frames.clear();
    // Gives the memory back too, not just the elements.
    frames.shrink_to_fit();
}

const Pixmap& Image::FramePixels(int frame) const {
    static const Pixmap none;
    // Out of range, which includes every frame of an image with none, gives the shared empty
    // pixmap.
    if (frame < 0 || frame >= Frames()) return none;
    // Only a file picture whose pixels were let go is read again, and only until one read has
    // failed.
    if (frames.empty() && source && !unreadable) {
        std::string error;
        std::vector<Pixmap> read;
        // The file must still give the picture it gave at first.
        if (Read(*source, read, error) && static_cast<int>(read.size()) == frameCount &&
            read.front().Width() == frameW && read.front().Height() == frameH) {
            frames = std::move(read);
        } else {
            // Marked for good, so the error is printed once and later calls return the empty
            // pixmap straight away.
            unreadable = true;
            std::cerr << "Image " << source->path << " could not be read again"
                      << (error.empty() ? std::string(": its size changed") : ": " + error)
                      << std::endl;
        }
    }
    // Covers the unreadable case, where frames stays empty.
    if (static_cast<size_t>(frame) >= frames.size()) return none;
    return frames[static_cast<size_t>(frame)];
}

}  // namespace platform
