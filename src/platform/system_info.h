#pragma once
// Facts about the machine, gathered once at start, and the program's icons.
#include <cstdint>
#include <vector>

inline constexpr int SystemNameSize = 80;

struct SystemInfoRecord {
    int32_t platformId; // -1 (version 0.0, build 0) when the system does not tell
    uint32_t majorVersion;
    uint32_t minorVersion;
    uint32_t build;
    uint16_t processorArchitecture; // 0 x86, 9 x86-64, 12 ARM64, 0xffff unknown
    uint16_t processorLevel;
    uint16_t processorRevision;
    uint32_t processorCount;
    uint32_t totalPageFile;
    uint32_t totalVirtual;
    char userName[SystemNameSize];
    char computerName[SystemNameSize];
    int32_t desktopWidth;
    int32_t desktopHeight;
    uint32_t paletteDevice;
    uint32_t deepDesktop;
    uint32_t modernSystem;
    uint32_t hasMmx;
};

extern SystemInfoRecord SystemInfo;
// Total physical memory in bytes, at most 0xffffffff.
extern uint32_t PhysicalMemory;
extern uint32_t DesktopBitsPerPixel; // 0 until the display tells
// The time of day from ReadSystemTime.
extern uint16_t SystemHour;
extern uint16_t SystemMinute;
extern uint16_t SystemSecond;
extern uint16_t SystemMillisecond;

void ReadSystemInfo();
// The desktop as the display sees it, at start and after every change of it; keeps the derived
// flags current.
void SystemDesktopSet(int32_t width, int32_t height, uint32_t bitsPerPixel);
uint32_t GetMemoryLoad(); // percent in use
uint32_t GetAvailablePhysical();
uint32_t GetAvailablePageFile();
uint32_t GetAvailableVirtual();
void ReadSystemTime();

// --- Icons ---------------------------------------------------------------------------------------

inline constexpr int32_t ProgramIconId = 1; // entries 1 and 2 are the same icon
inline constexpr int32_t IconSize = 32;

struct IconImage {
    int32_t width;
    int32_t height;
    std::vector<uint32_t> argb; // rows top down
};

// An icon handle, or 0.
int32_t LoadIconResource(int32_t id);
// An icon from an 8-bit bitmap file; 0 when it cannot be read.
int32_t LoadIconFile(const char* path);
const IconImage* IconOf(int32_t icon);
void DestroyIconHandle(int32_t icon);
