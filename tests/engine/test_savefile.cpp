// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/savefile.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/save_builder.h"

namespace tv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Exercises SaveFile against a real file in a temporary folder made for the running test. A test
// seeds the file with put, opens it, then reads or writes through SaveFile. Results are checked
// against SaveFile's in-memory copy, its write log and the bytes onDisk reads back through a
// stream of its own. The put has to come before the open, because opening a missing file is an
// error. Some tests force failures with permissions, sparse files or the kernel's file-size limit.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test::makeTemporaryFolder("tv-savefile-");
        path_ = dir_ + "/game.sav";
    }
    void TearDown() override {
        std::error_code ignored;
        // A test may leave the file read-only, which can hinder deletion on some systems. The
        // error_code overload keeps a missing file from throwing here.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir_);
    }
    void put(const Bytes& bytes) const {
        // Truncating drops the old content, so a shorter put leaves no old tail behind. The stream
        // closes on return, which flushes the bytes before a SaveFile opens the path.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes onDisk() const {
        // Reads through a separate stream, so the result shows what reached the file and not what
        // SaveFile holds in memory. A file that cannot be opened gives an empty vector.
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::string dir_;
    std::string path_;
};

TEST_F(SaveFileTest, ReadsBytesWordsAndTextAtOneBasedPositions) {
    put({0x10, 0x00, 0x80, 0xFF, 0xFF, 'a', 'b', 0x00, 'c'});
    SaveFile file(path_);
    EXPECT_EQ(file.length(), 9);
    EXPECT_EQ(file.readByte(1), 0x10);
    EXPECT_EQ(file.currentPosition(), 2);
    // Low byte first, 00 80 is 0x8000, which is -32768 as a signed 16-bit value. The two bytes
    // move the position from 2 to 4.
    EXPECT_EQ(file.readWord(2), -32768);  // bytes 00 80
    EXPECT_EQ(file.currentPosition(), 4);
    EXPECT_EQ(file.readWord(4), -1);
    EXPECT_EQ(file.readWord(1), 0x0010);  // low byte first
    // The explicit length 4 keeps the zero byte inside the expected text. The read covers 6 to 9
    // and leaves the position at 10, one past the last byte.
    EXPECT_EQ(file.readText(6, 4), std::string_view("ab\0c", 4));
    EXPECT_EQ(file.currentPosition(), 10);
    EXPECT_EQ(file.readText(3, 0), "");
    EXPECT_EQ(file.currentPosition(), 3);
}

TEST_F(SaveFileTest, ReadPastTheEndThrowsEndOfFileWithAReadableDescription) {
    put({1, 2, 3});
    SaveFile file(path_);
    EXPECT_EQ(file.readByte(3), 3);
    EXPECT_THROW(file.readByte(4), EndOfFileError);
    // Position 3 exists, but a word there also needs byte 4 of a 3-byte file.
    EXPECT_THROW(file.readWord(3), EndOfFileError);
    try {
        file.readText(2, 5);
        FAIL() << "no exception";
    } catch (const EndOfFileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path_), std::string::npos) << what;
        EXPECT_NE(what.find("end of the save file"), std::string::npos) << what;
    }
    // Position 0 names no byte.
    EXPECT_THROW(file.readByte(0), EngineError);
}

TEST_F(SaveFileTest, WritesReachTheFileAndTheCopyAndAreLogged) {
    put({0xAA, 0xBB, 0xCC, 0xDD, 0xEE});
    {
        SaveFile file(path_);
        file.writeWord(2, -1);
        EXPECT_EQ(file.currentPosition(), 4);
        file.writeByte(5, 7);
        // Overlaps the first write: position 2 goes from FF to 00, so the word at 2 is now 00 FF,
        // or 0xFF00, which is -256.
        file.writeWord(1, 3);               // 03 00: the high byte is written too
        EXPECT_EQ(file.readWord(2), -256);  // 00 FF
        ASSERT_EQ(file.writeLog().size(), 3u);
        EXPECT_EQ(file.writeLog()[0].pos, 2);
        EXPECT_EQ(file.writeLog()[0].before, (Bytes{0xBB, 0xCC}));
        EXPECT_EQ(file.writeLog()[0].after, (Bytes{0xFF, 0xFF}));
        file.close();
    }
    // AA BB CC DD EE becomes AA FF FF DD EE, then ends in 07, then starts with 03 00.
    EXPECT_EQ(onDisk(), (Bytes{0x03, 0x00, 0xFF, 0xDD, 0x07}));
}

