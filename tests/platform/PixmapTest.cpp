/*
 * Checks Pixmap's file handling and cropping: PNG round trips at several compression levels, JPEG
 * decoding, refusal of broken or oversized files with the path in the error, and clipping of crop
 * rectangles. Test files go into a TempDir. They are written by Pixmap::SavePng, by WriteJpeg
 * calling libjpeg directly, or as raw bytes altered in place, so the loader sees exactly the
 * damage each case chooses. Pattern makes neighbouring pixels differ, so a shifted or swapped
 * pixel shows up in the comparisons.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/Pixmap.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <zlib.h>

#include "tests/TestSupport.h"

namespace {

using platform::Pixmap;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// A picture where every pixel differs from its neighbours in every channel, alpha included.
Pixmap Pattern(int w, int h) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.At(x, y);
            // The channels use different multipliers so they vary independently: at (1, 0) the
            // pixel is R 37, G 5, B 17 and A 255 - 13 = 242, and the modulo keeps alpha within
            // 0..255.
            px[0] = static_cast<uint8_t>(x * 37 + y * 11);
            px[1] = static_cast<uint8_t>(x * 5 + y * 71);
            px[2] = static_cast<uint8_t>(x * y * 3 + 17);
            px[3] = static_cast<uint8_t>(255 - (x * 13 + y * 29) % 256);
        }
    }
    return p;
}

// A baseline JPEG of solid colour (or, noisy, a checkerboard that leaves most of the file to
// the scan data), written with libjpeg itself.
void WriteJpeg(const std::string& path, int w, int h, uint8_t r, uint8_t g, uint8_t b,
               bool noisy = false) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // info.err is set before jpeg_create_compress, as libjpeg requires.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    FILE* file = std::fopen(path.c_str(), "wb");
    // ASSERT is allowed here because the function returns void; a failed open returns early.
    ASSERT_NE(file, nullptr);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults must come after in_color_space is set, because it bases its choices on it;
    // forcing baseline keeps quantisation values within baseline limits.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < w; ++x) {
            // Noisy rows use half colour wherever x and the row number differ in parity: on row 0,
            // x 1 is dark and x 2 is not, giving a checkerboard.
            const bool dark = noisy && ((x ^ static_cast<int>(info.next_scanline)) & 1);
            row[x * 3] = dark ? r / 2 : r;
            row[x * 3 + 1] = dark ? g / 2 : g;
            row[x * 3 + 2] = dark ? b / 2 : b;
        }
        JSAMPROW rows[1] = {row.data()};
        // Rows go one at a time; jpeg_write_scanlines advances next_scanline, which ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

TEST(PixmapTest, PngRoundTripKeepsEveryPixelAtEveryCompression) {
    TempDir dir;
    const Pixmap original = Pattern(23, 17);
    struct Case {
        int compression;
        bool rgbOnly;
    };
    // Levels 0, 6 and 9 with alpha, and 0 and 9 as RGB only; each must load back with identical
    // colour.
    for (Case c : {Case{0, false}, Case{6, false}, Case{9, false}, Case{0, true}, Case{9, true}}) {
        SCOPED_TRACE("compression " + std::to_string(c.compression) +
                     (c.rgbOnly ? " rgb" : " rgba"));
        const std::string path = dir.File("shot.png");
        std::string error;
        ASSERT_TRUE(original.SavePng(path, c.compression, c.rgbOnly, error)) << error;
        // Colour type byte of the IHDR chunk: 6 = RGBA, 2 = RGB.
        EXPECT_EQ(ReadFile(path).at(25), c.rgbOnly ? 2 : 6);
        Pixmap loaded;
        ASSERT_TRUE(Pixmap::Load(path, loaded, error)) << error;
        ASSERT_EQ(loaded.Width(), 23);
        ASSERT_EQ(loaded.Height(), 17);
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 23; ++x) {
                const uint8_t* a = original.At(x, y);
                const uint8_t* b = loaded.At(x, y);
                ASSERT_EQ(a[0], b[0]) << x << "," << y;
                ASSERT_EQ(a[1], b[1]) << x << "," << y;
                ASSERT_EQ(a[2], b[2]) << x << "," << y;
                // An RGB-only file has no alpha, so every loaded pixel must read fully opaque.
                ASSERT_EQ(c.rgbOnly ? 255 : a[3], b[3]) << x << "," << y;
            }
        }
    }
}

TEST(PixmapTest, HigherCompressionWritesASmallerFile) {
    TempDir dir;
    Pixmap flat(200, 200);  // all zero: compresses extremely well
    std::string error;
    ASSERT_TRUE(flat.SavePng(dir.File("0.png"), 0, false, error)) << error;
    ASSERT_TRUE(flat.SavePng(dir.File("9.png"), 9, false, error)) << error;
    // 200 x 200 RGBA is 160000 bytes of zero pixels, and the check asks for more than a tenfold
    // gap between the two levels, not just any difference.
    EXPECT_LT(ReadFile(dir.File("9.png")).size() * 10, ReadFile(dir.File("0.png")).size());
}

TEST(PixmapTest, BrokenFilesFailWithTheirPathNamed) {
    TempDir dir;
    const std::string png = dir.File("good.png");
    const std::string jpeg = dir.File("good.jpg");
    std::string error;
    ASSERT_TRUE(Pattern(40, 40).SavePng(png, 6, false, error)) << error;
    // Noisy, so that the scan data makes up most of the JPEG and the three-quarter cut below lands
    // inside it rather than in the headers.
    WriteJpeg(jpeg, 64, 64, 10, 200, 30, true);
    const std::string pngBytes = ReadFile(png);
    const std::string jpegBytes = ReadFile(jpeg);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Each damaged copy is written under its own name, so the error must name that exact file.
    const Case cases[] = {
        {"empty.png", ""},
        {"garbage.png", "this is not a picture at all"},
        {"truncated.png", pngBytes.substr(0, pngBytes.size() / 2)},
        {"header-only.png", pngBytes.substr(0, 8)},
        {"truncated.jpg", jpegBytes.substr(0, 200)},
        {"cut-in-scan.jpg", jpegBytes.substr(0, jpegBytes.size() * 3 / 4)},
        {"magic-only.jpg", jpegBytes.substr(0, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File(c.name);
        WriteFile(path, c.bytes);
        Pixmap out;
        // Cleared so that a path left in the error by an earlier case cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(Pixmap::Load(path, out, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    Pixmap out;
    // A file that was never written must fail the same way.
    const std::string missing = dir.File("missing.png");
    EXPECT_FALSE(Pixmap::Load(missing, out, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
}

// A header claiming 40000x40000 is refused before 6 GB of pixels are asked for.
TEST(PixmapTest, AnAbsurdSizeInTheHeaderIsRefusedNamingTheFile) {
    TempDir dir;
    const std::string png = dir.File("small.png");
    const std::string jpeg = dir.File("small.jpg");
    std::string error;
    ASSERT_TRUE(Pattern(16, 16).SavePng(png, 6, false, error)) << error;
    WriteJpeg(jpeg, 16, 16, 10, 200, 30);
    // Writes a value as two big-endian bytes, the order both formats use for these sizes: 40000
    // becomes 0x9C then 0x40.
    auto put16 = [](std::string& b, size_t at, unsigned v) {
        b[at] = static_cast<char>(v >> 8);
        b[at + 1] = static_cast<char>(v & 0xff);
    };
    // PNG: IHDR's width and height follow the signature, length and type; its CRC is redone.
    std::string pngBytes = ReadFile(png);
    ASSERT_EQ(pngBytes.substr(12, 4), "IHDR");
    // Width sits at bytes 16..19 and height at 20..23; a 16 x 16 picture has zero in the two high
    // bytes, so writing the low two at 18 and 22 makes each dimension 40000.
    put16(pngBytes, 18, 40000);
    put16(pngBytes, 22, 40000);
    // The CRC covers the type and the 13 data bytes, 17 bytes from offset 12, and is stored
    // big-endian right after them at 29.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(pngBytes.data() + 12), 17);
    for (int i = 0; i < 4; ++i) pngBytes[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    // JPEG: the frame header's height and width.
    std::string jpegBytes = ReadFile(jpeg);
    // After the frame marker come a 2-byte length and a 1-byte precision, so the height is at sof
    // + 5 and the width at sof + 7.
    size_t sof = jpegBytes.find("\xff\xc0");
    ASSERT_NE(sof, std::string::npos);
    put16(jpegBytes, sof + 5, 40000);
    put16(jpegBytes, sof + 7, 40000);
    for (const auto& [name, bytes] : {std::pair{"huge.png", pngBytes}, {"huge.jpg", jpegBytes}}) {
        SCOPED_TRACE(name);
        const std::string path = dir.File(name);
        WriteFile(path, bytes);
        Pixmap out;
        error.clear();
        EXPECT_FALSE(Pixmap::Load(path, out, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        // The error must give the size read from the header, and out must be left empty.
        EXPECT_NE(error.find("40000x40000"), std::string::npos) << error;
        EXPECT_TRUE(out.Empty());
    }
}

TEST(PixmapTest, JpegDecodesToOpaqueRgba) {
    TempDir dir;
    // Named .png on purpose: the content decides the decoder, not the name.
    const std::string path = dir.File("photo.png");
    // Solid colour keeps JPEG's loss small, so each channel is allowed within 4 of the value
    // written.
    WriteJpeg(path, 33, 21, 200, 60, 20);
    Pixmap out;
    std::string error;
    ASSERT_TRUE(Pixmap::Load(path, out, error)) << error;
    ASSERT_EQ(out.Width(), 33);
    ASSERT_EQ(out.Height(), 21);
    // Two opposite corners and the centre are checked; JPEG has no alpha, so alpha must be 255.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{32, 20}, std::pair{16, 10}}) {
        const uint8_t* p = out.At(x, y);
        EXPECT_NEAR(p[0], 200, 4);
        EXPECT_NEAR(p[1], 60, 4);
        EXPECT_NEAR(p[2], 20, 4);
        EXPECT_EQ(p[3], 255);
    }
}

TEST(PixmapTest, CropIsClippedToThePicture) {
    const Pixmap p = Pattern(10, 8);
    struct Case {
        int x, y, w, h;
        int wantX, wantY, wantW, wantH;
    };
    // Rectangles are clipped to the 10 x 8 picture. x from -3 to 3 becomes 0 to 3 (width 3), and y
    // from -2 to 3 becomes 0 to 3 (height 3). From (7, 6), only 10 - 7 = 3 by 8 - 6 = 2 remains. x
    // 10 starts at the right edge and gives an empty crop.
    const Case cases[] = {
        {2, 3, 4, 2, 2, 3, 4, 2},    // inside
        {-3, -2, 6, 5, 0, 0, 3, 3},  // over the top-left corner
        {7, 6, 10, 10, 7, 6, 3, 2},  // over the bottom-right corner
        {10, 0, 4, 4, 0, 0, 0, 0},   // wholly outside
        {0, 0, 0, 5, 0, 0, 0, 0},    // no width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Pixmap crop = p.Crop(c.x, c.y, c.w, c.h);
        ASSERT_EQ(crop.Width(), c.wantW);
        ASSERT_EQ(crop.Height(), c.wantH);
        // Empty crops are checked only for size, so their wanted origin is not used.
        if (crop.Empty()) continue;
        // Comparing 4 bytes checks the whole RGBA pixel at the crop's first and last corners
        // against the source, offset by the clipped origin.
        EXPECT_EQ(std::memcmp(crop.At(0, 0), p.At(c.wantX, c.wantY), 4), 0);
        EXPECT_EQ(std::memcmp(crop.At(c.wantW - 1, c.wantH - 1),
                              p.At(c.wantX + c.wantW - 1, c.wantY + c.wantH - 1), 4),
                  0);
    }
}

TEST(PixmapTest, SavingFailsWithAnErrorInsteadOfEnding) {
    std::string error;
    // A folder that does not exist makes the write fail, and the error must name the path.
    EXPECT_FALSE(Pattern(4, 4).SavePng("/nonexistent-folder/x.png", 6, false, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
    // A default Pixmap holds no pixels and must refuse to save; only the return value is checked
    // here.
    EXPECT_FALSE(Pixmap().SavePng("/tmp/empty.png", 6, false, error));
}

}  // namespace
