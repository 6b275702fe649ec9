/*
 * Wraps the system's file calls behind 32-bit handles and plain failure values. A file handle is
 * the descriptor itself, while a search handle is an index into a fixed table of name lists, and a
 * mapped view is found again by its base address in a second table. FindFirst takes a snapshot of
 * names that FindNext walks and FindClose releases; FileReplaceBegin and FileReplaceEnd pair up
 * around a temporary file. The tables and the disk figures are globals without a lock.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/path_resolve.h"

int32_t DiskSectorsPerCluster;
uint32_t DiskBytesPerSector;
uint32_t DiskFreeClusters;
uint32_t DiskTotalClusters;

namespace {

int32_t Handle(int descriptor) {
    return descriptor < 0 ? FileFailed : int32_t(descriptor);
}

// A position above INT32_MAX does not fit the result and counts as failed, although the seek
// itself has already moved the file.
int32_t Position(off_t position) {
    return position < 0 || position > INT32_MAX ? FileFailed : int32_t(position);
}

// One running search: the matching names are collected once at the start, and next is the index of
// the first one not yet handed out.
struct Search {
    bool open;
    std::string folder; // with a trailing "/", or empty for the current folder
    std::vector<std::string> names;
    size_t next;
};

constexpr int SearchCount = 8;
std::array<Search, SearchCount> Searches;

// Advances past each name it tries, so a file deleted meanwhile is skipped for good. False means
// the list is used up.
bool SearchFill(Search& search, FindRecord* record) {
    while (search.next < search.names.size()) {
        const std::string& name = search.names[search.next++];
        struct stat info;
        if (stat((search.folder + name).c_str(), &info) != 0) continue; // gone since the search began
        *record = {};
        record->attributes = S_ISDIR(info.st_mode) ? FindAttributeFolder : FindAttributeNormal;
        record->creationTime = info.st_mtime;
        record->lastAccessTime = info.st_atime;
        record->lastWriteTime = info.st_mtime;
        // The size is split into two 32-bit halves: 5368709120 bytes (5 GiB) gives sizeHigh 1 and
        // sizeLow 1073741824.
        record->sizeHigh = uint32_t(uint64_t(info.st_size) >> 32);
        record->sizeLow = uint32_t(info.st_size);
        std::snprintf(record->name, sizeof record->name, "%s", name.c_str());
        return true;
    }
    return false;
}

// munmap needs the length as well as the base, so both are kept. A null base marks a free slot.
struct MappedView {
    void* base;
    size_t length;
};

constexpr int MappedViewCount = 32;
std::array<MappedView, MappedViewCount> MappedViews;

} // namespace

int32_t FileOpenRead(const char* path) {
    return Handle(open(PathResolve(path).c_str(), O_RDONLY | O_CLOEXEC));
}

int32_t FileCreateWrite(const char* path) {
    return Handle(open(PathResolve(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

int32_t FileRead(int32_t handle, void* buffer, uint32_t count, uint32_t capacity) {
    if (count == FileReadToEnd) {
        // The rest is measured by seeking to the end and back: at position 100 of a 250-byte file
        // it is 150. The position must be restored before reading.
        const off_t here = lseek(handle, 0, SEEK_CUR);
        const off_t end = lseek(handle, 0, SEEK_END);
        if (here < 0 || end < 0 || lseek(handle, here, SEEK_SET) < 0) return FileFailed;
        // A position beyond the end leaves nothing to read rather than a negative count.
        const off_t rest = std::max<off_t>(end - here, 0);
        if (rest > off_t(capacity) || rest > INT32_MAX) return FileFailed;
        count = uint32_t(rest);
    }
    if (count > capacity || count > uint32_t(INT32_MAX)) return FileFailed;
    auto* bytes = static_cast<char*>(buffer);
    uint32_t done = 0;
    // The system may hand over less than asked before the end; only the end ends a read.
    while (done < count) {
        const ssize_t got = read(handle, bytes + done, count - done);
        // A signal interrupted the call before any byte moved, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FileFailed;
        if (got == 0) break;
        done += uint32_t(got);
    }
    return int32_t(done);
}

int32_t FileWrite(int32_t handle, const void* buffer, uint32_t count) {
    if (count > uint32_t(INT32_MAX)) return FileFailed;
    const auto* bytes = static_cast<const char*>(buffer);
    uint32_t done = 0;
    while (done < count) {
        const ssize_t put = write(handle, bytes + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        // An error after some bytes went out returns the partial count, so callers must compare
        // the result with count and not only with FileFailed.
        if (put <= 0) return done == 0 ? FileFailed : int32_t(done);
        done += uint32_t(put);
    }
    return int32_t(done);
}

int32_t FileSeekSet(int32_t handle, int32_t position) {
    if (position < 0) return FileFailed;
    return Position(lseek(handle, position, SEEK_SET));
}

int32_t FileSeekCur(int32_t handle, int32_t offset) {
    return Position(lseek(handle, offset, SEEK_CUR));
}

int32_t FileSeekEnd(int32_t handle, int32_t offset) {
    return Position(lseek(handle, offset, SEEK_END));
}

int32_t FileClose(int32_t handle) {
    // Descriptor 0 is normally standard input, so a zeroed handle must not reach close.
    if (handle == 0) return 1;
    return close(handle) == 0 ? 1 : 0;
}

int32_t FileDelete(const char* path) {
    return unlink(PathResolve(path).c_str()) == 0 ? 0 : FileFailed;
}

bool FileMissing(const char* path) {
    struct stat info;
    if (stat(PathResolve(path).c_str(), &info) == 0) return false;
    // ENOTDIR means a folder part of the path is really a file, so nothing can be there. Other
    // errors, such as denied access, do not prove absence and give false.
    return errno == ENOENT || errno == ENOTDIR;
}

int32_t FileRename(const char* from, const char* to) {
    return std::rename(PathResolve(from).c_str(), PathResolve(to).c_str()) == 0 ? 0 : FileFailed;
}

FileReplacement FileReplaceBegin(const char* path) {
    FileReplacement replacement;
    replacement.target = PathResolve(path);
    // Staying in the target's folder keeps both names on one file system, which rename needs. A
    // leftover temporary is truncated by the open below, and two replacements of one target at
    // once would share it.
    replacement.temporary = replacement.target + ".tmp";
    replacement.handle =
        Handle(open(replacement.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    return replacement;
}

bool FileReplaceEnd(FileReplacement& replacement, bool whole) {
    if (replacement.handle == FileFailed) return false;
    const bool closed = FileClose(replacement.handle) != 0;
    // Marks the replacement as finished, so a second call returns false without touching either
    // file.
    replacement.handle = FileFailed;
    // The rename comes after the close because close can still report a failed write; in that case
    // the old target must stay.
    if (closed && whole && std::rename(replacement.temporary.c_str(), replacement.target.c_str()) == 0)
        return true;
    unlink(replacement.temporary.c_str());
    return false;
}

bool FileReadWhole(const char* path, std::vector<uint8_t>* bytes, uint32_t sizeLimit) {
    bytes->clear();
    const int32_t handle = FileOpenRead(path);
    if (handle == FileFailed) return false;
    const int32_t size = FileSeekEnd(handle, 0);
    // The checks run in order: the size is compared as unsigned only once it is known not to be
    // FileFailed, and the file must be back at its start before the read.
    bool good = size != FileFailed && uint32_t(size) <= sizeLimit && FileSeekSet(handle, 0) == 0;
    if (good) {
        bytes->resize(size_t(size));
        // The result must equal the measured size. A file that grew since no longer fits the
        // capacity, and one that shrank returns fewer bytes; both fail. An empty file passes with
        // 0.
        good = FileRead(handle, bytes->data(), FileReadToEnd, uint32_t(bytes->size())) == size;
    }
    FileClose(handle);
    if (!good) bytes->clear();
    return good;
}

std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return {};
    const std::string path(buffer, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

bool FileExists(const char* path) {
    struct stat info;
    return path != nullptr && path[0] != 0 && stat(PathResolve(path).c_str(), &info) == 0;
}

int32_t FindFirst(const char* pattern, FindRecord* record) {
    std::string local = pattern != nullptr ? pattern : "";
    std::replace(local.begin(), local.end(), '\\', '/');
    const size_t slash = local.rfind('/');
    // Only the last part is a pattern: "data\*.dat" searches folder "data/" for "*.dat".
    const std::string namePattern = slash == std::string::npos ? local : local.substr(slash + 1);
    std::string folder = slash == std::string::npos ? "" : PathResolve(local.substr(0, slash + 1).c_str());
    // SearchFill joins folder and name directly, so the separator must be there whatever
    // PathResolve returned.
    if (!folder.empty() && folder.back() != '/') folder += '/';

    const auto free = std::find_if(Searches.begin(), Searches.end(), [](const Search& s) { return !s.open; });
    if (free == Searches.end()) return FileFailed;
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) return FileFailed;
    Search search{true, folder, {}, 0};
    while (const dirent* entry = readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (std::strlen(entry->d_name) >= FindNameSize) continue; // the record cannot name it
        if (NameMatchesPattern(entry->d_name, namePattern.c_str())) search.names.push_back(entry->d_name);
    }
    closedir(directory);
    // readdir promises no order; sorting gives the byte order callers are told of.
    std::sort(search.names.begin(), search.names.end());
    // The table slot is taken only after a first match, so a failed search needs no FindClose.
    if (!SearchFill(search, record)) return FileFailed;
    *free = std::move(search);
    return int32_t(free - Searches.begin());
}

int32_t FindNext(int32_t search, FindRecord* record) {
    if (search < 0 || search >= SearchCount || !Searches[search].open) return 0;
    // Running out of names does not free the slot; the search stays open until FindClose.
    return SearchFill(Searches[search], record) ? 1 : 0;
}

void FindClose(int32_t search) {
    if (search < 0 || search >= SearchCount) return;
    Searches[search] = Search{};
}

void* MapFile(const char* path, int32_t mode, uint32_t size) {
    if (mode != MapFileRead && mode != MapFileReadWrite) return nullptr;
    const auto slot = std::find_if(MappedViews.begin(), MappedViews.end(),
                                   [](const MappedView& v) { return v.base == nullptr; });
    if (slot == MappedViews.end()) return nullptr;
    const bool writable = mode == MapFileReadWrite;
    const int descriptor =
        open(PathResolve(path).c_str(), writable ? O_RDWR | O_CREAT | O_CLOEXEC : O_RDONLY | O_CLOEXEC, 0644);
    if (descriptor < 0) return nullptr;
    struct stat info;
    bool good = fstat(descriptor, &info) == 0;
    // A writable file is only ever grown: 1000 bytes with size 4096 becomes 4096, the new part
    // reading as zeros, while a smaller size just maps less of it.
    if (good && writable && size > uint64_t(info.st_size)) {
        good = ftruncate(descriptor, off_t(size)) == 0;
        info.st_size = off_t(size);
    }
    // With size 0 an empty file gives length 0, which cannot be mapped, so the result is nullptr
    // even when the file was just created.
    const size_t length = size != 0 ? size : size_t(info.st_size);
    void* base = MAP_FAILED;
    // A view past the end of a read-only file would fault when touched.
    if (good && length > 0 && (writable || length <= size_t(info.st_size)))
        base = mmap(nullptr, length, writable ? PROT_READ | PROT_WRITE : PROT_READ,
                    writable ? MAP_SHARED : MAP_PRIVATE, descriptor, 0);
    // The mapping holds its own reference to the file, so the descriptor can go at once whether or
    // not mmap succeeded.
    close(descriptor);
    if (base == MAP_FAILED) return nullptr;
    *slot = {base, length};
    return base;
}

void UnmapFile(void* base) {
    if (base == nullptr) return;
    for (MappedView& view : MappedViews) {
        // A base that is not in the table is ignored, so munmap only ever gets a length recorded
        // by MapFile.
        if (view.base != base) continue;
        munmap(view.base, view.length);
        view = {};
        return;
    }
}

bool GetCurrentFolder(char* buffer) {
    if (getcwd(buffer, CurrentFolderSize) != nullptr) return true;
    buffer[0] = 0;
    return false;
}

void GetDiskFree(int32_t drive) {
    constexpr int32_t DriveC = 3;
    constexpr uint32_t SectorBytes = 512;
    // Set first so that every early return reports failure; the other three figures then keep
    // their earlier values.
    DiskSectorsPerCluster = -1;
    struct statvfs info;
    if (drive != 0 && drive != DriveC) return;
    if (statvfs(drive == 0 ? "." : "/", &info) != 0) return;
    // At least one sector per cluster results; a 4096-byte block gives 4096 / 512 = 8.
    const uint64_t cluster = std::max<uint64_t>(info.f_frsize, SectorBytes);
    DiskSectorsPerCluster = int32_t(cluster / SectorBytes);
    DiskBytesPerSector = SectorBytes;
    // Counts beyond 32 bits are capped at the largest value instead of wrapping to a small one.
    DiskFreeClusters = uint32_t(std::min<uint64_t>(info.f_bavail, UINT32_MAX));
    DiskTotalClusters = uint32_t(std::min<uint64_t>(info.f_blocks, UINT32_MAX));
}

void ListDrives(char* letters, char* current) {
    // The zero fill also supplies the 0 after the last letter.
    std::memset(letters, 0, DriveListSize);
    letters[0] = 'C';
    *current = 'C';
}
