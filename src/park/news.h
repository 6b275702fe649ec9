#pragma once
// News messages: a queue whose first item runs in the ticker, and an archive of read items.
#include <cstddef>
#include <cstdint>

// News types, by what their subject is.
enum NewsType : uint8_t {
    NewsTypeNone = 0,  // an empty slot: the end of a list
    NewsTypeRide = 1,  // a ride index
    NewsTypeGuest = 2, // a person entity index
    NewsTypeStaff = 3,
    NewsTypeFinances = 4, // the finances window page
    NewsTypeLocation = 5, // a map position: x in the low word, y in the high word
    NewsTypeResearch = 6, // a research item
    NewsTypeGuestThought = 7,
    NewsTypeAwards = 8,
};
inline constexpr int NewsTypeCount = 9;
// What a type's item offers: a place on the map, a window of its subject.
enum NewsTypeFlag : uint8_t { NewsTypeFlagLocation = 0x01, NewsTypeFlagWindow = 0x02 };
inline constexpr uint8_t NewsTypeFlags[NewsTypeCount] = {0, 3, 3, 3, 2, 1, 2, 2, 2};

enum NewsItemFlag : uint8_t {
    NewsItemSubjectGone = 0x01, // the subject no longer exists: no buttons
};

inline constexpr int NewsTextSize = 256;

#pragma pack(push, 1)
struct NewsItem {
    uint8_t type; // NewsType
    uint8_t flags;
    uint32_t subject;
    uint16_t ticks;        // steps shown in the ticker
    uint16_t monthCounter; // when posted
    uint8_t day;           // of the month when posted, from 1
    uint8_t spare0b;
    char text[NewsTextSize]; // the last byte always 0
};
#pragma pack(pop)
static_assert(sizeof(NewsItem) == 268);
static_assert(offsetof(NewsItem, subject) == 2);
static_assert(offsetof(NewsItem, monthCounter) == 8);
static_assert(offsetof(NewsItem, text) == 12);

inline constexpr uint8_t SoundNewsItem = 39;

void NewsReset();
// Runs the ticker: counts its item's time and archives it when that is up.
void NewsStep();
// Posts a news item of `type` about `subject`; the text's arguments are in FormatArgs.
void NewsAdd(uint8_t type, uint16_t textId, uint32_t subject);
// Moves the ticker item into the archive and the queue up by one.
void NewsArchiveHead();
// Marks every queued and archived item about the subject as having lost it.
void NewsSubjectRemoved(uint8_t type, uint32_t subject);
