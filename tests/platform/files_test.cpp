/*
 * Exercises the file layer on real files in a scratch folder: reading, seeking and writing by
 * handle, resolving names, searching folders, mapping files and asking about drives. Names may use
 * backslashes and any letter case, and the path resolver turns them into the names on disk; the
 * resolver is tested both alone and through the calls that open and find files. Success and
 * failure values differ between operations, so the tests pin them down one by one. The name tests
 * need a file system that tells upper case from lower case.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "park/saved_game_fixture.h"
#include "platform/files.h"
#include "platform/path_resolve.h"

using namespace saved_game_fixture;

TEST(Files, ReadToEndAndSeekEndGiveTheFileSize) {
    ScratchFolder folder;
    const std::string path = folder.File("data.bin");
    FileBytesWrite(path, Bytes(3000, 0x5a));

    const int32_t handle = FileOpenRead(path.c_str());
    ASSERT_NE(handle, FileFailed);
    Bytes buffer(4000);
    // FileReadToEnd stands in for the count and asks for all that is left; the last argument is
    // the room in the buffer, here 4000 for 3000 bytes.
    EXPECT_EQ(FileRead(handle, buffer.data(), FileReadToEnd, uint32_t(buffer.size())), 3000);
    EXPECT_EQ(FileRead(handle, buffer.data(), 10), 0);
    // Seeks return the new position from the start of the file, so 10 bytes remain for the next
    // read.
    EXPECT_EQ(FileSeekSet(handle, 2990), 2990);
    EXPECT_EQ(FileRead(handle, buffer.data(), 100), 10); // a short read is not an error
    EXPECT_EQ(FileSeekEnd(handle, 0), 3000);
    EXPECT_EQ(FileRead(handle, buffer.data(), 1), 0);
    // Offsets from the end are negative to go back: 3000 - 1000 = 2000, and then 500 back from
    // there is 1500.
    EXPECT_EQ(FileSeekEnd(handle, -1000), 2000);
    EXPECT_EQ(FileSeekCur(handle, -500), 1500);
    // Moving by 0 asks for the position without changing it.
    EXPECT_EQ(FileSeekCur(handle, 0), 1500);
    EXPECT_EQ(FileClose(handle), 1);
}

TEST(Files, ReadToEndFailsWhenTheRestDoesNotFitTheBuffer) {
    ScratchFolder folder;
    const std::string path = folder.File("data.bin");
    Bytes contents(100);
    // Each byte holds its own offset, so a value read back tells where in the file it came from.
    for (size_t i = 0; i < contents.size(); i++)
        contents[i] = uint8_t(i);
    FileBytesWrite(path, contents);
    const int32_t handle = FileOpenRead(path.c_str());

    Bytes buffer(64, 0xee);
    EXPECT_EQ(FileRead(handle, buffer.data(), FileReadToEnd, 64), FileFailed);
    EXPECT_EQ(buffer, Bytes(64, 0xee)) << "nothing is read when the rest does not fit";
    EXPECT_EQ(FileRead(handle, buffer.data(), FileReadToEnd), FileFailed) << "no capacity given";
    // An explicit count is held to the capacity too: 65 bytes are there to read, but 64 is the
    // limit.
    EXPECT_EQ(FileRead(handle, buffer.data(), 65, 64), FileFailed);
    // The refused reads must leave the position at the start, so that a caller can try again with
    // a larger buffer.
    EXPECT_EQ(FileSeekCur(handle, 0), 0);
    // From the middle, the rest fits exactly.
    EXPECT_EQ(FileSeekSet(handle, 36), 36);
    // 100 - 36 = 64 bytes are left, which equals the capacity; the last of them is byte 36 + 63 =
    // 99.
    EXPECT_EQ(FileRead(handle, buffer.data(), FileReadToEnd, 64), 64);
    EXPECT_EQ(buffer[0], 36);
    EXPECT_EQ(buffer[63], 99);
    EXPECT_EQ(FileRead(handle, buffer.data(), FileReadToEnd, 64), 0) << "at the end nothing is left";
    FileClose(handle);
}

TEST(Files, GameNamesWithBackslashesReachTheFile) {
    ScratchFolder folder;
    std::string name = folder.File("Saved.SV4");
    // Every separator is turned round, those of the scratch folder's own path included.
    for (char& c : name)
        if (c == '/') c = '\\';
    const int32_t handle = FileCreateWrite(name.c_str());
    ASSERT_NE(handle, FileFailed);
    EXPECT_EQ(FileWrite(handle, "abcd", 4), 4);
    EXPECT_EQ(FileClose(handle), 1);
    // Read back by the path with forward slashes, which shows that the backslashes were taken as
    // separators and not as part of one long file name.
    EXPECT_EQ(FileBytes(folder.File("Saved.SV4")), (Bytes{'a', 'b', 'c', 'd'}));
    // Deleting gives 0 on success, while closing gives 1.
    EXPECT_EQ(FileDelete(name.c_str()), 0);
}

TEST(Files, FailuresReportEachOperationsOwnValue) {
    ScratchFolder folder;
    const std::string missing = folder.File("missing");
    EXPECT_EQ(FileOpenRead(missing.c_str()), FileFailed);
    // Creating a file does not create the folders above it.
    EXPECT_EQ(FileCreateWrite(folder.File("no/such/folder").c_str()), FileFailed);
    EXPECT_EQ(FileDelete(missing.c_str()), FileFailed);
    // Closing handle 0 counts as success, whereas closing a handle a second time, at the end of
    // this test, gives 0.
    EXPECT_EQ(FileClose(0), 1);
    EXPECT_EQ(FileRename(missing.c_str(), folder.File("other").c_str()), FileFailed);
    EXPECT_FALSE(FileExists(missing.c_str()));
    EXPECT_EQ(MapFile(missing.c_str(), MapFileRead, 0), nullptr);

    FileBytesWrite(missing, {1, 2});
    const int32_t handle = FileOpenRead(missing.c_str());
    // A handle opened for reading refuses writes.
    EXPECT_EQ(FileWrite(handle, "x", 1), FileFailed);
    FileClose(handle);
    EXPECT_EQ(FileClose(handle), 0);
}

TEST(PathResolve, EachPartIsMatchedWithoutRegardToCase) {
    ScratchFolder folder;
    const std::string root = folder.File("");
    mkdir((root + "Data").c_str(), 0755);
    mkdir((root + "Saved Games").c_str(), 0755);
    FileBytesWrite(root + "Data/KVG1I.DAT", {1});
    FileBytesWrite(root + "Saved Games/park.sv4", {2});
    // "Park.Sv4" matches neither file exactly. 'P' sorts before 'p' in byte order, so PARK.SV4 is
    // chosen.
    FileBytesWrite(root + "Saved Games/PARK.SV4", {3}); // differs only in case: byte order picks
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Data\\KVG1I.DAT", "Data/KVG1I.DAT"},
        {"data\\kvg1i.dat", "Data/KVG1I.DAT"},
        {"DATA/Kvg1i.Dat", "Data/KVG1I.DAT"},
        {"saved games\\Park.Sv4", "Saved Games/PARK.SV4"},
        {"saved games\\park.sv4", "Saved Games/park.sv4"}, // as written, when it exists
        {"DATA\\new.cfg", "Data/new.cfg"},                 // a file to create keeps its name
        {"nothing\\DATA\\x", "nothing/DATA/x"},            // nothing after a missing part is matched
        {"Data\\\\KVG1I.DAT", "Data/KVG1I.DAT"},
        {"Saved Games//park.sv4", "Saved Games/park.sv4"}, // as written but for the empty part
        {"Data\\", "Data/"},
        {"Data\\.\\kvg1i.dat", "Data/./KVG1I.DAT"},
    };
    // The path is resolved part by part. "DATA\new.cfg" finds the folder Data, finds no new.cfg
    // and keeps that part as given; "nothing" is missing, so the DATA after it stays as written.
    for (const Case& c : cases)
        EXPECT_EQ(PathResolve((root + c.name).c_str()), root + c.expected) << c.name;
    EXPECT_EQ(PathResolve(""), "");
    EXPECT_EQ(PathResolve(nullptr), "");

    // Opening resolves the name by itself, so callers pass game names unchanged.
    const int32_t handle = FileOpenRead((root + "data\\KVG1I.dat").c_str());
    ASSERT_NE(handle, FileFailed);
    FileClose(handle);
    // Folders count as existing too.
    EXPECT_TRUE(FileExists((root + "SAVED GAMES").c_str()));
}

// The pattern must cover the whole name: '*' takes any run of characters, even none, and '?' takes
// exactly one. So "SC?.SC4" accepts SC1.SC4 but not SC12.SC4, and "*.SV4" rejects park.sv4x.
TEST(PathResolve, PatternsMatchIgnoringCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"park.sv4", "*.SV4", true},    {"PARK.SV4", "*.sv4", true},
        {"park.sv4x", "*.SV4", false},  {"a.b.SV4", "*.SV4", true},
        {".SV4", "*.SV4", true},        {"park.sc4", "*.SV4", false},
        {"SC12.SC4", "SC?.SC4", false}, {"SC1.SC4", "SC?.SC4", true},
        {"anything", "*", true},        {"", "*", true},
        {"abc", "a*c*", true},          {"abd", "a*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameMatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FindFiles, MatchesComeInNameOrderAndEndWithZero) {
    ScratchFolder folder;
    const std::string root = folder.File("");
    mkdir((root + "Saves").c_str(), 0755);
    FileBytesWrite(root + "Saves/b.SV4", Bytes(300));
    FileBytesWrite(root + "Saves/A.sv4", Bytes(7));
    FileBytesWrite(root + "Saves/c.SC4", Bytes(1));

    FindRecord record;
    // The first match is already in the record when the search handle comes back. The folder part
    // ignores case as well, so "saves" finds Saves.
    const int32_t search = FindFirst((root + "saves\\*.SV4").c_str(), &record);
    ASSERT_NE(search, FileFailed);
    EXPECT_STREQ(record.name, "A.sv4");
    EXPECT_EQ(record.sizeLow, 7u);
    EXPECT_EQ(record.attributes, FindAttributeNormal);
    EXPECT_NE(FindNext(search, &record), 0);
    EXPECT_STREQ(record.name, "b.SV4");
    EXPECT_EQ(record.sizeLow, 300u);
    // Zero marks the end; the search still has to be closed.
    EXPECT_EQ(FindNext(search, &record), 0);
    FindClose(search);
    EXPECT_EQ(FindNext(search, &record), 0) << "a closed search finds nothing";

    EXPECT_EQ(FindFirst((root + "Saves/*.TD4").c_str(), &record), FileFailed);
    // A missing folder gives the same result as a folder with no match.
    EXPECT_EQ(FindFirst((root + "missing/*").c_str(), &record), FileFailed);
    const int32_t folders = FindFirst((root + "*").c_str(), &record);
    ASSERT_NE(folders, FileFailed);
    EXPECT_STREQ(record.name, "Saves");
    EXPECT_EQ(record.attributes, FindAttributeFolder);
    EXPECT_EQ(FindNext(folders, &record), 0) << "no \".\" or \"..\"";
    FindClose(folders);
    // Numbers that name no search are answered with 0, like a finished one.
    EXPECT_EQ(FindNext(-1, &record), 0);
    EXPECT_EQ(FindNext(1000, &record), 0);
}

TEST(MapFile, ReadViewsShowTheFileAndWritableViewsGrowIt) {
    ScratchFolder folder;
    const std::string path = folder.File("mapped.dat");
    FileBytesWrite(path, {1, 2, 3, 4, 5});

    // A size of 0 maps the whole file.
    auto* whole = static_cast<const uint8_t*>(MapFile(path.c_str(), MapFileRead, 0));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole[0], 1);
    EXPECT_EQ(whole[4], 5);
    UnmapFile(const_cast<uint8_t*>(whole));
    UnmapFile(nullptr);
    EXPECT_EQ(MapFile(path.c_str(), MapFileRead, 6), nullptr) << "past the end of a read-only file";
    EXPECT_EQ(MapFile(path.c_str(), 2, 0), nullptr) << "only modes 0 and 1";

    // Asking for 8 bytes of a 5-byte file grows it. The new bytes start as zeros, so with the last
    // one written the file ends in 0, 0, 9.
    auto* writable = static_cast<uint8_t*>(MapFile(path.c_str(), MapFileReadWrite, 8));
    ASSERT_NE(writable, nullptr);
    writable[7] = 9;
    UnmapFile(writable);
    // Read back after unmapping, by which time the changes must be in the file.
    EXPECT_EQ(FileBytes(path), (Bytes{1, 2, 3, 4, 5, 0, 0, 9}));

    const std::string created = folder.File("created.dat");
    FileBytesWrite(folder.File("empty.dat"), {});
    EXPECT_EQ(MapFile(folder.File("empty.dat").c_str(), MapFileRead, 0), nullptr) << "nothing to map";
    // A writable view creates a file that is not there, with the size asked for.
    auto* fresh = static_cast<uint8_t*>(MapFile(created.c_str(), MapFileReadWrite, 3));
    ASSERT_NE(fresh, nullptr);
    fresh[0] = 7;
    UnmapFile(fresh);
    EXPECT_EQ(FileBytes(created), (Bytes{7, 0, 0}));
}

TEST(Folders, CurrentFolderAndDiskFigures) {
    char folder[CurrentFolderSize];
    EXPECT_TRUE(GetCurrentFolder(folder));
    EXPECT_EQ(folder[0], '/');
    // The figures come back in the globals DiskSectorsPerCluster and DiskTotalClusters. Drive 0
    // has to exist, and drive 1 is A; a missing drive is marked by -1 sectors per cluster.
    GetDiskFree(0);
    EXPECT_GT(DiskSectorsPerCluster, 0);
    EXPECT_GT(DiskTotalClusters, 0u);
    GetDiskFree(1);
    EXPECT_EQ(DiskSectorsPerCluster, -1) << "drive A does not exist here";
    char letters[DriveListSize];
    char current = 0;
    // The letters come as one terminated string, and the current drive as a single letter beside
    // it.
    ListDrives(letters, &current);
    EXPECT_EQ(current, 'C');
    EXPECT_STREQ(letters, "C");
}
