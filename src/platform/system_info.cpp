/*
 * Fills a global record with facts about the machine and keeps up to eight icon images under small
 * integer handles. ReadSystemInfo clears and refills the record, then ends in SystemDesktopSet,
 * whose flags depend on the version just read. Free memory and memory load are asked of the system
 * anew on each call, through the same helper that supplied the totals. Icon loaders put an image
 * into a shared array of slots, IconOf finds it by handle, and DestroyIconHandle frees the slot
 * for the next load. Nothing here takes a lock, so calls that change this state must not overlap.
 */
#include "platform/system_info.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/bitmap_file.h"

SystemInfoRecord SystemInfo;
uint32_t PhysicalMemory;
uint32_t DesktopBitsPerPixel;
uint16_t SystemHour;
uint16_t SystemMinute;
uint16_t SystemSecond;
uint16_t SystemMillisecond;

namespace {

constexpr int32_t PlatformNt = 2;
constexpr int IconCount = 8;

// Saturates instead of wrapping: 8 GiB becomes 0xffffffff, where a plain cast would give 0.
uint32_t Clamp32(uint64_t value) {
    return uint32_t(std::min<uint64_t>(value, UINT32_MAX));
}

struct MemoryStatus {
    uint64_t totalPhysical;
    uint64_t freePhysical;
    uint64_t totalSwap;
    uint64_t freeSwap;
};

// Gives all zeros when the system call fails, so callers must be ready for a total of 0.
MemoryStatus MemoryRead() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return {};
    // The counts are in units of mem_unit bytes; the 64-bit unit makes the products 64-bit too. A
    // unit of 0 is taken as single bytes.
    const uint64_t unit = info.mem_unit != 0 ? info.mem_unit : 1;
    return {info.totalram * unit, (info.freeram + info.bufferram) * unit, info.totalswap * unit,
            info.freeswap * unit};
}

uint16_t Architecture(const char* machine) {
    if (std::strcmp(machine, "x86_64") == 0) return 9;
    if (std::strcmp(machine, "aarch64") == 0) return 12;
    // Matches the whole family from i386 to i686.
    if (machine[0] == 'i' && std::strstr(machine, "86") != nullptr) return 0;
    return 0xffff;
}

// The program's icon: a loop of track over a green hill under a blue sky.
IconImage ProgramIcon() {
    IconImage icon{IconSize, IconSize, std::vector<uint32_t>(IconSize * IconSize)};
    for (int y = 0; y < IconSize; y++) {
        for (int x = 0; x < IconSize; x++) {
            const int dx = x - 16;
            const int dy = y - 13;
            const int ring = dx * dx + dy * dy;
            uint32_t colour = 0xff5a9be6;                       // sky
            if (y > 22 - std::abs(dx) / 4) colour = 0xff3c9a3c; // hill
            // Tested last so that the loop covers the hill. The squared distances 64 and 100 make
            // a band from 8 to 10 pixels around (16, 13): the pixel (16, 23) has ring 100 and lies
            // on the hill, yet turns red.
            if (ring >= 64 && ring <= 100) colour = 0xffd02020; // the loop
            icon.argb[size_t(y * IconSize + x)] = colour;
        }
    }
    return icon;
}

std::array<IconImage, IconCount> Icons;

// A slot is free while its argb is empty. The handle is the index plus one, which leaves 0 to mean
// that all slots are taken; the image is then dropped.
int32_t IconKeep(IconImage&& image) {
    for (size_t i = 0; i < Icons.size(); i++) {
        if (!Icons[i].argb.empty()) continue;
        Icons[i] = std::move(image);
        return int32_t(i) + 1;
    }
    return 0;
}

} // namespace

