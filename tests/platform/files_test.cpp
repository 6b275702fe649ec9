#include <gtest/gtest.h>

#include "park/saved_game_fixture.h"
#include "platform/files.h"

using namespace saved_game_fixture;

TEST(Files, ReadToEndAndSeekEndGiveTheFileSize) {
    ScratchFolder folder;
    const std::string path = folder.File("data.bin");
    FileBytesWrite(path, Bytes(3000, 0x5a));

    const int32_t handle = FileOpenRead(path.c_str());
    ASSERT_NE(handle, FileFailed);
    Bytes buffer(4000);
    EXPECT_EQ(FileRead(handle, buffer.data(), FileReadToEnd), 3000);
    EXPECT_EQ(FileRead(handle, buffer.data(), 10), 0);
    EXPECT_EQ(FileSeekSet(handle, 2990), 2990);
    EXPECT_EQ(FileRead(handle, buffer.data(), 100), 10); // a short read is not an error
    EXPECT_EQ(FileSeekEnd(handle, 0), 3000);
    EXPECT_EQ(FileRead(handle, buffer.data(), 1), 0);
    EXPECT_EQ(FileSeekEnd(handle, -1000), 2000);
    EXPECT_EQ(FileClose(handle), 1);
}

TEST(Files, GameNamesWithBackslashesReachTheFile) {
    ScratchFolder folder;
    std::string name = folder.File("Saved.SV4");
    for (char& c : name)
        if (c == '/') c = '\\';
    const int32_t handle = FileCreateWrite(name.c_str());
    ASSERT_NE(handle, FileFailed);
    EXPECT_EQ(FileWrite(handle, "abcd", 4), 4);
    EXPECT_EQ(FileClose(handle), 1);
    EXPECT_EQ(FileBytes(folder.File("Saved.SV4")), (Bytes{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(FileDelete(name.c_str()), 0);
}

TEST(Files, FailuresReportEachOperationsOwnValue) {
    ScratchFolder folder;
    const std::string missing = folder.File("missing");
    EXPECT_EQ(FileOpenRead(missing.c_str()), FileFailed);
    EXPECT_EQ(FileCreateWrite(folder.File("no/such/folder").c_str()), FileFailed);
    EXPECT_EQ(FileDelete(missing.c_str()), FileFailed);
    EXPECT_EQ(FileClose(0), 1);
    EXPECT_EQ(FileRename(missing.c_str(), folder.File("other").c_str()), FileFailed);

    FileBytesWrite(missing, {1, 2});
    const int32_t handle = FileOpenRead(missing.c_str());
    EXPECT_EQ(FileWrite(handle, "x", 1), FileFailed);
    FileClose(handle);
    EXPECT_EQ(FileClose(handle), 0);
}
