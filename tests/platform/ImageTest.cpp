/*
 * Checks how Image builds pictures from PNG files and pixmaps: it cuts a sheet into equal frames,
 * refuses strips that do not fit, centres the handle, and drops pixels and reads them again while
 * the file is still there. WriteSheet stores each cell's index in the red channel, so any pixel
 * read back names the cell it came from. Tests that read from disk each use their own TempDir, and
 * the last test rewrites the same file name to change the sheet under a picture already loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "platform/Image.h"
#include "tests/TestSupport.h"

namespace {

using platform::Image;
using platform::Pixmap;
using testsupport::TempDir;

// A sheet of cols x rows cells of w x h, cell i filled with red = i * 10 + 1.
std::string WriteSheet(const TempDir& dir, int cols, int rows, int w, int h) {
    // Red is one byte, so cell values stay distinct only up to 26 cells (25 * 10 + 1 = 251), more
    // than any sheet here uses.
    Pixmap sheet(cols * w, rows * h);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            uint8_t* p = sheet.At(x, y);
            // The cell index is the cell row times cols plus the cell column: with cols 4, w 5 and
            // h 7, pixel (12, 9) lies in cell 1 * 4 + 2 = 6 and gets red 61.
            p[0] = static_cast<uint8_t>(((y / h) * cols + x / w) * 10 + 1);
            p[3] = 255;
        }
    }
    const std::string path = dir.File("sheet.png");
    std::string error;
    // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(sheet.SavePng(path, 1, false, error)) << error;
    return path;
}

TEST(ImageTest, StripsAreCutLeftToRightThenTopToBottom) {
    TempDir dir;
    const std::string path = WriteSheet(dir, 4, 3, 5, 7);
    struct Case {
        int first, count;
        int frames, firstCell;
    };
    // Each case is {first, count, expected frames, expected first cell} on a 4 x 3 sheet of 12
    // cells; a count of 0 takes every cell from first to the end, so {5, 0} yields 12 - 5 = 7
    // frames starting at cell 5.
    for (Case c : {Case{0, 12, 12, 0}, Case{3, 2, 2, 3}, Case{5, 0, 7, 5}, Case{11, 1, 1, 11}}) {
        SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.count));
        std::string error;
        auto image = Image::LoadStrip(path, 5, 7, c.first, c.count, 0, error);
        ASSERT_NE(image, nullptr) << error;
        ASSERT_EQ(image->Frames(), c.frames);
        EXPECT_EQ(image->Width(), 5);
        EXPECT_EQ(image->Height(), 7);
        for (int f = 0; f < c.frames; ++f) {
            const Pixmap& frame = image->FramePixels(f);
            // Checking both the top-left and bottom-right pixels of each 5 x 7 frame catches a cut
            // shifted by one pixel, which would put a neighbouring cell's colour in one corner.
            EXPECT_EQ(frame.At(0, 0)[0], (c.firstCell + f) * 10 + 1) << "frame " << f;
            EXPECT_EQ(frame.At(4, 6)[0], (c.firstCell + f) * 10 + 1) << "frame " << f;
        }
    }
}

TEST(ImageTest, AStripLongerThanTheSheetIsAnErrorNamingTheFile) {
    TempDir dir;
    const std::string path = WriteSheet(dir, 2, 2, 4, 4);
    // The sheet has 2 x 2 = 4 cells: {0, 5} and {3, 2} both reach past the last cell, first -1
    // lies before the sheet, and a cell width of 0 cuts nothing; each must give null with the path
    // in the error.
    for (auto [first, count, cellW] :
         {std::tuple{0, 5, 4}, std::tuple{3, 2, 4}, std::tuple{-1, 2, 4}, std::tuple{0, 1, 0}}) {
        std::string error;
        EXPECT_EQ(Image::LoadStrip(path, cellW, 4, first, count, 0, error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

TEST(ImageTest, MidHandleFlagCentresTheHandleOnLoad) {
    auto plain = Image::FromPixmap(Pixmap(10, 6), 0);
    EXPECT_EQ(plain->HandleX(), 0);
    EXPECT_EQ(plain->HandleY(), 0);
    // A 10 x 6 picture with MID_HANDLE gets its handle at half its size, (5, 3), and the other
    // flags passed with it are kept.
    auto centred = Image::FromPixmap(Pixmap(10, 6), Image::MID_HANDLE | Image::FILTERED);
    EXPECT_EQ(centred->HandleX(), 5);
    EXPECT_EQ(centred->HandleY(), 3);
    EXPECT_EQ(centred->Flags(), Image::MID_HANDLE | Image::FILTERED);
}

TEST(ImageTest, AMissingFileGivesNullAndAnError) {
    std::string error;
    EXPECT_EQ(Image::Load("/no/such/card.png", 0, error), nullptr);
    EXPECT_NE(error.find("/no/such/card.png"), std::string::npos);
}

TEST(ImageTest, APictureFromAFileHoldsItsPixelsOnlyWhileTheyAreWanted) {
    TempDir dir;
    const std::string path = WriteSheet(dir, 3, 1, 4, 4);
    std::string error;
    // Cells 1 and 2 of a three-cell sheet, so frame 1 is cell 2 with red 21 and frame 0 is cell 1
    // with red 11.
    auto strip = Image::LoadStrip(path, 4, 4, 1, 2, 0, error);
    ASSERT_NE(strip, nullptr) << error;
    // Checked whole on reading, then let go: the size is known without them.
    EXPECT_FALSE(strip->HoldsPixels());
    EXPECT_EQ(strip->Frames(), 2);
    EXPECT_EQ(strip->Width(), 4);
    EXPECT_EQ(strip->FramePixels(1).At(3, 3)[0], 21);
    EXPECT_TRUE(strip->HoldsPixels());
    strip->ReleasePixels();
    EXPECT_FALSE(strip->HoldsPixels());
    // After ReleasePixels, asking for a frame reads the file again, which is why frame 0 still
    // shows cell 1's colour.
    EXPECT_EQ(strip->FramePixels(0).At(0, 0)[0], 11);

    // A made picture has no file to read them from again.
    auto made = Image::FromPixmap(Pixmap(2, 2), 0);
    made->ReleasePixels();
    EXPECT_TRUE(made->HoldsPixels());
}

TEST(ImageTest, AFileGoneOrChangedBeforeThePictureIsDrawnGivesNoPixelsAndSaysSo) {
    TempDir dir;
    const std::string path = WriteSheet(dir, 2, 1, 4, 4);
    std::string error;
    // gone is a whole-file picture and changed is a two-frame strip of the same two-cell sheet;
    // the file is then removed and later rewritten as a single cell, while stderr is captured to
    // count the reports.
    auto gone = Image::Load(path, 0, error);
    auto changed = Image::LoadStrip(path, 4, 4, 0, 2, 0, error);
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(changed, nullptr);
    std::filesystem::remove(path);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(gone->FramePixels(0).Empty());
    EXPECT_TRUE(gone->FramePixels(0).Empty());  // said once
    WriteSheet(dir, 1, 1, 4, 4);                // now one frame only
    // Frame 1 no longer exists in the one-cell sheet, so the strip's second reading fails at the
    // cut rather than at opening the file.
    EXPECT_TRUE(changed->FramePixels(1).Empty());
    const std::string said = testing::internal::GetCapturedStderr();
    int told = 0;
    // Counts occurrences by searching again from one past each hit: two reports are expected, one
    // for gone despite its two requests and one for changed.
    for (size_t at = said.find("could not be read again"); at != std::string::npos;
         at = said.find("could not be read again", at + 1))
        told++;
    EXPECT_EQ(told, 2) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find("Cannot cut frames 0-1"), std::string::npos) << said;
}

}  // namespace
