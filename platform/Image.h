#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Pixmap.h"

namespace platform {

class Graphics;

// A drawable picture: one frame, or a strip of equal frames cut from one file.
// A picture read from a file keeps its pixels in memory only while they are needed: they are
// checked when the file is read, then let go, and read again when the picture is first drawn
// (or when the drawing context is recreated by a display change). Once a renderer holds its
// own copy, the pixels go again. Made pictures (from pixmaps) keep theirs.
class Image {
public:
    enum Flags {
        FILTERED = 1,    // smooth scaling
        MID_HANDLE = 2,  // handle in the middle of the frame on load
    };

    // One picture. Returns null and sets error (naming the path) when it cannot be read.
    static std::unique_ptr<Image> Load(const std::string& path, int flags, std::string& error);
    // A strip: frames of cellW x cellH read left to right, top to bottom, starting at
    // frame first, count frames (count 0 or less: every frame from first on). Null with an
    // error when the file holds fewer frames.
    static std::unique_ptr<Image> LoadStrip(const std::string& path, int cellW, int cellH,
                                            int first, int count, int flags, std::string& error);
    static std::unique_ptr<Image> FromPixmap(const Pixmap& pixmap, int flags);
    static std::unique_ptr<Image> FromFrames(std::vector<Pixmap> frames, int flags);

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const { return frameW; }   // of the first frame (strips have equal frames)
    int Height() const { return frameH; }  // of the first frame
    int Frames() const { return frameCount; }
    int Flags() const { return flags; }
    // The frame's pixels, read again from the file when they were let go; an empty picture
    // when the file cannot be read any more (said once on the error stream).
    const Pixmap& FramePixels(int frame) const;
    // Whether the pixels are in memory now.
    bool HoldsPixels() const { return !frames.empty(); }
    // Lets the pixels go when the file can give them again; made pictures keep theirs.
    void ReleasePixels();

    // The handle is the point placed at the drawing position and the pivot of scale and
    // rotation, in image pixels from the top-left.
    void SetHandle(float x, float y) {
        handleX = x;
        handleY = y;
    }
    void MidHandle() { SetHandle(Width() / 2.0f, Height() / 2.0f); }
    float HandleX() const { return handleX; }
    float HandleY() const { return handleY; }

private:
    friend class Graphics;
    Image(std::vector<Pixmap> frames, int flags);

    // Where a picture's pixels come from, to read them again.
    struct Source {
        std::string path;
        bool strip = false;
        int cellW = 0, cellH = 0, first = 0, count = 0;
    };
    static bool Read(const Source& source, std::vector<Pixmap>& frames, std::string& error);
    // How many frames the source cuts from its sheet; false with error when they do not fit.
    static bool CountFrames(const Source& source, const Pixmap& sheet, int& count,
                            std::string& error);

    struct Textures;
    mutable std::vector<Pixmap> frames;
    std::unique_ptr<Source> source;  // null for made pictures
    mutable bool unreadable = false;
    int frameW = 0, frameH = 0, frameCount = 0;
    int flags = 0;
    float handleX = 0;
    float handleY = 0;
    std::unique_ptr<Textures> textures;
    // Never given to another image, so a frame can tell whether it draws the same pictures.
    uint64_t serial = 0;
};

}  // namespace platform