TEST_F(SaveFileTest, DryRunChangesOnlyTheCopy) {
    put({1, 2, 3});
    SaveFile file(path_);
    file.setDryRun(true);
    // A dry-run write is still logged and still visible to later reads; the file on disk keeps its
    // 2.
    file.writeByte(2, 9);
    EXPECT_EQ(file.readByte(2), 9);
    EXPECT_EQ(file.writeLog().size(), 1u);
    file.close();
    EXPECT_EQ(onDisk(), (Bytes{1, 2, 3}));
}

TEST_F(SaveFileTest, RefusesToWritePastTheEndAndLeavesTheFileAlone) {
    put({1, 2, 3});
    SaveFile file(path_);
    // The low byte would fit at position 3 but the high byte would not. The write is refused as a
    // whole, so byte 3 keeps its value and nothing is logged.
    EXPECT_THROW(file.writeWord(3, 5), EngineError);
    EXPECT_THROW(file.writeByte(4, 5), EngineError);
    EXPECT_THROW(file.writeByte(0, 5), EngineError);
    EXPECT_TRUE(file.writeLog().empty());
    file.close();
    EXPECT_EQ(onDisk(), (Bytes{1, 2, 3}));
}

TEST_F(SaveFileTest, OpenFailuresNameThePath) {
    put({1});
    const std::string missing = dir_ + "/missing.sav";
    struct Case {
        const char* label;
        std::string path;
        const char* says;
    };
    // The last path goes through a regular file as if it were a folder. Systems may report that
    // differently from a plain missing file, yet the message has to be the same.
    const Case cases[] = {
        {"empty", "", "No save file is chosen"},
        {"missing", missing, "does not exist"},
        {"directory", dir_, "folder"},
        {"below a file", path_ + "/x.sav", "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            SaveFile file(c.path);
            ADD_FAILURE() << "opened " << c.path;
        } catch (const EngineError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_NE(what.find(c.path), std::string::npos) << what;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(missing)) << "opening must not create the file";
}

TEST_F(SaveFileTest, OpenFailsWithoutWritePermission) {
#ifndef _WIN32
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may open any file";
    }
#endif
    put({1});
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
#ifdef _WIN32
    // Append mode asks for write access without truncating. If it succeeds, the read-only mode is
    // not enforced here and the test would prove nothing.
    if (std::ofstream(path_, std::ios::app)) {
        GTEST_SKIP() << "this system writes read-only files (Wine run as root, as root on Linux)";
    }
#endif
    try {
        SaveFile file(path_);
        FAIL() << "opened a read-only file for writing";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("permission"), std::string::npos) << e.what();
    }
}

TEST_F(SaveFileTest, RefusesAFileLongerThanTheLimit) {
    // Sparse files: no disk space is used and the open refuses them before reading. One byte over
    // the limit is as refused as a file past the 32-bit range.
    for (const std::uintmax_t size :
         {static_cast<std::uintmax_t>(SaveFile::kMaxLength) + 1, std::uintmax_t{1} << 31}) {
        SCOPED_TRACE(size);
        put({});
        // Extends the empty file without writing data. The larger size, 2147483648, is one more
        // than a signed 32-bit value holds: narrowed before the comparison, it would turn negative
        // and pass a simple upper limit.
        std::filesystem::resize_file(path_, size);
        try {
            SaveFile file(path_);
            ADD_FAILURE() << "opened a file of " << size << " bytes";
        } catch (const EngineError& e) {
            EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
        }
    }
}

