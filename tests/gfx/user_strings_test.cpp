/*
 * Checks the table of player-given names: how a slot is chosen, how its id is made up, which names
 * are refused and what a damaged table shows. Names go in through UserStringAllocate and are
 * mostly read back by formatting their id, the way the game shows them. The table is part of the
 * global GameState, so the fixture empties it before a test; without that, slot numbers and
 * duplicate checks would depend on earlier tests.
 */
#include "gfx/user_strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/text_format.h"
#include "support/harness.h"

namespace {

// No arguments are supplied, so a name that skips argument bytes must still show in full when
// there are none to skip.
std::string Name(uint16_t textId) {
    char output[TextBufferSize];
    FormatArguments none = FormatArgumentsOver(nullptr, 0);
    FormatText(textId, none, output);
    return output;
}

class UserStrings : public ::testing::Test {
  protected:
    void SetUp() override { UserStringsReset(); }
};

// An id is 0x8000, plus 1024 for every two argument bytes, plus the slot. Slots are handed out
// from 1023 downwards, so the second name with 4 bytes gets 0x8000 + 2048 + 1022.
TEST_F(UserStrings, AllocateTakesTheHighestFreeSlotAndEncodesTheArgumentCount) {
    uint16_t first = UserStringAllocate("Thunder", 0);
    EXPECT_EQ(first, 0x8000 + 1023);
    uint16_t second = UserStringAllocate("Lightning", 4);
    EXPECT_EQ(second, 0x8000 + 2 * 1024 + 1022);
    uint16_t third = UserStringAllocate("Rain", 6);
    EXPECT_EQ(third, 0x8000 + 3 * 1024 + 1021);
    EXPECT_EQ(Name(first), "Thunder");
    EXPECT_EQ(Name(second), "Lightning");
    EXPECT_EQ(Name(third), "Rain");
}

TEST_F(UserStrings, DuplicateNamesFailAndLetterCaseCounts) {
    // Cleared first so that the error checked below can only come from the calls in this test.
    GameCommandErrorText = 0;
    ASSERT_NE(UserStringAllocate("Big Wheel", 0), 0);
    // The argument count differs, but the words alone decide whether a name is in use.
    EXPECT_EQ(UserStringAllocate("Big Wheel", 4), 0);
    EXPECT_EQ(GameCommandErrorText, TextChosenNameInUse);
    EXPECT_NE(UserStringAllocate("big wheel", 0), 0);
    EXPECT_NE(UserStringAllocate("Big Wheel ", 0), 0);
    EXPECT_TRUE(StringsEqual("Big Wheel", "Big Wheel"));
    EXPECT_FALSE(StringsEqual("Big Wheel", "big wheel"));
}

TEST_F(UserStrings, LongNamesAreCutTo31Characters) {
    const char* forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    uint16_t id = UserStringAllocate(forty, 0);
    ASSERT_NE(id, 0);
    EXPECT_EQ(Name(id), std::string(forty, 31));
    EXPECT_EQ(GameState.userStringTable[id & 0x3FF].text[31], 0);
    // Another name that is the same once cut would show the same words: it is in use.
    EXPECT_EQ(UserStringAllocate("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdeXYZ", 0), 0);
    EXPECT_EQ(GameCommandErrorText, TextChosenNameInUse);
}

TEST_F(UserStrings, FullTableFailsUntilANameIsFreed) {
    uint16_t ids[UserStringCount];
    for (int i = 0; i < UserStringCount; ++i) {
        ids[i] = UserStringAllocate(("Guest " + std::to_string(i)).c_str(), 0);
        ASSERT_NE(ids[i], 0) << i;
    }
    EXPECT_EQ(UserStringAllocate("One Too Many", 0), 0);
    EXPECT_EQ(GameCommandErrorText, TextTooManyNames);

    // Ids of game texts lie below 0x8000, so freeing one must not clear the slot its low bits
    // happen to match.
    UserStringFree(1112); // a game text id changes nothing
    EXPECT_EQ(UserStringAllocate("One Too Many", 0), 0);

    UserStringFree(ids[500]);
    uint16_t reused = UserStringAllocate("One Too Many", 2);
    // Slots alone are compared: the new name has 2 argument bytes, which changes the bits above
    // the slot number.
    EXPECT_EQ(reused & 0x3FF, ids[500] & 0x3FF);
    EXPECT_EQ(Name(reused), "One Too Many");

    UserStringsReset();
    EXPECT_EQ(Name(reused), "");
    EXPECT_NE(UserStringAllocate("One Too Many", 0), 0);
}

TEST_F(UserStrings, EmptyNameIsRefusedWithoutTakingASlot) {
    EXPECT_EQ(UserStringAllocate("", 0), 0);
    // Getting the top slot shows that the refused call took none.
    EXPECT_EQ(UserStringAllocate("Kept", 0), 0x8000 + 1023);
}

TEST_F(UserStrings, SlotWithoutTerminatorFromAFileShowsAtMost31Characters) {
    std::memset(GameState.userStringTable[5].text, 'A', UserStringSize);
    EXPECT_EQ(Name(0x8000 + 5), std::string(31, 'A'));
    EXPECT_EQ(std::string(UserStringText(0x8000 + 5)), std::string(31, 'A'));
    EXPECT_EQ(std::string(UserStringText(0x9005)), "");
    EXPECT_EQ(std::string(UserStringText(5)), "");
}

} // namespace

namespace {

TEST_F(UserStrings, ANameFromAFileShowsNoControlCodes) {
    // A control code at a name's end would take parameter bytes from beyond the name.
    std::memcpy(GameState.userStringTable[5].text, "Big\x17\x01Wheel\x17", 11);
    EXPECT_EQ(Name(0x8000 + 5), "BigWheel");
}

TEST(UserStringsInGame, ANewWorldForgetsEveryName) {
    GameHarness game;
    game.RunUntilTitle();
    uint16_t id = UserStringAllocate("Old Park", 4);
    ASSERT_NE(id, 0);
    WorldReset();
    EXPECT_EQ(Name(id), "");
    // The same id can come back only if the reset freed its slot and removed the name, which would
    // otherwise be refused as in use.
    EXPECT_EQ(UserStringAllocate("Old Park", 4), id);
}

} // namespace
