/*
 * Breaks a store's flush at its first file call, then at its second and so on until a round goes
 * through, and reads the values back with a new store after each round: text and flag must have
 * changed together or not at all. The countdown that causes the failure is set just before the
 * flush under test and cleared right after it. A second test covers plain reads and writes through
 * Files.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/TemporaryDirectory.h"

using namespace engine;

namespace {

/// Writes a few bytes at a time and fails the call of a chosen number.
struct FailingCalls : FileWriteCalls {
    // Set to 3, the countdown lets two calls pass and fails the third. Left at 0 it runs into
    // negative numbers and fails none.
    bool fails() { return --countdown == 0; }
    int open(const std::string& path, int flags, int mode) override {
        return fails() ? -1 : FileWriteCalls::open(path, flags, mode);
    }
    // Takes at most 8 bytes a call, so the writer has to carry on after a short count.
    long write(int file, std::span<const std::uint8_t> bytes) override {
        return fails() ? -1 : FileWriteCalls::write(file, bytes.first(std::min<std::size_t>(bytes.size(), 8)));
    }
    int sync(int file) override { return fails() ? -1 : FileWriteCalls::sync(file); }
    int rename(const std::string& from, const std::string& to) override {
        return fails() ? -1 : FileWriteCalls::rename(from, to);
    }

    int countdown = 0;
};

TEST(KeyValueStore, AFailedFlushLeavesTheOldValuesOrTheNewOnes) {
    const TemporaryDirectory directory;
    Files::setWritableDirectory(directory.path());
    FailingCalls calls;
    Files::setWriteCalls(&calls);

    bool flushed = false;
    for (int failing = 1; !flushed; ++failing) {
        KeyValueStore store;
        // Each round goes back to the old values first, as a flush that reported failure may still
        // have stored the new ones.
        store.setString("text", "old");
        store.remove("flag");
        ASSERT_TRUE(store.flush());

        calls.countdown = failing;
        store.setString("text", "新\"\n");
        store.setBool("flag", true);
        flushed = store.flush();
        // A countdown still above zero means the flush made fewer calls than the failing number,
        // so nothing went wrong and the loop may end.
        EXPECT_EQ(flushed, calls.countdown > 0) << failing;
        calls.countdown = 0;

        KeyValueStore reread;
        EXPECT_EQ(reread.getString("text"), reread.getBool("flag") ? "新\"\n" : "old") << failing;
        // A failed flush may leave either state, a successful one only the new.
        EXPECT_TRUE(reread.getBool("flag") || !flushed);
    }
    // The calls object is local to this test, so Files must let go of it before it is destroyed.
    Files::setWriteCalls(nullptr);
}

TEST(Files, RelativePathsNameAssets) {
    const TemporaryDirectory directory;
    Files::setAssetDirectory(directory.path());
    ASSERT_EQ(Files::write(directory.path() / "a.txt", asBytes("hello")), Files::WriteResult::Ok);

    EXPECT_EQ(asText(Files::read("a.txt").value()), "hello");
    EXPECT_EQ(asText(Files::read("a.txt", 2).value()), "he");
    EXPECT_FALSE(Files::read("missing.txt"));
    EXPECT_FALSE(Files::read(""));
    EXPECT_EQ(Files::write(directory.path() / "no/folder", {}), Files::WriteResult::OpenFailed);
}

}  // namespace