// The file-size limit that makes the kernel refuse a write is POSIX's.
#ifndef _WIN32
TEST_F(SaveFileTest, AFailedWriteThrowsAndIsNotLogged) {
    put(Bytes(64, 0));
    SaveFile file(path_);
    // The kernel refuses writes at or beyond the file-size limit with EFBIG.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit low = old;
    // Lowers just the soft limit, which an ordinary process may raise again up to the unchanged
    // hard limit.
    low.rlim_cur = 16;
    // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
    // that SaveFile can turn into an exception.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    bool threw = false;
    try {
        file.writeByte(40, 1);
    } catch (const EngineError& e) {
        threw = true;
        EXPECT_NE(std::string(e.what()).find("failed"), std::string::npos) << e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The handler comes back after the limit, so no write in between can meet the low limit with
    // the default action in force.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw);
    EXPECT_TRUE(file.writeLog().empty());
    EXPECT_EQ(file.readByte(40), 0) << "the copy must not show a write that never reached the file";
}

TEST_F(SaveFileTest, AShortWriteLeavesTheCopyAndTheLogEqualToTheFile) {
    put(Bytes(64, 0));
    SaveFile file(path_);
    // With the size limit at 16 bytes the word at 16..17 gets its first byte out and no more.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit low = old;
    low.rlim_cur = 16;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    // Position 16 is offset 15, the last one below the limit; position 17 is offset 16 and is
    // refused. Low byte first, 01 gets out and 02 does not.
    EXPECT_THROW(file.writeWord(16, 0x0201), EngineError);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // Read while the SaveFile is still open, so the written byte has to be in the file already,
    // without waiting for a close.
    const Bytes disk = onDisk();
    ASSERT_EQ(disk[15], 0x01) << "the kernel should have taken the first byte";
    EXPECT_EQ(Bytes(file.bytes().begin(), file.bytes().end()), disk);
    ASSERT_EQ(file.writeLog().size(), 1U);
    EXPECT_EQ(file.writeLog()[0].pos, 16);
    EXPECT_EQ(file.writeLog()[0].after, Bytes{0x01});
}
#endif

TEST_F(SaveFileTest, CommitEndsTheOperation) {
    put({1, 2});
    SaveFile file(path_);
    file.writeByte(1, 9);
    file.commit();
    EXPECT_EQ(onDisk(), (Bytes{9, 2}));
    EXPECT_THROW(file.writeByte(2, 0), EngineError) << "a committed file takes no more writes";
    EXPECT_NO_THROW(file.commit());
}

TEST_F(SaveFileTest, MovesKeepTheOpenFileAndCloseIsIdempotent) {
    put({1, 2});
    SaveFile first(path_);
    SaveFile second(std::move(first));
    second.writeByte(1, 5);
    // Opens the same path again, so the move assignment below lands on an object that already has
    // a file open.
    SaveFile third(path_);
    third = std::move(second);
    third.writeByte(2, 6);
    third.close();
    third.close();
    EXPECT_THROW(third.writeByte(1, 0), EngineError);
    EXPECT_EQ(onDisk(), (Bytes{5, 6}));
}

TEST_F(SaveFileTest, ContentHashFollowsContentAndSize) {
    put({1, 2, 3, 0});
    SaveFile a(path_);
    const std::uint64_t before = a.contentHash();
    EXPECT_EQ(before, a.contentHash());
    a.setDryRun(true);
    // The dry run changes the copy to 1 3 3 0 and leaves the disk alone, so a different hash shows
    // that the copy is what gets hashed.
    a.writeByte(2, 3);
    EXPECT_NE(before, a.contentHash());
    put({1, 2, 3});  // one byte shorter: the trailing zero must count
    SaveFile b(path_);
    EXPECT_NE(before, b.contentHash());
    // Lengths that reach the block, word and byte paths, each with one byte flipped at the end.
    for (const std::size_t size : {0u, 7u, 31u, 32u, 100u}) {
        SCOPED_TRACE(size);
        Bytes bytes(size, 0x5A);
        put(bytes);
        const std::uint64_t plain = SaveFile(path_).contentHash();
        if (size > 0) {
            // Flips the lowest bit, 5A to 5B. The size check is needed because back() on an empty
            // vector is undefined.
            bytes.back() ^= 1;
            put(bytes);
            EXPECT_NE(plain, SaveFile(path_).contentHash());
        }
    }
}

}  // namespace
}  // namespace tv
