/*
 * Maps a text id to a fixed string by scanning a constant table from the top.
 */
#include "gfx/game_text.h"

namespace {

struct GameTextEntry {
    uint16_t id;
    const char* text;
};

constexpr GameTextEntry GameTextTable[] = {
    {821, "Unable to access graphic data file"},
    {822, "Missing or inaccessible data file"},
    {836, "Game Initialization Failed"},
    {837, "Unable to start game in a minimized state"},
    {838, "Unable to initialize graphics system"},
    {2051, "March"},
    {2052, "April"},
    {2053, "May"},
    {2054, "June"},
    {2055, "July"},
    {2056, "August"},
    {2057, "September"},
    {2058, "October"},
    {2876, "Gyrovale is already running"},
    {2951, "Gyrovale"},
    {2952, "Build the park, run it, and keep your guests happy"},
};

} // namespace

// An id the table lacks gives an empty string, so the result is never null. The pointers are to
// literals, which last the whole run and must not be freed.
const char* GameTextGet(uint16_t textId) {
    for (const GameTextEntry& entry : GameTextTable) {
        if (entry.id == textId) return entry.text;
    }
    return "";
}
