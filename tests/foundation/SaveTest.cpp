/*
 * Exercises the save keeper on real files in a temporary directory: saves go in turn to vlta.bin
 * and vltb.bin, and a load takes the readable file with the higher count. Tests save through the
 * keeper or write raw bytes, and loadAfterRestart drops the keeper first, so that what loads comes
 * from the files alone. Block is a small state with several field types, FailingCalls makes the
 * file calls beneath the keeper fail from a chosen point on, and damagedImages supplies broken
 * files with their expected results.
 */
#include <cerrno>
#include <climits>
#include <filesystem>

#include <boost/crc.hpp>
#include <boost/endian/conversion.hpp>
#include <fcntl.h>
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "foundation/GameEnums.h"
#include "foundation/SaveFixture.h"
#include "foundation/save/GameStateManager.h"
#include "support/TemporaryDirectory.h"

using engine::Bytes;
using engine::Files;
using rktlib::ErrorCode;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class Block final : public IGameState {
public:
    explicit Block(int value = 0, std::uint32_t tag = makeTag("TEST")) : number(value), tag_(tag) {}

    std::uint32_t getStateTag() const override { return tag_; }
    ErrorCode serialize(StatePacker& packer) override { return packer.pack(*this); }
    ErrorCode deserialize(StateUnpacker& unpacker, std::uint32_t flags) override {
        loadFlags = flags;
        return unpacker.unpack(*this);
    }

    int number;
    std::string text = "hi";
    float single = 2;
    double wide = -3;
    engine::Clock::TimePoint time{std::chrono::seconds(256)};
    GameEnums::ItemType type = GameEnums::ItemType::Wood;
    std::uint32_t loadFlags = 0;

    // The order here is the order in the saved array. A shorter array leaves the later members as
    // they were, so a new member belongs at the end. loadFlags is not saved; it only shows what
    // deserialize was given.
    MSGPACK_DEFINE(number, text, single, wide, time, type);

private:
    std::uint32_t tag_;
};

const std::string TestTag = "CE 54 53 45 54 ";
constexpr std::uint32_t OtherTag = IGameState::makeTag("OTHR");

/// Lets a number of system calls through, and then fails every one, as after a power cut.
class FailingCalls : public engine::FileWriteCalls {
public:
    FailingCalls(int callsLeft, std::size_t bytesPerWrite) : callsLeft_(callsLeft), bytesPerWrite_(bytesPerWrite) {
        // The hook lasts as long as the object. The destructor does not bring back an earlier
        // instance, so two must not overlap.
        Files::setWriteCalls(this);
    }
    ~FailingCalls() override { Files::setWriteCalls(nullptr); }

    int open(const std::string& path, int flags, int mode) override {
        return passes((flags & O_DIRECTORY) != 0 ? "open directory" : "open") ? FileWriteCalls::open(path, flags, mode)
                                                                              : -1;
    }
    long write(int file, std::span<const std::uint8_t> bytes) override {
        // Writes at most bytesPerWrite_ bytes and returns that short count, so the caller has to
        // go on with the rest.
        return passes("write") ? FileWriteCalls::write(file, bytes.first(std::min(bytes.size(), bytesPerWrite_))) : -1;
    }
    int sync(int file) override { return passes("sync") ? FileWriteCalls::sync(file) : -1; }
    int allocate(int file, long bytes) override {
        return passes("allocate") ? FileWriteCalls::allocate(file, bytes) : -1;
    }
    int truncate(int file, long bytes) override {
        return passes("truncate") ? FileWriteCalls::truncate(file, bytes) : -1;
    }
    int close(int file) override {
        // The real file is closed even when a failure is reported, so that no descriptor stays
        // open over the many rounds of a test.
        FileWriteCalls::close(file);
        return passes("close") ? 0 : -1;
    }

    std::vector<std::string> calls;
    std::string firstFailure;

private:
    // With callsLeft_ at 1, the first call brings it to 0 and passes. The second finds 0, is noted
    // as the first failure and brings it to -1, so it and the later ones fail. errno is set even
    // for a call that passes, before the real call runs.
    bool passes(const std::string& call) {
        calls.push_back(call);
        if (callsLeft_-- == 0) {
            firstFailure = call;
        }
        errno = EIO;
        return callsLeft_ >= 0;
    }

