// Only regular files of a sane size are read; anything else is refused by name, without hanging.

#include "engine/platform/DataFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "TempDir.h"
#include "engine/platform/DataError.h"
#include "engine/platform/RegularFile.h"

namespace engine {
namespace {

// Returns the message of the DataError that ReadDataFile throws, after checking that the error
// carries the full path. If the file is read after all, the test is marked failed and the empty
// text returned matches none of the expected messages.
std::string Refusal(const std::filesystem::path& file) {
    try {
        ReadDataFile(file);
    } catch (const DataError& error) {
        EXPECT_EQ(error.File(), file.string());
        return error.Message();
    }
    ADD_FAILURE() << file << " was read";
    return "";
}

TEST(DataFileTest, ReadsARegularFileWhole) {
    test::TempDir dir;
    // The explicit length 3 keeps the NUL byte, which would otherwise end the literal after "a".
    const std::string text = std::string("a\0b", 3) + std::string(200000, 'x');
    std::ofstream(dir.Path() / "table.csv", std::ios::binary) << text;
    EXPECT_EQ(ReadDataFile(dir.Path() / "table.csv"), text);
    std::filesystem::create_symlink(dir.Path() / "table.csv", dir.Path() / "link.csv");
    EXPECT_EQ(ReadDataFile(dir.Path() / "link.csv"), text);
}

TEST(DataFileTest, RefusesWhatIsNotARegularFileOfASaneSize) {
    test::TempDir dir;
    const auto& d = dir.Path();
    // Each link points at the other, so following either one never reaches a file.
    std::filesystem::create_symlink(d / "loop_b", d / "loop_a");
    std::filesystem::create_symlink(d / "loop_a", d / "loop_b");
    ASSERT_EQ(mkfifo((d / "fifo").c_str(), 0600), 0); // opening it would wait for a writer for ever
    std::filesystem::create_directory(d / "folder.json");
    // The comma expression first creates an empty file, then passes its path on; growing it by one
    // byte past the cap gives the smallest size refused.
    std::filesystem::resize_file((std::ofstream(d / "huge.json"), d / "huge.json"), RegularFile::kMaxBytes + 1);

    EXPECT_EQ(Refusal(d / "missing.json"), "cannot open the file");
    EXPECT_NE(Refusal(d / "loop_a").find("cannot be examined"), std::string::npos);
    EXPECT_EQ(Refusal(d / "fifo"), "not a regular file");
    EXPECT_EQ(Refusal("/dev/zero"), "not a regular file");
    EXPECT_EQ(Refusal(d / "folder.json"), "not a regular file");
    EXPECT_NE(Refusal(d / "huge.json").find("too big"), std::string::npos);
}

} // namespace
} // namespace engine
