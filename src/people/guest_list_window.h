#pragma once
// The guest list: every guest, or guests grouped by thought or by what they are doing.
#include <cstdint>

#include "people/person.h"

inline constexpr int GuestListGroupCapacity = 240;
inline constexpr int GuestListGroupFaceCount = 55;
// Filter kinds; also the summary kinds (0 what they do, 1 what they think).
inline constexpr uint8_t GuestListFilterStatus = 0;
inline constexpr uint8_t GuestListFilterThought = 1;
inline constexpr uint8_t GuestListFilterNone = 0xFF;

struct GuestListGroup {
    PersonText key;
    uint16_t count;
    uint8_t faces[GuestListGroupFaceCount]; // small face image - the first small face, of its first guests
};

// The list's state, kept while it is closed.
struct GuestListStateRecord {
    uint8_t mode;        // 0 individual, 1 summarised
    uint8_t summaryKind; // GuestListFilterStatus or GuestListFilterThought
    uint8_t filterKind;  // GuestListFilterNone, or the kind of key the filter holds
    PersonText filter;   // text id 0xFFFF in a thought filter: any thought naming the ride
    uint16_t highlighted;
    uint16_t lastCount;
    uint16_t groupCount;
    GuestListGroup groups[GuestListGroupCapacity];
    uint8_t rowOrder[GuestListGroupCapacity]; // group index by row, largest first
    uint8_t builtKind;
    uint32_t builtTicks; // world ticks / 256 at the last build
    uint16_t rebuildCountdown;
};
extern GuestListStateRecord GuestListState;

// No filter, the individual mode, no groups; at a new world.
void GuestListStateReset();
// A guest's key under a summary kind: its status, or its newest thought while fresh (text 0 when none).
PersonText GuestListGroupKey(const Entity& guest, uint8_t summaryKind);
// Whether the guest matches the list's filter (every guest without one).
bool GuestListFilterMatch(const Entity& guest);
// The summarised mode's groups, made again when the summary kind changed or, every 320 steps, when
// the world has moved on.
void GuestListGroupsBuild();

// Opens the guest list, or brings the open one to the front.
void GuestListWindowOpen();

// What the list may be opened to show: a ride's guests of a kind, or one thought.
enum class GuestListFilter : uint8_t { ThinkingAbout, OnRide, InQueue, Thought };
// Opens the guest list in the individual mode showing only those guests: of the ride, or for
// Thought those thinking thought type `ride`.
void GuestListWindowOpenFiltered(GuestListFilter filter, uint8_t ride);
