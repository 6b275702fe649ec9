/*
 * Keeps news in two fixed arrays in GameState, a queue and an archive, each read up to its first
 * slot of type NewsTypeNone. NewsAdd appends to the queue, NewsStep times the item at its head,
 * and NewsArchiveHead moves that item to the archive when its time is up or NewsAdd needs room.
 * Items whose subject goes away stay in both lists and are only flagged.
 */
#include "park/news.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/date.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/text_format.h"
#include "ui/sound.h"
#include "ui/window_invalidate.h"

namespace {

// The ticker's time for its item, by how many items the queue holds.
uint16_t TickerTime(int queued) {
    // The count includes the item being shown, so a lone item gets the full 384 steps.
    if (queued <= 1) return 384;
    if (queued <= 3) return 320;
    if (queued <= 5) return 288;
    return 256;
}

int QueuedCount() {
    int count = 0;
    while (count < NewsItemQueueLength && GameState.newsItemQueue[count].type != NewsTypeNone)
        count++;
    return count;
}

// Formatting may run longer than an item holds: it goes into room of its own, then is cut.
void TextStore(NewsItem& item, uint16_t textId) {
    char formatted[4 * NewsTextSize];
    FormatArguments arguments = FormatArgsCursor();
    FormatText(textId, arguments, formatted);
    std::memset(item.text, 0, sizeof item.text);
    // At most 255 bytes are copied over cleared ones, which keeps the last byte 0.
    std::memcpy(item.text, formatted, std::min(std::strlen(formatted), sizeof item.text - 1));
}

template <size_t N> void SubjectMark(NewsItem (&items)[N], uint8_t type, uint32_t subject) {
    for (NewsItem& item : items) {
        // Slots past the end may still hold old items, so the walk must stop here.
        if (item.type == NewsTypeNone) return;
        if (item.type == type && item.subject == subject) item.flags |= NewsItemSubjectGone;
    }
}

} // namespace

void NewsReset() {
    // Emptying the first slot empties the whole list; the rest is left in place.
    GameState.newsItemQueue[0].type = NewsTypeNone;
    GameState.newsArchive[0].type = NewsTypeNone;
    ParkRecord& park = GameState.parkRecord;
    std::memset(park.complaintCooldowns, 0, sizeof park.complaintCooldowns);
    std::memset(park.spare1383, 0, sizeof park.spare1383);
}

void NewsStep() {
    NewsItem& ticker = GameState.newsItemQueue[0];
    if (ticker.type == NewsTypeNone) return;
    if (ticker.ticks < UINT16_MAX) ticker.ticks++;
    if (ticker.ticks == 1 && !TitleModeActive()) SoundPlay(SoundNewsItem, 0x8000);
    // The limit follows the queue as it grows: an item at 300 steps stays while alone (384), but
    // goes at once when four are queued (288).
    if (ticker.ticks >= TickerTime(QueuedCount())) NewsArchiveHead();
}

void NewsAdd(uint8_t type, uint16_t textId, uint32_t subject) {
    constexpr int QueueSlots = NewsItemQueueLength - 1; // the last slot always ends the queue
    int slot = QueuedCount();
    if (slot >= QueueSlots) {
        NewsArchiveHead();
        slot = QueuedCount();
    }
    NewsItem& item = GameState.newsItemQueue[slot];
    // Ends the list after the new item, over whatever an earlier one left there. The slot is at
    // most NewsItemQueueLength - 2, so this stays inside the array.
    GameState.newsItemQueue[slot + 1].type = NewsTypeNone;
    item.type = type;
    item.flags = 0;
    item.subject = subject;
    item.ticks = 0;
    item.monthCounter = GameState.dateMonth;
    item.day = uint8_t(DateDayOfMonth() + 1);
    item.spare0b = 0;
    TextStore(item, textId);
}

void NewsArchiveHead() {
    NewsItem* queue = GameState.newsItemQueue;
    if (queue[0].type == NewsTypeNone) return;
    NewsItem* archive = GameState.newsArchive;
    int slot = 0;
    while (slot < NewsArchiveLength && archive[slot].type != NewsTypeNone)
        slot++;
    // A full archive drops its oldest item, at index 0; it then has no end marker, and readers
    // stop at its length.
    if (slot == NewsArchiveLength) {
        std::move(archive + 1, archive + NewsArchiveLength, archive);
        slot = NewsArchiveLength - 1;
    } else if (slot + 1 < NewsArchiveLength) {
        archive[slot + 1].type = NewsTypeNone;
    }
    archive[slot] = queue[0];
    std::move(queue + 1, queue + NewsItemQueueLength, queue);
    queue[NewsItemQueueLength - 1].type = NewsTypeNone;
    WindowInvalidateByClass(WindowClassRecentMessages);
}

void NewsSubjectRemoved(uint8_t type, uint32_t subject) {
    SubjectMark(GameState.newsItemQueue, type, subject);
    SubjectMark(GameState.newsArchive, type, subject);
    WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarNewsArea);
    WindowInvalidateByClass(WindowClassRecentMessages);
}
