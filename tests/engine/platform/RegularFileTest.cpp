// The game's own files: only regular files are opened, anything else under their names is refused by
// name at once (a FIFO would otherwise wait for its other end for ever), and a replace is all or nothing.

#include "engine/platform/RegularFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "TempDir.h"
#include "engine/platform/DataError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs `use`, which has to throw a DataError about `file`, and returns its message. Only the front
// of the error's file text is compared, so more may follow the path. If nothing is thrown, the
// failure is recorded and the empty result fails the caller's search for a reason as well.
std::string Refusal(const fs::path& file, const std::function<void()>& use) {
    try {
        use();
    } catch (const DataError& error) {
        EXPECT_EQ(error.File().substr(0, file.string().size()), file.string());
        return error.Message();
    }
    ADD_FAILURE() << file << " was used";
    return "";
}

TEST(RegularFileTest, ReadsReplacesAndAppendsRegularFiles) {
    test::TempDir dir;
    const fs::path file = dir.Path() / "notifications.json";
    EXPECT_EQ(RegularFile::Read(file), std::nullopt) << "a missing file is no fault";
    RegularFile::Replace(file, "one");
    RegularFile::Replace(file, "two");
    EXPECT_EQ(RegularFile::Read(file), "two");
    // The temporary file must not remain once a replace has succeeded.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));

    const fs::path log = dir.Path() / "analytics.jsonl";
    RegularFile::Append(log, "a\n");
    // The length of 4 carries the zero byte along. Append adds no separator, so the file ends up
    // with 2 + 4 = 6 bytes.
    RegularFile::Append(log, std::string("b\0c\n", 4));
    EXPECT_EQ(RegularFile::Read(log), std::string("a\nb\0c\n", 6));
}

TEST(RegularFileTest, RefusesWhatIsNoRegularFileWithoutWaiting) {
    test::TempDir dir;
    const auto& d = dir.Path();
    ASSERT_EQ(mkfifo((d / "fifo").c_str(), 0600), 0);
    fs::create_directory(d / "folder");
    // The two links point at each other, so the path never resolves and even asking for its type
    // fails. That gives "cannot be examined", while a FIFO or folder is examined and then refused.
    fs::create_symlink(d / "loop_b", d / "loop_a");
    fs::create_symlink(d / "loop_a", d / "loop_b");
    struct Case {
        fs::path file;
        const char* refusal;
    };
    for (const Case& c : {Case{d / "fifo", "not a regular file"}, Case{d / "folder", "not a regular file"},
                          Case{"/dev/null", "not a regular file"}, Case{d / "loop_a", "cannot be examined"},
                          Case{d / "loop_a" / "below", "cannot be examined"}}) {
        SCOPED_TRACE(c.file);
        // Reading, appending and replacing must refuse for the same reason, which WhyRefused
        // returns as text without throwing.
        EXPECT_NE(Refusal(c.file, [&] { RegularFile::Read(c.file); }).find(c.refusal), std::string::npos);
        EXPECT_NE(Refusal(c.file, [&] { RegularFile::Append(c.file, "x"); }).find(c.refusal), std::string::npos);
        EXPECT_NE(Refusal(c.file, [&] { RegularFile::Replace(c.file, "x"); }).find(c.refusal), std::string::npos);
        EXPECT_NE(RegularFile::WhyRefused(c.file).find(c.refusal), std::string::npos);
    }
    EXPECT_TRUE(fs::is_fifo(d / "fifo")) << "left as it was";

    // The temporary file of a replace is one of ours too.
    const fs::path file = d / "notifications.json";
    RegularFile::Replace(file, "kept");
    // Blocks only the temporary name while the target stays a regular file. The refusal must name
    // the temporary file and come before the target is touched, so "kept" can still be read.
    ASSERT_EQ(mkfifo((d / "notifications.json.tmp").c_str(), 0600), 0);
    EXPECT_EQ(Refusal(d / "notifications.json.tmp", [&] { RegularFile::Replace(file, "new"); }), "not a regular file");
    EXPECT_EQ(RegularFile::Read(file), "kept");
}

} // namespace
} // namespace engine