    int callsLeft_;
    std::size_t bytesPerWrite_;
};

class Saves : public testing::Test {
protected:
    Saves() { startWithoutFiles(); }

    void startWithoutFiles() {
        std::filesystem::remove_all(directory_.path());
        Files::setWritableDirectory(directory_.path());
        restart();
    }
    // The next use of keeper() creates a new manager, which has no memory of earlier loads and
    // saves.
    static void restart() { GameStateManager::destroyInstance(); }
    static GameStateManager& keeper() { return GameStateManager::getInstance(); }

    static ErrorCode save(int number) {
        Block block(number);
        return keeper().saveState({&block});
    }
    /// The number that a fresh start loads.
    static std::optional<int> loadAfterRestart() {
        restart();
        Block block;
        return keeper().loadState({&block}) == ErrorCode::Success ? std::optional(block.number) : std::nullopt;
    }

    static Bytes read(const std::string& name) { return Files::read(Files::getWritablePath() + name).value(); }
    static void write(const std::string& name, const Bytes& bytes) {
        Files::write(Files::getWritablePath() + name, bytes);
    }
    static std::uint64_t countOf(const std::string& name) {
        return GameStateHeader::fromImage(read(name)).getSerializeCount();
    }
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(directory_.path())) {
            names.push_back(file.path().filename());
        }
        return names;
    }

private:
    TemporaryDirectory directory_;
};

/// Changes one header byte and gives the header the checksum that fits.
Bytes withHeaderByte(Bytes image, std::size_t offset, std::uint8_t value) {
    constexpr std::size_t ChecksumOffset = 8;
    image[offset] = value;
    // The checksum is taken over the header with its own four bytes at zero, so the old sum has to
    // be cleared first. With the sum repaired, a changed version or length is judged by its value
    // and not as a broken header.
    boost::endian::store_little_u32(&image[ChecksumOffset], 0);
    boost::crc_32_type crc;
    crc.process_bytes(image.data(), GameStateHeader::Size);
    boost::endian::store_little_u32(&image[ChecksumOffset], crc.checksum());
    return image;
}

Bytes withFlippedBit(Bytes image, std::size_t offset) {
    image[offset] ^= 1;
    return image;
}

Bytes cutTo(Bytes image, std::size_t size) {
    image.resize(size);
    return image;
}

// A broken image with two expected results: checkResult for the image alone, loadResult for a load
// when both files hold it. They can differ, as a body may match its digest and still not unpack.
struct Damage {
    const char* name;
    Bytes image;
    ErrorCode checkResult;
    ErrorCode loadResult;
};

/// Spoilt versions of an image that would load the number 9.
std::vector<Damage> damagedImages() {
    using enum ErrorCode;
    // The count of 50 puts a damaged file ahead of a first save, whose count is 1. In the list,
    // offset 47 is the top byte of the little-endian body length, so 0xFF there claims about 4 GB,
    // and offset 60 lies in the reserved bytes, which the header checksum covers too.
    const Bytes good = makeImage(hex(TestTag + "91 09"), 50);
    return {
        {"short header", cutTo(good, 63), ImageTooShort, NoValidSaveFile},
        {"magic", withFlippedBit(good, 0), BadMagic, NoValidSaveFile},
        {"later minor version", withHeaderByte(good, 5, 4), BadVersion, NoValidSaveFile},
        {"later major version", withHeaderByte(good, 4, 2), BadVersion, NoValidSaveFile},
        {"header bit", withFlippedBit(good, 60), BadHeaderChecksum, NoValidSaveFile},
        {"short body", cutTo(good, good.size() - 1), BodyLengthMismatch, ShortRead},
        {"length of gigabytes", withHeaderByte(good, 47, 0xFF), BodyLengthMismatch, ShortRead},
        {"empty body", makeImage({}, 50), Success, ShortRead},
        {"body bit", withFlippedBit(good, good.size() - 1), BodyDigestMismatch, BodyDigestMismatch},
        {"not msgpack", makeImage(hex(TestTag + "C1"), 50), Success, UnpackFailed},
    };
}

