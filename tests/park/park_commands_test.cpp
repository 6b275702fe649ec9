/*
 * Checks the game commands that rename the park, open or close it, set its entrance fee and colour
 * staff uniforms. Commands go through GameCommandExecute, where GameCommandFlagApply carries them
 * out and flags of 0 make a test pass that reports the result without changing the game. A name
 * travels as three calls in a fixed order, and the last one decides the outcome. Refused commands
 * and test passes are compared with a GameStateSnapshot taken just before them, so a stray write
 * shows up even when the result is right.
 */
#include <gtest/gtest.h>

#include <string>

#include "gfx/text_format.h"
#include "gfx/user_strings.h"
#include "park/finance.h"
#include "park_fixture.h"
#include "support/game_command_print.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"

namespace {

constexpr GameCommand RenameCommand = GameCommand::ParkRename;

void NewPark() {
    // EmptyPark resets the park record, so the flags are cleared after it. Freed user strings keep
    // names from an earlier test from counting as taken.
    EmptyPark();
    UserStringsReset();
    Park().flags = 0;
}

GameCommandArgs Values(uint32_t first, uint32_t second = 0) {
    GameCommandArgs args;
    args.values[0] = first;
    args.values[1] = second;
    return args;
}

int32_t Command(GameCommand command, GameCommandArgs args, uint16_t flags = GameCommandFlagApply) {
    return GameCommandExecute(command, flags, args);
}

// Sends a name as the park window does: three applied parts. Part 0 runs with `lastFlags`.
int32_t Rename(const char* name, uint16_t lastFlags = GameCommandFlagApply) {
    // The first two parts have to succeed before the last one is sent, and its result is the
    // result of the whole rename. With `lastFlags` 0 the first two are still applied, because the
    // last part needs them to judge the full name.
    GameCommandArgs parts[3];
    GameCommandNameSplit(name, parts);
    EXPECT_EQ(GameCommandExecute(RenameCommand, GameCommandFlagApply, parts[0]), 0);
    EXPECT_EQ(GameCommandExecute(RenameCommand, GameCommandFlagApply, parts[1]), 0);
    return GameCommandExecute(RenameCommand, lastFlags, parts[2]);
}

std::string ParkName() {
    uint8_t block[4];
    // The formatter reads its arguments from a block of bytes, so the 32-bit argument is copied
    // into one of the same size. The returned string is a copy and outlives the local buffer.
    const uint32_t argument = Park().nameArgument;
    std::memcpy(block, &argument, sizeof block);
    FormatArguments arguments = FormatArgumentsOver(block, sizeof block);
    char name[TextBufferSize];
    FormatText(Park().nameTextId, arguments, name);
    return name;
}

} // namespace

