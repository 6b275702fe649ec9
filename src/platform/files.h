#pragma once
// Files by handle: thin operations over the system's files. Every name goes through PathResolve, so
// the game's "\" separators and its indifference to letter case both hold. Each operation reports
// failure by its own value.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t FileFailed = -1;
// FileRead's count that reads from the current position to the end of the file.
inline constexpr uint32_t FileReadToEnd = 0xffffffff;

// Little-endian numbers in the bytes of a file.
inline uint16_t LoadLittle16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
inline uint32_t LoadLittle32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void StoreLittle32(uint8_t* p, uint32_t value) {
    for (int i = 0; i < 4; i++)
        p[i] = uint8_t(value >> (8 * i));
}

// A handle, or FileFailed.
int32_t FileOpenRead(const char* path);
// Creates the file for writing, replacing an existing one. A handle, or FileFailed.
int32_t FileCreateWrite(const char* path);
// Reads up to `count` bytes into a buffer of `capacity` bytes: bytes read (0 at the end of the
// file), or FileFailed. A short read is not an error. Count FileReadToEnd reads the rest of the
// file, and fails without reading when the rest does not fit; any other count beyond the capacity
// fails too.
int32_t FileRead(int32_t handle, void* buffer, uint32_t count, uint32_t capacity);
// The same with a buffer of exactly `count` bytes; FileReadToEnd needs the form with a capacity.
inline int32_t FileRead(int32_t handle, void* buffer, uint32_t count) {
    return count == FileReadToEnd ? FileFailed : FileRead(handle, buffer, count, count);
}
// Bytes written, or FileFailed.
int32_t FileWrite(int32_t handle, const void* buffer, uint32_t count);
// The new position, or FileFailed.
int32_t FileSeekSet(int32_t handle, int32_t position);
// Moves by `offset`; the new position, or FileFailed.
int32_t FileSeekCur(int32_t handle, int32_t offset);
// Moves to `offset` from the end (0 gives the file size); the new position, or FileFailed.
int32_t FileSeekEnd(int32_t handle, int32_t offset);
// Non-zero on success (1 for handle 0, which is accepted and ignored), 0 on failure.
int32_t FileClose(int32_t handle);
// 0, or FileFailed.
int32_t FileDelete(const char* path);
// True when nothing is at the path; a file that is there but cannot be opened is not missing.
bool FileMissing(const char* path);
// Puts `from` in the place of `to` in one step, so that `to` is either the old or the new file.
// 0, or FileFailed.
int32_t FileRename(const char* from, const char* to);
// A file written beside its target and put in the target's place only when whole, so that the
// target is either the old or the new file and a failed write keeps the old one. The target's
// name is looked up once, for both steps.
struct FileReplacement {
    std::string target;    // the target's name on this system
    std::string temporary; // the file beside it
    int32_t handle;        // FileFailed when the file beside could not be created
};
FileReplacement FileReplaceBegin(const char* path);
// Closes the file beside and, when `whole`, puts it in the target's place; otherwise, or when that
// fails, deletes it. True when the target was replaced.
bool FileReplaceEnd(FileReplacement& replacement, bool whole);
// The whole file, when it is at most `sizeLimit` bytes; false (and `bytes` empty) otherwise.
bool FileReadWhole(const char* path, std::vector<uint8_t>* bytes, uint32_t sizeLimit);
// The folder of the running program, with a trailing "/"; empty when the system does not tell.
std::string ExecutableFolder();
// True when the name leads to an existing file or folder.
bool FileExists(const char* path);

// --- Finding files by pattern ---------------------------------------------------------------

inline constexpr int FindNameSize = 260;
inline constexpr int FindShortNameSize = 14;
inline constexpr uint32_t FindAttributeFolder = 0x10;
inline constexpr uint32_t FindAttributeNormal = 0x80;

struct FindRecord {
    uint32_t attributes;
    // Seconds since 1970; this system keeps no creation time, which repeats the last change.
    int64_t creationTime;
    int64_t lastAccessTime;
    int64_t lastWriteTime;
    uint32_t sizeHigh;
    uint32_t sizeLow;
    char name[FindNameSize];
    char shortName[FindShortNameSize]; // empty: every name is its own short name
};

// Starts a search for `pattern` ("\" or "/" separated; "*" and "?" in the last part), matches in
// byte order of their names, "." and ".." left out. Fills the first match: a search handle, or
// FileFailed when nothing matches.
int32_t FindFirst(const char* pattern, FindRecord* record);
// Fills the next match; non-zero while one was found.
int32_t FindNext(int32_t search, FindRecord* record);
void FindClose(int32_t search);

// --- Mapping whole files into memory ---------------------------------------------------------

enum MapFileMode : int32_t {
    MapFileRead = 0,      // an existing file, read-only
    MapFileReadWrite = 1, // opened or created; a size grows the file to it
};
// The base of a view of the first `size` bytes (0: the whole file), or nullptr. The view keeps the
// file open until UnmapFile.
void* MapFile(const char* path, int32_t mode, uint32_t size);
// Unmaps a view from MapFile; nullptr is ignored.
void UnmapFile(void* base);

// --- Folders and drives -----------------------------------------------------------------------

inline constexpr int CurrentFolderSize = 128;
// The current folder into a buffer of CurrentFolderSize bytes, terminated; false when it is longer.
bool GetCurrentFolder(char* buffer);

// Filled by GetDiskFree; DiskSectorsPerCluster is -1 after a failed query.
extern int32_t DiskSectorsPerCluster;
extern uint32_t DiskBytesPerSector;
extern uint32_t DiskFreeClusters;
extern uint32_t DiskTotalClusters;
// This system has one drive, "C", the root folder. Drive 0 is the current folder's, n the n-th
// letter from "A".
void GetDiskFree(int32_t drive);
inline constexpr int DriveListSize = 9;
// The current drive's letter, and the letters of the drives (at most 8, a 0 after the last).
void ListDrives(char* letters, char* current);