TEST_F(Saves, ImageMatchesOneWorkedOutByHand) {
    // 300 shows both byte orders: MessagePack writes it high byte first, 01 2C, while the header
    // is little-endian, so the 33 body bytes are counted as 21 00 00 00.
    ASSERT_EQ(save(300), ErrorCode::Success);

    EXPECT_EQ(read("vlta.bin"), hex("56 4C 54 53  01 03 01 03 "                                     // magic, version
                                    "36 C5 A0 05  00 00 00 00 "                                     // CRC-32, flags
                                    "01 00 00 00 00 00 00 00 "                                      // count
                                    "D0 49 35 80 3E 9A AE AD 16 35 D2 99 08 E0 8E 6F 97 D0 C2 12 "  // SHA-1
                                    "21 00 00 00 "                                                  // body length
                                    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "              // reserved
                                    "CE 54 53 45 54  96 "                                           // tag, array of 6
                                    "CD 01 2C  A2 68 69 "                                           // 300, "hi"
                                    "CA 40 00 00 00  CB C0 08 00 00 00 00 00 00 "                   // 2.0f, -3.0
                                    "D6 FF 00 00 01 00  03"));                                      // 256 s, Wood
}

TEST_F(Saves, FilesAreWrittenInTurnAndTheLoadedOneIsSpared) {
    EXPECT_EQ(keeper().loadState({}), ErrorCode::NoValidSaveFile);
    for (const int number : {1, 2, 3}) {
        save(number);
    }
    EXPECT_EQ(loadAfterRestart(), 3);

    // The files hold counts 3 and 2 at this point. The load took 3 from vlta.bin, so this save
    // overwrites the older state in vltb.bin.
    save(4);

    EXPECT_EQ(countOf("vlta.bin"), 3u);
    EXPECT_EQ(countOf("vltb.bin"), 4u);
}

TEST_F(Saves, CountsCompareUnsignedAndATieGoesToTheFirstFile) {
    write("vlta.bin", makeImage(hex(TestTag + "91 01"), 5));
    // Read as a signed number this count would be -1 and lose to 5.
    write("vltb.bin", makeImage(hex(TestTag + "91 02"), UINT64_MAX));
    EXPECT_EQ(loadAfterRestart(), 2);
    write("vltb.bin", makeImage(hex(TestTag + "91 02"), 5));
    EXPECT_EQ(loadAfterRestart(), 1);
}

TEST_F(Saves, AnEarlierVersionLoads) {
    // Gives version 0.200. The major number decides first, so this is earlier than 1.3 although
    // 200 is above 3.
    write("vlta.bin", withHeaderByte(withHeaderByte(makeImage(hex(TestTag + "91 01")), 4, 0), 5, 200));
    EXPECT_EQ(loadAfterRestart(), 1);
}

TEST_F(Saves, ADamagedNewestFileGivesWayToTheOther) {
    for (const auto& damage : damagedImages()) {
        SCOPED_TRACE(damage.name);
        startWithoutFiles();
        save(1);
        const Bytes older = read("vlta.bin");
        write("vltb.bin", damage.image);

        EXPECT_EQ(GameStateKeeper::checkStateImageIntegrity(damage.image), damage.checkResult);
        EXPECT_EQ(loadAfterRestart(), 1);
        Bytes upload;
        EXPECT_EQ(keeper().getSavedStateMemory(upload), ErrorCode::Success);
        EXPECT_EQ(upload, older);

        // The file that loaded is spared, so the damaged one is overwritten. It gets no copy here,
        // as the other file was readable.
        save(2);
        EXPECT_EQ(read("vlta.bin"), older);
        EXPECT_THAT(fileNames(), UnorderedElementsAre("vlta.bin", "vltb.bin"));
    }
}

TEST_F(Saves, UnreadableFilesAreCopiedAsideOnceBeforeTheyAreOverwritten) {
    for (const auto& damage : damagedImages()) {
        SCOPED_TRACE(damage.name);
        startWithoutFiles();
        write("vlta.bin", damage.image);
        write("vltb.bin", damage.image);
        EXPECT_EQ(keeper().loadState({}), damage.loadResult);

        save(1);
        EXPECT_EQ(loadAfterRestart(), 1);
        save(2);

        EXPECT_EQ(read("vlta.bin.unreadable-1"), damage.image);
        EXPECT_EQ(read("vltb.bin.unreadable-1"), damage.image);
        // Two saves and one copy of each damaged file: the restart in between neither loses a copy
        // nor adds one.
        EXPECT_EQ(fileNames().size(), 4u);
    }
}

