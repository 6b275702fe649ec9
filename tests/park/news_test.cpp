// News items: the queue behind the ticker, the ticker's time, the archive of 50 and items whose
// subject has gone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_state_image.h"
#include "gfx/text_format.h"
#include "park/news.h"

namespace {

constexpr uint16_t TextRideHasCrashed = 1992; // "\x82 has crashed!"
constexpr uint16_t TextRideTime = 1393;       // four texts in a row

class NewsTest : public testing::Test {
  protected:
    // The 0xab fill makes sure that an empty queue and archive come from NewsReset and not from
    // memory that was zero already. The date is fixed here because NewsAdd stamps it on each item.
    void SetUp() override {
        std::memset(GameState.newsItemQueue, 0xab, sizeof GameState.newsItemQueue);
        std::memset(GameState.newsArchive, 0xab, sizeof GameState.newsArchive);
        NewsReset();
        GameState.dateMonth = 10;
        GameState.dateMonthProgress = 0x8000;
    }
    // A news item about ride `subject`, its text naming the subject's number.
    static void Post(uint32_t subject, uint8_t type = NewsTypeRide) {
        // NewsAdd fills its text from the shared format arguments, so they have to be set before
        // the call; otherwise values left by an earlier test would show up in the text.
        FormatArgsSet16(0, 0); // no name
        NewsAdd(type, TextRideHasCrashed, subject);
    }
    // Counts up to the first NewsTypeNone, which ends the queue whatever the slots behind it hold.
    // The bound is tested first, so a full queue is not read past its end.
    static int Queued() {
        int count = 0;
        while (count < NewsItemQueueLength && GameState.newsItemQueue[count].type != NewsTypeNone)
            count++;
        return count;
    }
    static int Archived() {
        int count = 0;
        while (count < NewsArchiveLength && GameState.newsArchive[count].type != NewsTypeNone)
            count++;
        return count;
    }
    // Steps until the ticker's item leaves it.
    static int TickerSteps() {
        // The item is recognised by its subject, so neighbours in the queue need different
        // subjects. A lone item has no successor to compare with; the empty queue ends the count
        // instead. After 999 steps without a change the result is -1.
        const uint32_t subject = GameState.newsItemQueue[0].subject;
        for (int step = 1; step < 1000; step++) {
            NewsStep();
            if (GameState.newsItemQueue[0].subject != subject || Queued() == 0) return step;
        }
        return -1;
    }
};

} // namespace

TEST_F(NewsTest, AnItemKeepsItsTypeSubjectDateAndText) {
    FormatArgsSet16(0, 2); // the Wooden Roller Coaster's name
    NewsAdd(NewsTypeRide, TextRideHasCrashed, 7);
    const NewsItem& item = GameState.newsItemQueue[0];
    EXPECT_EQ(item.type, NewsTypeRide);
    EXPECT_EQ(uint32_t{item.subject}, 7u);
    EXPECT_EQ(item.flags, 0);
    EXPECT_EQ(uint16_t{item.ticks}, 0);
    EXPECT_EQ(uint16_t{item.monthCounter}, 10);
    // 0x8000 of 0x10000 is half the month: 31 / 2 gives 15 whole days gone, and days count from 1,
    // so day 16.
    EXPECT_EQ(item.day, 31 / 2 + 1); // halfway through a month of 31 days
    EXPECT_STREQ(item.text, "Wooden Roller Coaster has crashed!");
    EXPECT_EQ(GameState.newsItemQueue[1].type, NewsTypeNone);
}

TEST_F(NewsTest, AnEleventhItemArchivesTheTickerItemFirst) {
    for (uint32_t subject = 0; subject < 10; subject++)
        Post(subject);
    EXPECT_EQ(Queued(), 10);
    EXPECT_EQ(Archived(), 0);
    // Ten items fit without touching the archive. This one pushes subject 0 out, moves 1 to 10
    // down a slot and leaves the end marker in slot 10.
    Post(10);
    EXPECT_EQ(Queued(), 10);
    ASSERT_EQ(Archived(), 1);
    EXPECT_EQ(uint32_t{GameState.newsArchive[0].subject}, 0u);
    EXPECT_EQ(uint32_t{GameState.newsItemQueue[0].subject}, 1u);
    EXPECT_EQ(uint32_t{GameState.newsItemQueue[9].subject}, 10u);
    EXPECT_EQ(GameState.newsItemQueue[10].type, NewsTypeNone);
}

TEST_F(NewsTest, TheTickerShowsAnItemShorterTheMoreWait) {
    struct Case {
        int queued;
        int steps;
    };
    for (const Case& c : {Case{1, 384}, Case{2, 320}, Case{3, 320}, Case{4, 288}, Case{5, 288}, Case{6, 256},
                          Case{10, 256}}) {
        // Each case needs an empty queue and archive again, as SetUp otherwise runs once for the
        // whole test.
        SetUp();
        for (int i = 0; i < c.queued; i++)
            Post(uint32_t(i));
        EXPECT_EQ(TickerSteps(), c.steps) << c.queued << " queued";
        EXPECT_EQ(Archived(), 1);
        EXPECT_EQ(Queued(), c.queued - 1);
    }
}

TEST_F(NewsTest, TheFiftyFirstArchivedItemDropsTheOldest) {
    // Subjects 0 to 50 pass through the archive one by one. With 50 places, subject 0 falls out,
    // so 1 is first and 50 last.
    for (uint32_t subject = 0; subject < 51; subject++) {
        Post(subject);
        NewsArchiveHead();
    }
    EXPECT_EQ(Archived(), NewsArchiveLength);
    EXPECT_EQ(uint32_t{GameState.newsArchive[0].subject}, 1u);
    EXPECT_EQ(uint32_t{GameState.newsArchive[NewsArchiveLength - 1].subject}, 50u);
    NewsArchiveHead(); // an empty ticker archives nothing
    EXPECT_EQ(uint32_t{GameState.newsArchive[NewsArchiveLength - 1].subject}, 50u);
}

TEST_F(NewsTest, ARemovedSubjectLeavesItsItemsTheirTextButNoButtons) {
    Post(3);
    NewsArchiveHead();
    Post(3);
    Post(4);
    // Same number but another type: an item is marked when both type and subject match.
    Post(3, NewsTypeGuest);
    // A copy, since a pointer to the archived text would compare the text with itself.
    const std::string text = GameState.newsArchive[0].text;
    NewsSubjectRemoved(NewsTypeRide, 3);
    EXPECT_TRUE(GameState.newsArchive[0].flags & NewsItemSubjectGone);
    EXPECT_TRUE(GameState.newsItemQueue[0].flags & NewsItemSubjectGone);
    EXPECT_FALSE(GameState.newsItemQueue[1].flags & NewsItemSubjectGone) << "another ride";
    EXPECT_FALSE(GameState.newsItemQueue[2].flags & NewsItemSubjectGone) << "a guest of that number";
    EXPECT_EQ(std::string(GameState.newsArchive[0].text), text);
}

TEST_F(NewsTest, ALongTextIsCutTo255Bytes) {
    for (int argument = 0; argument < 4; argument++)
        FormatArgsSet16(uint32_t(argument * 2), uint16_t(2858 + argument % 2)); // long award texts
    NewsAdd(NewsTypeLocation, TextRideTime, 0);
    const NewsItem& item = GameState.newsItemQueue[0];
    // The last byte is kept for the terminator, so 255 characters remain of the four long texts.
    EXPECT_EQ(std::strlen(item.text), size_t{NewsTextSize - 1});
    EXPECT_EQ(item.text[NewsTextSize - 1], 0);
}
