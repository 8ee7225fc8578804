/*
 * Checks that a preference store backed by an SQLite file keeps what it reports as written: across
 * reopening, through checkpoints of its write-ahead log, and after its process is killed. It also
 * checks what happens when the file is damaged or cannot be used. Helpers write raw bytes or SQL
 * behind the store's back to prepare such files. Where persistence matters, a test ends the scope
 * of one store and opens another on the same path, so the values come from the file. LogCapture
 * counts the warnings, since falling back to defaults must be reported exactly once.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/platform/Random.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ostringstream bytes;
    // A missing or empty file gives an empty string, as nothing is inserted and the stream states
    // are not checked.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the present contents, so bytes outside the
    // written range survive. That mode fails when the file does not exist; the second open, for
    // writing alone, then creates it.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out << bytes;
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> AsideFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // A log or index file may be kept beside a damaged store. Skipping both suffixes makes the
        // result one entry per damaged store.
        if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return m_Dir.Path() / "prefs.sqlite"; }
    std::vector<fs::path> AsideFiles() const { return AsideFilesIn(m_Dir.Path()); }

    test::TempDir m_Dir;
};

TEST_F(PreferenceStoreTest, ValuesRoundTripAndSurviveReopening) {
    const std::vector<int> ints = {0, 1, -1, 2500, INT_MIN, INT_MAX};
    // The text with a NUL needs its explicit length of 10 (3 + 1 + 6), because a plain literal
    // would end at "nul"; it returns whole only if lengths are stored rather than found by a
    // terminator. The one with a quote would break SQL assembled from pasted text, and 100000
    // bytes do not fit in one database page.
    const std::vector<std::string> strings = {"",
                                              "Player",
                                              "C\xc3\xa1 \xf0\x9f\x90\x9f",
                                              R"({"id":1,"lv":3,"st":1}|{"id":4,"lv":1,"st":1})",
                                              std::string("nul\0inside", 10),
                                              "'); DROP TABLE prefs; --",
                                              std::string(100000, 'x')};
    {
        PreferenceStore store(File());
        for (std::size_t i = 0; i < ints.size(); ++i) {
            ASSERT_TRUE(store.SetInt("int_" + std::to_string(i), ints[i]));
            // The default 7 is not among the values, so a failed lookup cannot pass for a hit.
            // "default" plays the same part for the strings.
            EXPECT_EQ(store.GetInt("int_" + std::to_string(i), 7), ints[i]);
        }
        for (std::size_t i = 0; i < strings.size(); ++i) {
            ASSERT_TRUE(store.SetString("text_" + std::to_string(i), strings[i]));
            EXPECT_EQ(store.GetString("text_" + std::to_string(i), "default"), strings[i]);
        }
        ASSERT_TRUE(store.SetInt("", 5)); // even the empty key is a key
        ASSERT_TRUE(store.SetInt("r_gld", 1));
        ASSERT_TRUE(store.SetInt("r_gld", 2));
    }
    PreferenceStore store(File());
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("int_" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store.GetString("text_" + std::to_string(i), "default"), strings[i]);
    }
    EXPECT_EQ(store.GetInt("", 0), 5);
    // Two writes to one key leave a single value, the later one, and that is what the file must
    // hold too.
    EXPECT_EQ(store.GetInt("r_gld", 0), 2);
}

TEST_F(PreferenceStoreTest, AbsentKeyOrOtherKindReadsAsTheCallersDefault) {
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("key_current_level", 1), 1);
    EXPECT_EQ(store.GetString("key_language", "NONE"), "NONE");
    EXPECT_FALSE(store.HasKey("key_language"));

    store.SetString("text", "5");
    store.SetInt("number", 5);
    EXPECT_TRUE(store.HasKey("text"));
    // The text "5" looks like a number, but the getters do not convert between kinds.
    EXPECT_EQ(store.GetInt("text", 9), 9);
    EXPECT_EQ(store.GetString("number", "none"), "none");

    store.SetInt("text", 3); // a key holds the kind written last
    EXPECT_EQ(store.GetInt("text", 9), 3);
    EXPECT_EQ(store.GetString("text", "none"), "none");
}

TEST_F(PreferenceStoreTest, FindTellsAbsentAndOtherKindsApartAndAnyValueReadsAsText) {
    {
        PreferenceStore store(File());
        store.SetInt("int", -4);
        store.SetString("text", "abc");
    }
    // Adds kinds the tests do not write through the setters: a real, an integer beyond the range
    // of int, and a blob whose bytes 0x68 0x69 spell "hi". The first store is closed by its scope
    // before this second connection writes.
    RunSql(File(), "INSERT INTO prefs VALUES('real', 2.5), ('wide', 99999999999), ('blob', x'6869')");
    PreferenceStore store(File());
    EXPECT_EQ(store.FindInt("int"), -4);
    EXPECT_EQ(store.FindString("text"), "abc");
    // "wide" is an integer in the file, but 99999999999 exceeds INT_MAX (2147483647), so it must
    // count as not found instead of being cut down to 32 bits.
    for (const char* key : {"absent", "text", "real", "wide", "blob"}) EXPECT_FALSE(store.FindInt(key)) << key;
    for (const char* key : {"absent", "int", "real", "blob"}) EXPECT_FALSE(store.FindString(key)) << key;
    EXPECT_EQ(store.GetAsText("int"), "-4");
    EXPECT_EQ(store.GetAsText("real"), "2.5");
    EXPECT_EQ(store.GetAsText("wide"), "99999999999");
    EXPECT_EQ(store.GetAsText("blob"), "hi");
    EXPECT_EQ(store.GetAsText("absent"), "");
}

TEST_F(PreferenceStoreTest, DeletesLastAcrossReopening) {
    {
        PreferenceStore store(File());
        store.SetInt("a", 1);
        store.SetString("b", "2");
        store.SetInt("c", 3);
        ASSERT_TRUE(store.DeleteKey("a"));
        // Deleting a key that does not exist counts as success: the result tells whether the key
        // is gone, not whether it was there.
        ASSERT_TRUE(store.DeleteKey("never-there"));
        EXPECT_FALSE(store.HasKey("a"));
    }
    {
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetString("b"), "2");
        ASSERT_TRUE(store.DeleteAll());
    }
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    // Emptying the store must leave it writable, even for a key that was just deleted.
    EXPECT_TRUE(store.SetInt("c", 4));
}

TEST_F(PreferenceStoreTest, CreatesItsFolder) {
    const fs::path file = m_Dir.Path() / "profile" / "nested" / "prefs.sqlite";
    {
        PreferenceStore store(file);
        ASSERT_TRUE(store.SetInt("key_start_fish", 3));
    }
    // The store is a temporary that closes at the end of the statement. Its default of 1 differs
    // from the stored 3, so a lost write would show.
    EXPECT_EQ(PreferenceStore(file).GetInt("key_start_fish", 1), 3);
}

TEST_F(PreferenceStoreTest, CheckpointPutsEverythingInTheStoreFileItself) {
    PreferenceStore store(File());
    for (int i = 0; i < 200; ++i) store.SetInt("key_" + std::to_string(i), i);
    ASSERT_TRUE(store.Checkpoint());
    // `+=` on a path extends the file name to "prefs.sqlite-wal", where `/=` would add a folder
    // level. A size of zero means that the log was truncated and not merely copied.
    EXPECT_EQ(fs::file_size(fs::path(File()) += "-wal"), 0u);

    // The file alone, without its log, must hold every value.
    const fs::path copy = m_Dir.Path() / "copy.sqlite";
    // Copying the main file of an open store is sound here only because the log has just been
    // emptied and nothing writes in between. Values still in the log would be absent from the
    // copy.
    fs::copy_file(File(), copy);
    PreferenceStore copied(copy);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(copied.GetInt("key_" + std::to_string(i), -1), i);
}

TEST_F(PreferenceStoreTest, BackgroundCheckpointLetsTheLogStartOver) {
    PreferenceStore store(File());
    const fs::path log = fs::path(File()) += "-wal";
    // A burst of writes (a 4 KiB page each, 20 MiB in all) grows the log past its limit of 8 MiB,
    // and only a background checkpoint can bring it back: the writer copies nothing itself this soon.
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(store.SetInt("key_skull_count", i));
    // Once the checkpoint asked for has caught up, the next write starts the log over. (It must change the
    // value: SQLite writes nothing for a value it already holds.)
    store.WaitForBackgroundCheckpoints();
    ASSERT_TRUE(store.SetInt("key_skull_count", 5000));
    // 8u << 20 is 8,388,608 bytes, against 20,480,000 for 5000 pages of 4096. SQLite by default
    // reuses a log from its start without shrinking the file, so this also requires that the file
    // is cut back.
    EXPECT_LE(fs::file_size(log), 8u << 20);
    EXPECT_EQ(store.GetInt("key_skull_count"), 5000);
}

TEST_F(PreferenceStoreTest, WritesThatNeverPauseStillKeepTheLogBounded) {
    PreferenceStore store(File());
    // 15000 writes in a row would leave a log of some 60 MiB; it must start over near 40 MiB.
    for (int i = 0; i < 15000; ++i) ASSERT_TRUE(store.SetInt("key_skull_count", i));
    // The bound is 46,137,344 bytes, 4 MiB of slack above the expected restart. 15000 pages of
    // 4096 bytes would come to 61,440,000, so a log that never restarts fails clearly.
    EXPECT_LT(fs::file_size(fs::path(File()) += "-wal"), 44u << 20);
}

/// Ways a store file turns out not to be a usable store.
struct DamageCase {
    const char* name;
    // Puts the unusable file in place. It is called before the test opens its store on that path.
    void (*damage)(const fs::path& file);
};

void GarbageText(const fs::path& file) { WriteBytes(file, "this is not a database, just some text\n"); }

void GarbageAfterHeader(const fs::path& file) {
    // An SQLite file begins with these 15 characters and a zero byte. The zero is pushed
    // separately because building a string from a literal stops at its terminator. The start then
    // looks genuine while the remaining 8000 bytes do not, so checking the first 16 bytes is not
    // enough to accept a file.
    std::string bytes = "SQLite format 3";
    bytes.push_back('\0');
    bytes += std::string(8000, '\x5a');
    WriteBytes(file, bytes);
}

void OverwrittenPage(const fs::path& file) {
    {
        PreferenceStore store(file);
        // 300 values of 500 bytes take up about 150,000 bytes, so there are many pages beyond the
        // one damaged below. The scope closes the store first, so the overwrite hits a file that
        // nobody has open.
        for (int i = 0; i < 300; ++i) store.SetString("key_" + std::to_string(i), std::string(500, 'v'));
    }
    // Starts at offset 4096 and leaves the first 4096 bytes, with the file header, intact. The
    // file still looks like a database from its start, and the damage shows only further in.
    WriteBytes(file, std::string(4096, '\xab'), 4096);
}

void SomeOtherProgramsDatabase(const fs::path& file) {
    // The table has the store's own table name but other columns, so finding `prefs` by name does
    // not prove that the file is a preference store.
    RunSql(file, "CREATE TABLE prefs(id INTEGER PRIMARY KEY, note TEXT); INSERT INTO prefs(note) VALUES('mine');");
}

void SomeOtherProgramsValidDatabase(const fs::path& file) {
    // Here the database is sound and simply has no `prefs` table. It must not be adopted by adding
    // one, since the file belongs to something else.
    RunSql(file, "CREATE TABLE notes(id INTEGER PRIMARY KEY, note TEXT); INSERT INTO notes(note) VALUES('mine');");
}

// The plain fixture derives from Test and not from TestWithParam, so the parameter interface is
// mixed in here.
class PreferenceStoreDamage : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PreferenceStoreDamage, KeepsTheFileAsideLogsOnceAndStartsFromDefaults) {
    GetParam().damage(File());
    // Read before a store opens the file, so it records the bytes that the kept copy must match.
    const std::string original = ReadBytes(File());
    {
        test::LogCapture log;
        PreferenceStore store(File());
        // In the overwritten-page case `key_0` had been written, so getting the default shows that
        // the new store starts empty and salvages nothing.
        EXPECT_EQ(store.GetInt("key_0", -1), -1);
        EXPECT_EQ(store.GetString("key_0", "default"), "default");
        ASSERT_TRUE(store.SetInt("key_current_level", 4));

        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch prints the short message instead of
        // kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the kept file differs from the damaged one";
        const auto problems = log.Messages(spdlog::level::warn);
        ASSERT_EQ(problems.size(), 1u);
        // The warning has to name the path of the kept file; otherwise nobody reading the log
        // could find the old data.
        EXPECT_NE(problems[0].find(aside[0].string()), std::string::npos) << problems[0];
    }
    // The fresh store is a real file again, not a stand-in for this run only.
    test::LogCapture log;
    EXPECT_EQ(PreferenceStore(File()).GetInt("key_current_level", 1), 4);
    EXPECT_TRUE(log.Messages(spdlog::level::warn).empty());
    // Still one: the second opening found a good store and moved nothing aside.
    EXPECT_EQ(AsideFiles().size(), 1u);
}

// The lambda turns each case's name into part of the test name, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, PreferenceStoreDamage,
                         ::testing::Values(DamageCase{"GarbageText", GarbageText},
                                           DamageCase{"GarbageAfterHeader", GarbageAfterHeader},
                                           DamageCase{"OverwrittenPage", OverwrittenPage},
                                           DamageCase{"SomeOtherProgramsDatabase", SomeOtherProgramsDatabase},
                                           DamageCase{"SomeOtherProgramsValidDatabase",
                                                      SomeOtherProgramsValidDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    GarbageText(File());
    { PreferenceStore store(File()); }
    // A fresh store stands here by now. The text replaces just its first bytes, since WriteBytes
    // keeps the rest, but that is enough to ruin the header.
    GarbageText(File());
    { PreferenceStore store(File()); }
    // Both kept files must exist; a name built from the time alone could make the second replace
    // the first.
    EXPECT_EQ(AsideFiles().size(), 2u);
}

TEST_F(PreferenceStoreTest, NoUsablePlaceMeansDefaultsInMemoryForThisRun) {
    // A regular file takes the place of the parent folder, so neither the folder nor the store
    // file can be created.
    WriteBytes(m_Dir.Path() / "blocker", "a file where the folder should be");
    test::LogCapture log;
    PreferenceStore store(m_Dir.Path() / "blocker" / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("key_start_fish", 1), 1);
    // Reports success although nothing reaches a disk: callers work the same way with a store that
    // lives in memory.
    EXPECT_TRUE(store.SetInt("key_start_fish", 2));
    EXPECT_EQ(store.GetInt("key_start_fish", 1), 2);
    EXPECT_EQ(log.Messages(spdlog::level::warn).size(), 1u);
    EXPECT_EQ(ReadBytes(m_Dir.Path() / "blocker"), "a file where the folder should be");
}

TEST_F(PreferenceStoreTest, AFileThatIsNoRegularFileOrCannotBeReadIsLeftInPlace) {
    struct Case {
        const char* name;
        const char* suffix; // of the file made unusable
        bool fifo;          // a FIFO under the name, or a store without read permission
    };
    for (const Case c : {Case{"store FIFO", "", true}, Case{"log FIFO", "-wal", true}, Case{"index FIFO", "-shm", true},
                         Case{"unreadable store", "", false}}) {
        SCOPED_TRACE(c.name);
        if (!c.fifo && geteuid() == 0) continue; // permissions do not bind the superuser
        test::TempDir dir;
        const fs::path file = dir.Path() / "prefs.sqlite";
        { PreferenceStore(file).SetInt("r_gld", 700); }
        fs::path blocked = file;
        blocked += c.suffix;
        if (c.fifo) {
            // mkfifo fails if the name exists, so whatever is there goes first. SQLite usually
            // deletes the log and index when the last connection closes; remove then finds nothing
            // and reports no error.
            fs::remove(blocked);
            ASSERT_EQ(mkfifo(blocked.c_str(), 0600), 0);
        } else {
            fs::permissions(file, fs::perms::none);
        }
        test::LogCapture log;
        PreferenceStore store(file); // must not wait for a FIFO's other end
        // The file held 700, so -1 shows that the store did not read it and is working from
        // memory.
        EXPECT_EQ(store.GetInt("r_gld", -1), -1);
        EXPECT_TRUE(store.SetInt("r_gld", 5)) << "the run goes on in memory";
        const auto problems = log.Messages(spdlog::level::warn);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.fifo ? "not a regular file" : "cannot be read"), std::string::npos) << problems[0];
        // Asking for a file's type needs no read permission on the file itself, so this also works
        // for the unreadable store.
        EXPECT_TRUE(c.fifo ? fs::is_fifo(blocked) : fs::is_regular_file(blocked)) << "left in place";
        // Unlike a damaged file, one that cannot be opened may well hold good data, so it keeps
        // its name.
        EXPECT_TRUE(AsideFilesIn(dir.Path()).empty()) << "nothing moved aside";
        if (!c.fifo) {
            // Permissions come back first, as the store could not open the file otherwise. Reading
            // 700, not the 5 set in memory, shows that the fallback never wrote here.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(PreferenceStore(file).GetInt("r_gld", -1), 700) << "the good profile is still there";
        }
    }
}

TEST_F(PreferenceStoreTest, KeptInMemoryTheFileIsLeftAsItWas) {
    PreferenceStore store(File());
    ASSERT_TRUE(store.SetInt("key_schema_version", 2));
    ASSERT_TRUE(store.SetString("key_language", "vi"));
    // From here on new writes go to memory and hide the file's values, while untouched keys still
    // read as the file has them.
    store.KeepChangesInMemory();
    EXPECT_EQ(store.GetString("key_language"), "vi") << "what the file held is still read";
    ASSERT_TRUE(store.SetString("key_language", "en"));
    ASSERT_TRUE(store.SetInt("r_gld", 9));
    EXPECT_EQ(store.GetString("key_language"), "en");
    const nlohmann::json onDisk = PreferenceStore::Dump(File());
    // Compares the whole contents, so both a changed "vi" and a leaked `r_gld` would fail.
    EXPECT_EQ(onDisk, nlohmann::json({{"key_schema_version", 2}, {"key_language", "vi"}}));
}

// A child process writes in a loop and reports each write once it has returned; it is killed at a
// random moment. Every reported write must be in the store when it is opened again.
std::string CrashKey(std::uint32_t i) { return "key_" + std::to_string(i); }

// Runs in the forked child and must never return into the test. It leaves through _exit, which
// skips destructors and exit handlers inherited from the parent. The codes 2 (store refused a
// write) and 3 (pipe failed) tell the causes apart in the parent's message.
[[noreturn]] void WriteUntilKilled(const fs::path& file, std::uint32_t first, int reportPipe) {
    PreferenceStore store(file);
    for (std::uint32_t i = first;; ++i) {
        if (!store.SetString(CrashKey(i), std::to_string(i)) || !store.SetInt("last", static_cast<int>(i))) _exit(2);
        // Sent after both writes have returned, so a report is a promise that both are stored.
        // Reporting earlier would make the parent demand writes that never finished.
        if (write(reportPipe, &i, sizeof i) != sizeof i) _exit(3);
    }
}

/// Reads reports until `deadline`, or until the writer has gone when there is none.
void ReadReports(int pipe, std::optional<std::chrono::steady_clock::time_point> deadline, std::string& bytes,
                 std::vector<std::uint32_t>& reports) {
    using namespace std::chrono;
    while (true) {
        // With -1 poll waits without limit. That suits the call made after the child is dead,
        // where the end of the pipe stops the loop.
        int timeout = -1;
        if (deadline) {
            const auto left = duration_cast<milliseconds>(*deadline - steady_clock::now()).count();
            // The cast drops fractions, so less than a millisecond left counts as none.
            if (left <= 0) break;
            timeout = static_cast<int>(left);
        }
        pollfd ready{pipe, POLLIN, 0};
        // After a timeout or an interrupted wait the loop goes back to the deadline check, which
        // decides whether to stop.
        if (poll(&ready, 1, timeout) <= 0) continue;
        char buffer[4096];
        const ssize_t got = read(pipe, buffer, sizeof buffer);
        // Zero means end of file, which comes only when every copy of the write end is closed.
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t used = 0;
    // Takes whole reports of four bytes and leaves a remainder in `bytes` for the next call: 10
    // bytes give two reports and keep 2. The caller must therefore pass the same string each time.
    for (; used + sizeof(std::uint32_t) <= bytes.size(); used += sizeof(std::uint32_t)) {
        std::uint32_t report = 0;
        // Copied because the string's data need not be aligned for a 32-bit read.
        std::memcpy(&report, bytes.data() + used, sizeof report);
        reports.push_back(report);
    }
    bytes.erase(0, used);
}

TEST_F(PreferenceStoreTest, KilledWriterLosesNoReportedWrite) {
    // A fixed seed repeats the same delays in each run, though the write that a kill interrupts
    // still varies.
    Random random(20261218);
    std::vector<std::uint32_t> everything;
    for (std::uint32_t round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(fds[0]);
            // Each round gets its own block of keys, round 3 starting at 3,000,000, so rounds do
            // not overwrite each other's evidence and "last" keeps rising. Numbers up to about
            // 20,000,000 fit in an int.
            WriteUntilKilled(File(), round * 1'000'000, fds[1]);
        }
        // The parent's copy of the write end must go, or the second ReadReports would never see
        // the end of the pipe and would hang.
        close(fds[1]);
        std::string bytes;
        std::vector<std::uint32_t> reports;
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(random.RangeInt(20, 150));
        ReadReports(fds[0], killAt, bytes, reports);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports can still be in the pipe after the kill, and they count as promises too.
        // Draining after waitpid is certain to end, because the child's write end is closed by
        // then.
        ReadReports(fds[0], std::nullopt, bytes, reports);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;

        test::LogCapture log;
        PreferenceStore store(File());
        // A warning would mean that the kill left a file the store could not use.
        EXPECT_TRUE(log.Messages(spdlog::level::warn).empty()) << "round " << round;
        for (const std::uint32_t i : reports) {
            ASSERT_EQ(store.GetString(CrashKey(i)), std::to_string(i)) << "round " << round;
        }
        if (!reports.empty()) {
            // Greater is allowed: the child may have stored a value and died before reporting it.
            EXPECT_GE(store.GetInt("last", -1), static_cast<int>(reports.back()));
        }
        everything.insert(everything.end(), reports.begin(), reports.end());
    }
    // Without a minimum, a child that wrote almost nothing would let the test pass while checking
    // nothing.
    EXPECT_GT(everything.size(), 1000u) << "too few writes to prove anything";
    // Opened once more to check that later rounds and their kills did not lose writes from earlier
    // ones.
    PreferenceStore store(File());
    for (const std::uint32_t i : everything) {
        ASSERT_EQ(store.GetString(CrashKey(i)), std::to_string(i));
    }
}

} // namespace
} // namespace engine