TEST_F(Saves, NothingIsOverwrittenUntilItsCopyIsSafeAndEarlierCopiesStay) {
    write("vlta.bin.unreadable-1", hex("01"));
    write("vlta.bin", hex("02"));
    {
        // One call passes and the next fails, so the copy cannot be finished and the save has to
        // stop with the old bytes in place.
        const FailingCalls fullDisk(1, SIZE_MAX);
        EXPECT_EQ(save(1), ErrorCode::WriteFailed);
    }
    EXPECT_EQ(read("vlta.bin"), hex("02"));

    // The same keeper tries again, so the failed attempt must not count as a copy made. Number 1
    // is taken, and this copy becomes number 2.
    EXPECT_EQ(save(1), ErrorCode::Success);
    EXPECT_EQ(read("vlta.bin.unreadable-1"), hex("01"));
    EXPECT_EQ(read("vlta.bin.unreadable-2"), hex("02"));
}

TEST_F(Saves, AFirstSaveThatLacksBlocksIsNotCopiedAside) {
    save(1);
    Block first;
    Block second(0, OtherTag);
    // The file is readable and only lacks the second block, which must not mark it as one to copy
    // aside.
    EXPECT_EQ(keeper().loadState({&first, &second}), ErrorCode::BlockNotPresent);

    keeper().saveState({&first, &second});

    EXPECT_THAT(fileNames(), UnorderedElementsAre("vlta.bin", "vltb.bin"));
}

TEST_F(Saves, SuccessIsReportedOnlyOnceTheFileAndItsNameAreOnTheDisk) {
    {
        const FailingCalls fullDisk(1, SIZE_MAX);
        EXPECT_EQ(save(1), ErrorCode::WriteFailed);
    }
    // The file that the failed save created is not taken for an old one, whose name would need no sync.
    FailingCalls recorder(INT_MAX, SIZE_MAX);
    save(1);
    // Room is reserved before any byte is written, and the bytes are synced before the file is
    // closed. A file's own sync need not cover its name, so a new file also needs its directory
    // synced.
    EXPECT_THAT(recorder.calls, ElementsAre("open", "allocate", "write", "truncate", "sync", "close", "open directory",
                                            "sync", "close"));
}

TEST_F(Saves, ASaveThatFindsNoRoomLeavesBothOldFilesAsTheyWere) {
    save(1);
    save(2);
    const Bytes first = read("vlta.bin");
    const Bytes second = read("vltb.bin");
    {
        // The open passes and the allocation fails, so the old bytes survive only if opening does
        // not empty the file.
        const FailingCalls fullDisk(1, SIZE_MAX);
        EXPECT_EQ(save(3), ErrorCode::WriteFailed);
        EXPECT_EQ(fullDisk.firstFailure, "allocate");
    }
    EXPECT_EQ(read("vlta.bin"), first);
    EXPECT_EQ(read("vltb.bin"), second);
}

TEST_F(Saves, ASaveCutOffAtAnyPointLeavesTheOldStateOrTheNew) {
    // "open directory" has no entry, because both files exist before the third save and their
    // names need no sync. If that call were made and failed, at() would throw.
    const std::map<std::string, ErrorCode> expectedResults{
        {"open", ErrorCode::OpenFailed},      {"allocate", ErrorCode::WriteFailed}, {"write", ErrorCode::WriteFailed},
        {"truncate", ErrorCode::WriteFailed}, {"sync", ErrorCode::WriteFailed},     {"close", ErrorCode::CloseFailed}};
    // Each round lets one more call through, until a save finishes without a failure and ends the
    // test. Writing one byte per call puts a cut between any two bytes, hence more calls than the
    // header has bytes.
    for (int callsLeft = 0;; ++callsLeft) {
        SCOPED_TRACE(callsLeft);
        startWithoutFiles();
        save(1);
        save(2);
        {
            const FailingCalls powerCut(callsLeft, 1);
            const ErrorCode result = save(3);
            if (powerCut.firstFailure.empty()) {
                EXPECT_GT(callsLeft, static_cast<int>(GameStateHeader::Size));
                EXPECT_EQ(loadAfterRestart(), 3);
                return;
            }
            EXPECT_EQ(result, expectedResults.at(powerCut.firstFailure));
        }
        {
            // The next attempt must go to the same file, or two failures in a row would spoil both.
            const FailingCalls secondCut(callsLeft, 1);
            save(3);
        }
        // State 2 lies in vltb.bin, which the third save does not touch. When the cut comes at the
        // sync or the close, the bytes of 3 are already written, so 3 may load although the save
        // reported a failure.
        EXPECT_THAT(loadAfterRestart(), testing::AnyOf(2, 3));
    }
}