void ReadSystemInfo() {
    SystemInfo = {};
    struct utsname name;
    int major = 0;
    int minor = 0;
    int build = 0;
    // Two numbers are enough: "6.8.0-41" gives 6, 8, 0, while "6.8-rc1" stops after the minor
    // number and leaves build at 0.
    if (uname(&name) == 0 && std::sscanf(name.release, "%d.%d.%d", &major, &minor, &build) >= 2) {
        SystemInfo.platformId = PlatformNt;
        SystemInfo.majorVersion = uint32_t(major);
        SystemInfo.minorVersion = uint32_t(minor);
        SystemInfo.build = uint32_t(build);
        SystemInfo.processorArchitecture = Architecture(name.machine);
        std::snprintf(SystemInfo.computerName, sizeof SystemInfo.computerName, "%s", name.nodename);
    } else {
        SystemInfo.platformId = -1;
        SystemInfo.processorArchitecture = 0xffff;
    }
    // sysconf returns -1 when it cannot tell; the count is then 1.
    SystemInfo.processorCount = uint32_t(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
    const MemoryStatus memory = MemoryRead();
    PhysicalMemory = Clamp32(memory.totalPhysical);
    // The sum is made in 64 bits and clamped afterwards, so physical memory plus swap cannot wrap.
    SystemInfo.totalPageFile = Clamp32(memory.totalPhysical + memory.totalSwap);
    struct rlimit space;
    SystemInfo.totalVirtual = getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY
                                  ? Clamp32(space.rlim_cur)
                                  : UINT32_MAX;
    // Without a password entry the name stays the empty string that clearing the record left.
    if (const passwd* user = getpwuid(getuid()))
        std::snprintf(SystemInfo.userName, sizeof SystemInfo.userName, "%s", user->pw_name);
    // Every processor this runs on has the multimedia instructions.
    SystemInfo.hasMmx = 1;
    // Must follow the version, which modernSystem is derived from. The colour depth lives outside
    // the record and so survives the clearing above.
    SystemDesktopSet(SystemInfo.desktopWidth, SystemInfo.desktopHeight, DesktopBitsPerPixel);
}

void SystemDesktopSet(int32_t width, int32_t height, uint32_t bitsPerPixel) {
    SystemInfo.desktopWidth = width;
    SystemInfo.desktopHeight = height;
    DesktopBitsPerPixel = bitsPerPixel;
    // A depth of 8 sets both paletteDevice and deepDesktop, 32 sets only deepDesktop, and 4 sets
    // neither but still allows modernSystem when the major version is at least 4.
    SystemInfo.paletteDevice = bitsPerPixel == 8 ? 1 : 0;
    SystemInfo.deepDesktop = bitsPerPixel > 7 ? 1 : 0;
    SystemInfo.modernSystem = SystemInfo.majorVersion >= 4 && bitsPerPixel >= 4 ? 1 : 0;
}

uint32_t GetMemoryLoad() {
    const MemoryStatus memory = MemoryRead();
    // Zero means that the reading failed; returning here also avoids dividing by it.
    if (memory.totalPhysical == 0) return 0;
    // Capping free at total keeps the unsigned subtraction from wrapping. With 8 GiB in all and 2
    // GiB free the result is 75.
    return uint32_t((memory.totalPhysical - std::min(memory.freePhysical, memory.totalPhysical)) * 100 /
                    memory.totalPhysical);
}

uint32_t GetAvailablePhysical() {
    return Clamp32(MemoryRead().freePhysical);
}

uint32_t GetAvailablePageFile() {
    const MemoryStatus memory = MemoryRead();
    return Clamp32(memory.freePhysical + memory.freeSwap);
}

uint32_t GetAvailableVirtual() {
    return SystemInfo.totalVirtual;
}

// Stores UTC, not local time. All four parts come from one clock reading, so they belong to the
// same instant.
void ReadSystemTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    gmtime_r(&now.tv_sec, &parts);
    SystemHour = uint16_t(parts.tm_hour);
    SystemMinute = uint16_t(parts.tm_min);
    SystemSecond = uint16_t(parts.tm_sec);
    SystemMillisecond = uint16_t(now.tv_nsec / 1000000);
}

int32_t LoadIconResource(int32_t id) {
    if (id != ProgramIconId && id != ProgramIconId + 1) return 0;
    return IconKeep(ProgramIcon());
}

int32_t LoadIconFile(const char* path) {
    BitmapImage bitmap;
    if (!BitmapLoad(path, &bitmap)) return 0;
    IconImage icon{bitmap.width, bitmap.height, std::vector<uint32_t>(bitmap.pixels.size())};
    for (size_t i = 0; i < bitmap.pixels.size(); i++) {
        const PaletteColour& c = bitmap.palette[bitmap.pixels[i]];
        // The palette has no alpha of its own here, so each pixel is made opaque.
        icon.argb[i] = 0xff000000u | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
    }
    return IconKeep(std::move(icon));
}

// The pointer leads into the slot itself: it is good until the icon is destroyed, after which a
// later load may reuse both slot and handle.
const IconImage* IconOf(int32_t icon) {
    if (icon < 1 || icon > IconCount || Icons[size_t(icon - 1)].argb.empty()) return nullptr;
    return &Icons[size_t(icon - 1)];
}

void DestroyIconHandle(int32_t icon) {
    // IconOf does the range check, so 0, a handle out of range or one already destroyed is
    // ignored.
    if (IconOf(icon) != nullptr) Icons[size_t(icon - 1)] = {};
}
