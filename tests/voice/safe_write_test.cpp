// A file written whole or not at all: a write that fails at any step leaves the old file as it
// was and nothing beside it.
#include <gtest/gtest.h>

#include <cerrno>

#include "scratch_folder.h"
#include "voice/safe_write.h"

namespace kw {
namespace {

using test::Bytes;
using test::BytesOf;
using test::FilesIn;
using test::Pattern;

class SafeWrite : public testing::Test {
protected:
    void TearDown() override { FailWritesAt(std::nullopt, 0); }
    test::ScratchFolder folder;
    std::filesystem::path take = folder.Path() / "number-03.wav";
};

TEST_F(SafeWrite, WritesANewFileAndReplacesAnOldOne) {
    const Bytes first = Pattern(5000, 1), second = Pattern(300, 7);
    EXPECT_EQ(WriteWhole(take, first), std::nullopt);
    EXPECT_EQ(BytesOf(take), first);
    EXPECT_EQ(WriteWhole(take, second), std::nullopt);
    EXPECT_EQ(BytesOf(take), second);
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"number-03.wav"});
}

TEST_F(SafeWrite, InAFolderThatIsNotThereFailsAndMakesNothing) {
    EXPECT_EQ(WriteWhole(folder.Path() / "gone" / "number-03.wav", Pattern(10, 1)), WriteFault::Other);
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

struct Interruption {
    WriteStep step;
    int error;
    WriteFault fault;
};

class InterruptedWrite : public SafeWrite, public testing::WithParamInterface<Interruption> {};

// Until the rename the old take is all there is; after it, the new one whole.
TEST_P(InterruptedWrite, LeavesTheOldTakeOrTheNewOneWholeAndNoTemporaryFile) {
    const Bytes old = Pattern(4000, 3), fresh = Pattern(6000, 9);
    ASSERT_EQ(WriteWhole(take, old), std::nullopt);
    FailWritesAt(GetParam().step, GetParam().error);
    EXPECT_EQ(WriteWhole(take, fresh), GetParam().fault);
    EXPECT_EQ(BytesOf(take), GetParam().step == WriteStep::FlushFolder ? fresh : old);
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"number-03.wav"});

    // A line not yet recorded stays unrecorded, or is whole.
    const std::filesystem::path goodbye = folder.Path() / "goodbye.wav";
    EXPECT_EQ(WriteWhole(goodbye, fresh), GetParam().fault);
    if (GetParam().step == WriteStep::FlushFolder)
        EXPECT_EQ(BytesOf(goodbye), fresh);
    else
        EXPECT_FALSE(std::filesystem::exists(goodbye));
    FailWritesAt(std::nullopt, 0);
    EXPECT_EQ(WriteWhole(take, fresh), std::nullopt);
    EXPECT_EQ(BytesOf(take), fresh);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, InterruptedWrite,
    testing::Values(Interruption{WriteStep::Create, EACCES, WriteFault::NotAllowed},
                    Interruption{WriteStep::Create, EROFS, WriteFault::NotAllowed},
                    Interruption{WriteStep::Write, ENOSPC, WriteFault::DiskFull},
                    Interruption{WriteStep::Write, EDQUOT, WriteFault::DiskFull},
                    Interruption{WriteStep::Write, EIO, WriteFault::Other},
                    Interruption{WriteStep::Flush, ENOSPC, WriteFault::DiskFull},
                    Interruption{WriteStep::Close, EIO, WriteFault::Other},
                    Interruption{WriteStep::Rename, EPERM, WriteFault::NotAllowed},
                    Interruption{WriteStep::FlushFolder, EIO, WriteFault::Other}));

TEST_F(SafeWrite, MakesFoldersAndTellsWhyItCannot) {
    EXPECT_EQ(MakeFolders(folder.Path() / "voices" / "Oma"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "voices" / "Oma"));
    EXPECT_EQ(MakeFolders(folder.Path() / "voices" / "Oma"), std::nullopt);  // there already
    test::WriteBytes(folder.Path() / "file", Pattern(3, 0));
    EXPECT_NE(MakeFolders(folder.Path() / "file"), std::nullopt);
    EXPECT_NE(MakeFolders(folder.Path() / "file" / "Oma"), std::nullopt);
}

}  // namespace
}  // namespace kw
