/*
 * Checks the music calls where there is no MIDI sequencer: opening, playing and volume report
 * failure, while closing succeeds.
 */
#include <gtest/gtest.h>

#include "platform/music.h"

TEST(Music, WithNoSequencerOnlyClosingSucceeds) {
    InitMusic();
    EXPECT_EQ(MusicMidiKind, MidiKindNone);
    using Call = int32_t (*)();
    const Call failing[] = {MidiPlayFromStart, MidiStop, MidiResume, MidiIsPlaying};
    for (Call call : failing)
        EXPECT_EQ(call(), 0);
    EXPECT_EQ(MidiOpen("Data\\MUSIC.MID"), 0);
    EXPECT_EQ(MidiSetVolume(0xffff, 0xffff), 0) << "no volume was saved to change";
    EXPECT_EQ(MidiClose(), 1);
    // Filled beforehand, so the empty answer proves that the failed command cleared it.
    char answer[256] = "playing";
    EXPECT_NE(MciSendCommand("status MUSIC mode", answer, sizeof answer), 0u);
    EXPECT_STREQ(answer, "");
    ShutdownMusic();
}
