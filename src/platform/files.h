#pragma once
// Files by handle: thin operations over the system's files. Names may use the game's "\"
// separators; they are mapped to "/". Each operation reports failure by its own value.
#include <cstdint>

inline constexpr int32_t FileFailed = -1;
// FileRead's count that reads from the current position to the end of the file.
inline constexpr uint32_t FileReadToEnd = 0xffffffff;

// A handle, or FileFailed.
int32_t FileOpenRead(const char* path);
// Creates the file for writing, replacing an existing one. A handle, or FileFailed.
int32_t FileCreateWrite(const char* path);
// Bytes read (0 at the end of the file), or FileFailed. A short read is not an error.
int32_t FileRead(int32_t handle, void* buffer, uint32_t count);
// Bytes written, or FileFailed.
int32_t FileWrite(int32_t handle, const void* buffer, uint32_t count);
// The new position, or FileFailed.
int32_t FileSeekSet(int32_t handle, int32_t position);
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
