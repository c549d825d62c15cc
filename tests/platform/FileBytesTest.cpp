/*
 * Tests ReadFileBytes, which reads a whole file into a byte vector when its size is within a given
 * limit and reports failures in an error string, and SyncToDisk on a file, a folder and a missing
 * path. Test files are written into a TempDir.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/FileBytes.h"
#include "tests/TestSupport.h"

namespace {

using platform::ReadFileBytes;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(FileBytesTest, ReadsTheWholeFileUpToItsLimit) {
    TempDir dir;
    auto path = dir.Path() / "bytes.bin";
    // Built with an explicit length so the embedded NUL survives; together with the CR LF the text
    // is 6 bytes, exactly the limit, which is allowed.
    std::string text("a\0b\r\nc", 6);
    WriteFile(path, text);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ReadFileBytes(path.string(), bytes, 6, error)) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);

    // An empty file succeeds, and the vector left over from the previous read comes back empty.
    WriteFile(path, "");
    ASSERT_TRUE(ReadFileBytes(path.string(), bytes, 6, error)) << error;
    EXPECT_TRUE(bytes.empty());
}

TEST(FileBytesTest, AFileOverTheLimitIsRefusedBeforeItIsRead) {
    TempDir dir;
    auto path = dir.Path() / "huge.png";
    // A sparse file: its size is claimed, not written.
    { std::ofstream out(path, std::ios::binary); }
    // 3 << 30 is 3221225472, the size the error message must quote.
    std::filesystem::resize_file(path, std::uintmax_t{3} << 30);
    // Prefilled, so the test shows that a refused read empties the vector.
    std::vector<uint8_t> bytes{1, 2, 3};
    std::string error;
    EXPECT_FALSE(ReadFileBytes(path.string(), bytes, 1024, error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("3221225472 bytes"), std::string::npos) << error;
    EXPECT_NE(error.find("1024"), std::string::npos) << error;
}

TEST(FileBytesTest, AMissingFileOrAFolderIsAnError) {
    TempDir dir;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(ReadFileBytes((dir.Path() / "absent.wav").string(), bytes, 1024, error));
    // A missing file gives this exact message, while a folder only needs some error.
    EXPECT_EQ(error, "cannot be opened");
    error.clear();
    EXPECT_FALSE(ReadFileBytes(dir.Path().string(), bytes, 1024, error));
    EXPECT_FALSE(error.empty());
}

TEST(FileBytesTest, SyncingAFileOrAFolderSucceedsAndAMissingOneFails) {
    TempDir dir;
    WriteFile(dir.Path() / "saved.dat", "kept");
    EXPECT_TRUE(platform::SyncToDisk((dir.Path() / "saved.dat").string()));
    // Syncing a folder succeeds just as syncing a file does.
    EXPECT_TRUE(platform::SyncToDisk(dir.Path().string()));
    EXPECT_FALSE(platform::SyncToDisk((dir.Path() / "absent.dat").string()));
}

}  // namespace
