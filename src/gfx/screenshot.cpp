/*
 * Writes the screen, or another 8-bit picture, as a PCX file. SaveScreenshot looks for an unused
 * name, ScreenWrite describes the screen as a picture, and PcxWrite sends header, coded rows and
 * palette through PcxOutput, which gathers bytes in the shared ScratchBuffer. Nothing else may use
 * that buffer until the last flush.
 */
#include "gfx/screenshot.h"

#include <cstdio>
#include <string>

#include "core/scratch_buffer.h"
#include "gfx/graphics.h"
#include "gfx/text_format.h"
#include "park/startup_paths.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/path_resolve.h"

namespace {

// The buffer goes to the file once it holds this much; a row's codes never exceed the rest.
constexpr size_t FlushThreshold = 65436;
constexpr uint8_t RunMark = 0xC0;
constexpr int RunLengthMax = 63;
constexpr uint32_t ScreenshotNumberLimit = 65535;

struct PcxOutput {
    std::FILE* file;
    size_t used = 0;
    bool failed = false;

    void Flush() {
        // After a failed write later bytes are dropped, but `used` still returns to 0, so Put
        // stays inside the buffer.
        if (used > 0 && !failed && std::fwrite(ScratchBuffer, 1, used, file) != used) failed = true;
        used = 0;
    }
    void Put(uint8_t byte) {
        ScratchBuffer[used++] = byte;
        if (used >= FlushThreshold) Flush();
    }
    void Put16(uint16_t value) {
        Put(uint8_t(value));
        Put(uint8_t(value >> 8));
    }
};

void HeaderWrite(PcxOutput& out, int32_t width, int32_t height) {
    // Padding is measured from here, which holds only while no flush resets `used` inside the
    // header.
    const size_t start = out.used;
    out.Put(0x0A);
    out.Put(5);
    out.Put(1);
    out.Put(8);
    out.Put16(0);
    out.Put16(0);
    // The header holds the last column and row, not the size: 640 wide is stored as 639.
    out.Put16(uint16_t(width - 1));
    out.Put16(uint16_t(height - 1));
    out.Put16(64);
    out.Put16(64);
    while (out.used - start < 64)
        out.Put(0);
    out.Put(0);
    out.Put(1);
    out.Put16(uint16_t(width));
    while (out.used - start < PcxHeaderSize)
        out.Put(0);
}

// Each row is coded by itself: runs never cross into the next row.
void RowWrite(PcxOutput& out, const uint8_t* row, int32_t width) {
    for (int32_t x = 0; x < width;) {
        const uint8_t value = row[x];
        int run = 1;
        while (x + run < width && run < RunLengthMax && row[x + run] == value)
            run++;
        // A byte from 0xC0 up would read as a count, so even a single one gets a count of 1: 0xC8
        // becomes 0xC1 0xC8. Five of 0x20 become 0xC5 0x20, and a run of 70 is split into 63 and
        // 7.
        if (run > 1 || value >= RunMark) out.Put(uint8_t(RunMark + run));
        out.Put(value);
        x += run;
    }
}

} // namespace

bool PcxWrite(const char* path, const PcxPicture& picture) {
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0 || picture.width > 0xffff ||
        picture.height > 0xffff)
        return false;
    std::FILE* file = std::fopen(PathResolve(path).c_str(), "wb");
    if (file == nullptr) return false;
    PcxOutput out{file};
    HeaderWrite(out, picture.width, picture.height);
    for (int32_t y = 0; y < picture.height && !out.failed; y++)
        RowWrite(out, picture.pixels + size_t(y) * size_t(picture.pitch), picture.width);
    out.Put(PcxPaletteMark);
    for (int colour = 0; colour < 256; colour++) {
        const uint8_t* entry = picture.palette + colour * 4;
        out.Put(entry[2]);
        out.Put(entry[1]);
        out.Put(entry[0]);
    }
    out.Flush();
    // Closing can still write buffered bytes, so its result counts towards success.
    const bool closed = std::fclose(file) == 0;
    return !out.failed && closed;
}

bool ScreenWrite(const char* path) {
    if (!ScreenValid) return false;
    const DrawTarget& screen = ScreenDrawTarget;
    return PcxWrite(path,
                    {screen.bits, ScreenWidth, ScreenHeight, screen.width + screen.rowSkip, PaletteBuffer});
}

uint32_t SaveScreenshot() {
    for (uint32_t number = 1; number <= ScreenshotNumberLimit; number++) {
        // The number goes to the formatter low byte first: 300 is 0x2C, 0x01.
        uint8_t argument[2] = {uint8_t(number), uint8_t(number >> 8)};
        FormatArguments arguments = FormatArgumentsOver(argument, sizeof(argument));
        char name[TextBufferSize];
        FormatText(TextScreenshotFileName, arguments, name);
        const std::string path = InstallDirectory() + name;
        if (FileExists(path.c_str())) continue;
        // Only a taken name moves on to the next number; a failed write ends the search.
        return ScreenWrite(path.c_str()) ? number : 0;
    }
    return 0;
}
