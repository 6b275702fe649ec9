// Formatting the texts a window shows every frame, in a Release build.
#include <benchmark/benchmark.h>

#include "gfx/text_format.h"
#include "gfx/user_strings.h"

// A ride's status line: a nested default name, money and a grouped count.
static void BM_FormatNestedMoneyText(benchmark::State& state) {
    FormatArgsSet16(0, 1);   // the ride's name: text 1 ...
    FormatArgsSet16(2, 257); // ... with its type name
    FormatArgsSet16(4, 3);   // ... and number
    FormatArgsSet32(6, 123456789);
    static constexpr char Source[] = TEXT_ARGUMENT ": " TEXT_MONEY " " TEXT_GROUPED16 " guests";
    for (auto _ : state) {
        FormatArguments arguments = FormatArgsCursor();
        benchmark::DoNotOptimize(FormatTextFrom(Source, arguments, TextBuffer, TextBufferSize));
    }
}
BENCHMARK(BM_FormatNestedMoneyText);

// Allocating names into a nearly full table: every allocation compares against all used slots.
static void BM_UserStringAllocateAndFree(benchmark::State& state) {
    UserStringsReset();
    char name[16];
    for (int i = 0; i < UserStringCount - 1; ++i) {
        FormatIntegerGrouped(i, name, sizeof name);
        UserStringAllocate(name, 0);
    }
    for (auto _ : state) {
        uint16_t id = UserStringAllocate("Last Free Slot", 0);
        UserStringFree(id);
    }
}
BENCHMARK(BM_UserStringAllocateAndFree);