TEST(ParkCommands, RenameGivesThePlayersNameAndFreesTheOldOne) {
    NewPark();
    EXPECT_EQ(Rename("Thunder Valley"), 0);
    EXPECT_EQ(ParkName(), "Thunder Valley");
    // The id is kept so that its slot can be looked at again once the next rename has replaced it.
    const uint16_t first = Park().nameTextId;
    EXPECT_TRUE(UserStringIdIs(first));
    EXPECT_EQ(UserStringArgumentWords(first), 2); // stands in for the name's 32-bit argument

    EXPECT_EQ(Rename("Gyro Gardens"), 0);
    EXPECT_EQ(ParkName(), "Gyro Gardens");
    EXPECT_STREQ(UserStringText(first), ""); // the old name's slot is free again

    // A name of 36 bytes is cut and ends in a terminator.
    EXPECT_EQ(Rename("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), 0);
    // 26 letters and 5 digits make 31 characters, which with the terminator fill 32 bytes.
    EXPECT_EQ(ParkName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");
}

TEST(ParkCommands, RenameRefusesEmptyAndTakenNamesAndAcceptsTheSameName) {
    NewPark();
    // A ride's name takes a user string slot too, and the park may not share it. A return of 0
    // would mean that no slot was given.
    const uint16_t ride = UserStringAllocate("Corkscrew", 4);
    ASSERT_NE(ride, 0);

    struct Case {
        const char* name;
        int32_t result;
        uint16_t text;
    };
    const Case cases[] = {
        {"", GameCommandFailure, TextInvalidParkName},
        {"Corkscrew", GameCommandFailure, TextChosenNameInUse},
        {"Unnamed Park", 0, GameCommandNoText}, // already its name: nothing changes
    };
    for (const Case& c : cases) {
        GameStateSnapshot before;
        // Dismissed for each case, so that the message read below cannot be left over from the
        // case before.
        ErrorWindowDismiss();
        EXPECT_EQ(Rename(c.name), c.result) << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_EQ(ErrorWindowShown().message, c.result == 0 ? 0 : c.text) << c.name;
        EXPECT_EQ(ParkName(), "Unnamed Park") << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }

    // Every slot taken: the allocator's own message.
    for (int slot = 0; UserStringAllocate(("name " + std::to_string(slot)).c_str(), 4) != 0; slot++) {
    }
    // The loop above stores "name 0", "name 1" and so on, all different, until the allocator
    // returns 0. The new name is valid and unused, so the lack of a slot is what refuses it.
    EXPECT_EQ(Rename("Full House"), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextTooManyNames);
    EXPECT_EQ(ParkName(), "Unnamed Park");
}

TEST(ParkCommands, OpenFeeAndUniformColourChangeOnlyWhatTheyName) {
    NewPark();
    // An unrelated flag is set beforehand to show that opening and closing touch nothing but
    // ParkFlagOpen. Opening twice shows that the command sets the flag and does not toggle it.
    Park().flags = ParkFlagObjectiveAchieved;
    EXPECT_EQ(Command(GameCommand::ParkOpenSet, Values(1)), 0);
    EXPECT_EQ(uint32_t{Park().flags}, ParkFlagOpen | ParkFlagObjectiveAchieved);
    EXPECT_EQ(Command(GameCommand::ParkOpenSet, Values(1)), 0);
    EXPECT_EQ(uint32_t{Park().flags}, ParkFlagOpen | ParkFlagObjectiveAchieved);
    EXPECT_EQ(Command(GameCommand::ParkOpenSet, Values(0)), 0);
    EXPECT_EQ(uint32_t{Park().flags}, ParkFlagObjectiveAchieved);

    EXPECT_EQ(Command(GameCommand::ParkEntranceFeeSet, Values(0)), 0);
    EXPECT_EQ(uint16_t{Park().entranceFee}, 0);
    EXPECT_EQ(Command(GameCommand::ParkEntranceFeeSet, Values(EntranceFeeHighest)), 0);
    EXPECT_EQ(uint16_t{Park().entranceFee}, EntranceFeeHighest);

    // Staff type 2 gets colour 26, while types 0 and 1 keep the 24 and 6 that ParkReset gave them.
    EXPECT_EQ(Command(GameCommand::StaffColourSet, Values(2, 26)), 0);
    EXPECT_EQ(Park().staffUniformColours[0], 24);
    EXPECT_EQ(Park().staffUniformColours[1], 6);
    EXPECT_EQ(Park().staffUniformColours[2], 26);
    EXPECT_EQ(int32_t{Park().cash}, StartingCash); // none of them costs anything
}

TEST(ParkCommands, TestPassesLeaveTheGameAsItWas) {
    NewPark();
    // The first two parts of a name are only kept on applied calls; the test pass is the last.
    {
        GameStateSnapshot before;
        EXPECT_EQ(Rename("Quiet Meadow", 0), 0);
        EXPECT_TRUE(before.Unchanged());
    }
    struct Case {
        GameCommand command;
        GameCommandArgs args;
    };
    // Each value differs from what NewPark leaves (closed, fee 100, colour 24), so a test pass
    // that wrote it would be noticed.
    const Case cases[] = {
        {GameCommand::ParkOpenSet, Values(1)},
        {GameCommand::ParkEntranceFeeSet, Values(500)},
        {GameCommand::StaffColourSet, Values(0, 3)},
    };
    for (const Case& c : cases) {
        GameStateSnapshot before;
        EXPECT_EQ(Command(c.command, c.args, 0), 0) << c.command;
        EXPECT_TRUE(before.Unchanged()) << c.command;
    }
}

TEST(ParkCommands, OutOfRangeArgumentsFailAndChangeNothing) {
    NewPark();
    // The first value is the part number; parts 0 to 2 exist, so 3 is the first bad one.
    GameCommandArgs badPart = Values(3);
    struct Case {
        const char* name;
        GameCommand command;
        GameCommandArgs args;
    };
    // Most rows sit just past a limit. 0x10064 cut to 16 bits would be 100, a valid fee and the
    // one already set, so there the failure result matters more than the snapshot. 0xffffffff
    // would be -1 if read as signed and could slip under an upper limit.
    const Case cases[] = {
        {"name part 3", RenameCommand, badPart},
        {"open 2", GameCommand::ParkOpenSet, Values(2)},
        {"fee above the highest", GameCommand::ParkEntranceFeeSet, Values(EntranceFeeHighest + 1)},
        {"fee that would wrap", GameCommand::ParkEntranceFeeSet, Values(0x10064)},
        {"entertainers wear no uniform", GameCommand::StaffColourSet, Values(3, 5)},
        {"staff type past the table", GameCommand::StaffColourSet, Values(0xffffffff, 5)},
        {"no such colour", GameCommand::StaffColourSet, Values(1, UniformColourCount)},
    };
    for (const Case& c : cases) {
        GameStateSnapshot before;
        EXPECT_EQ(Command(c.command, c.args), GameCommandFailure) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }
}
