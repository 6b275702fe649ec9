#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// The game's names use "\"; a name that letter case alone tells apart is not looked up yet.
std::string LocalPath(const char* path) {
    std::string local = path != nullptr ? path : "";
    for (char& c : local)
        if (c == '\\') c = '/';
    return local;
}

int32_t Handle(int descriptor) {
    return descriptor < 0 ? FileFailed : int32_t(descriptor);
}

int32_t Position(off_t position) {
    return position < 0 || position > INT32_MAX ? FileFailed : int32_t(position);
}

} // namespace

int32_t FileOpenRead(const char* path) {
    return Handle(open(LocalPath(path).c_str(), O_RDONLY | O_CLOEXEC));
}

int32_t FileCreateWrite(const char* path) {
    return Handle(open(LocalPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

int32_t FileRead(int32_t handle, void* buffer, uint32_t count) {
    if (count == FileReadToEnd) {
        const off_t here = lseek(handle, 0, SEEK_CUR);
        const off_t end = lseek(handle, 0, SEEK_END);
        if (here < 0 || end < 0 || lseek(handle, here, SEEK_SET) < 0) return FileFailed;
        count = end > here ? uint32_t(std::min<off_t>(end - here, INT32_MAX)) : 0;
    }
    if (count > uint32_t(INT32_MAX)) count = INT32_MAX;
    auto* bytes = static_cast<char*>(buffer);
    uint32_t done = 0;
    // The system may hand over less than asked before the end; only the end ends a read.
    while (done < count) {
        const ssize_t got = read(handle, bytes + done, count - done);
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
        if (put <= 0) return done == 0 ? FileFailed : int32_t(done);
        done += uint32_t(put);
    }
    return int32_t(done);
}

int32_t FileSeekSet(int32_t handle, int32_t position) {
    if (position < 0) return FileFailed;
    return Position(lseek(handle, position, SEEK_SET));
}

int32_t FileSeekEnd(int32_t handle, int32_t offset) {
    return Position(lseek(handle, offset, SEEK_END));
}

int32_t FileClose(int32_t handle) {
    if (handle == 0) return 1;
    return close(handle) == 0 ? 1 : 0;
}

int32_t FileDelete(const char* path) {
    return unlink(LocalPath(path).c_str()) == 0 ? 0 : FileFailed;
}

bool FileMissing(const char* path) {
    struct stat info;
    if (stat(LocalPath(path).c_str(), &info) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR;
}

int32_t FileRename(const char* from, const char* to) {
    return std::rename(LocalPath(from).c_str(), LocalPath(to).c_str()) == 0 ? 0 : FileFailed;
}