TEST_F(Saves, BlocksThatAScreenDidNotLoadPassThroughItsSaveUnchanged) {
    Block mine(1);
    Block other(7, OtherTag);
    // A carried block that was rounded to whole seconds would show up as different bytes.
    other.time += std::chrono::microseconds(5);
    keeper().saveState({&mine, &other});

    StateObjectMap carried;
    ASSERT_EQ(keeper().loadState({&mine}, &carried), ErrorCode::Success);
    Block absent(0, IGameState::makeTag("NONE"));
    EXPECT_EQ(keeper().loadState({&other, &absent}, &carried), ErrorCode::BlockNotPresent);
    keeper().saveState({&mine}, &carried);

    // The headers are left out because the counts of the two files differ.
    EXPECT_TRUE(std::ranges::equal(std::span<const std::uint8_t>(read("vlta.bin")).subspan(GameStateHeader::Size),
                                   std::span<const std::uint8_t>(read("vltb.bin")).subspan(GameStateHeader::Size)));
}

TEST_F(Saves, ARestoredImageIsNewestAndMarkedUntilTheNextSave) {
    save(1);
    save(2);
    // The image carries a count of 1, below the 2 already on the disk, so it can only be newest if
    // the keeper gives it a new count.
    ASSERT_EQ(keeper().saveStateFromMemory(makeImage(hex(TestTag + "91 09")), IGameState::RestoredFromBackup),
              ErrorCode::Success);

    Block block;
    keeper().loadState({&block});
    EXPECT_EQ(block.number, 9);
    EXPECT_EQ(block.loadFlags, IGameState::RestoredFromBackup);

    save(3);
    keeper().loadState({&block});
    EXPECT_EQ(block.loadFlags, 0u);
}

TEST(SaveBodies, AreReadLenientlyButNeverBeyondTheirBytes) {
    using enum ErrorCode;
    // Each 91 opens an array of one element, so this nests 100,000 deep and would exhaust the
    // stack of a parser that recurses without a limit.
    std::string deeplyNested;
    for (int depth = 0; depth < 100'000; ++depth) {
        deeplyNested += "91 ";
    }
    // Missing members keep their values, a seventh element is dropped, and whole numbers serve for
    // the two floating-point members, as 02 and FD (-3) do. Of two records with the same tag the
    // first counts. A record cut short is treated as a missing block, whereas a wrong type or an
    // impossible element count fails to unpack.
    const struct {
        const char* name;
        std::string body;
        ErrorCode result;
        int number;
    } cases[] = {
        {"shorter record of an older save", TestTag + "91 05", Success, 5},
        {"empty record", TestTag + "90", Success, -1},
        {"longer record", TestTag + "97 05 A2 68 69 02 FD D6 FF 00 00 01 00 03 C3", Success, 5},
        {"tag twice", TestTag + "91 05 " + TestTag + "91 06", Success, 5},
        {"tag without record", TestTag + "91 05 CE 52 48 54 4F", Success, 5},
        {"unfinished record", TestTag + "92 05", BlockNotPresent, -1},
        {"empty body", "", BlockNotPresent, -1},
        {"record of another type", TestTag + "80", UnpackFailed, -1},
        {"tag that is no number", "A1 41 90", UnpackFailed, -1},
        {"array of four billion", TestTag + "DD FF FF FF FF 01", UnpackFailed, -1},
        {"map of four billion", TestTag + "DF FF FF FF FF 01", UnpackFailed, -1},
        {"text of four gigabytes", TestTag + "DB FF FF FF FF 01", BlockNotPresent, -1},
        {"bottomless nesting", TestTag + deeplyNested + "01", UnpackFailed, -1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Starting at -1 tells a number left alone from one that was read.
        Block block(-1);
        EXPECT_EQ(loadBody(test.body, block), test.result);
        EXPECT_EQ(block.number, test.number);
        EXPECT_EQ(block.text, "hi");
    }
}

}  // namespace
