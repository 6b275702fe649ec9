/*
 * Throws a random mix of stream and sample calls at the sound code for four seconds of real time,
 * with SDL's own threads running beside it. Little is asserted about single calls, since their
 * outcome depends on timing; the aim is to overlap them with refilling and mixing. Streaming needs
 * the device open first, and it is stopped before the final checks and the shutdown.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/host/sdl/sdl_host.h"
#include "platform/sound_fixture.h"
#include "platform/sound_streams.h"

using namespace sound_fixture;

// The main thread opens, plays, queues, tunes and stops streams while SDL's timer thread refills
// them and its audio thread mixes them (SDL's dummy audio driver, so no sound card is needed).
// Built with the tsan preset, ThreadSanitizer watches every access the three threads share.
TEST(SoundStreamSoak, TheMainThreadAndTheTimerShareTheChannelsSafely) {
    // Must come before the sound starts, as SDL reads the variable when its audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Host = SdlHost();
    InitSound();
    ASSERT_EQ(InitSoundDevice(0, 0, 2, int32_t(Rate), 16), 1);
    ScratchFolder folder;
    const std::string files[] = {folder.File("short.wav"), folder.File("long.wav"), folder.File("eight.wav")};
    // The lengths differ widely, 0.1 s, 2 s and a third of a second, so some streams run out and
    // others are cut off midway.
    FileBytesWrite(files[0], WaveFile(Pcm(1, 16), Count16(Rate / 10, 0)));
    FileBytesWrite(files[1], WaveFile(Pcm(1, 16), Count16(2 * Rate, 100)));
    FileBytesWrite(files[2], WaveFile(Pcm(1, 8), Bytes(Rate / 3, 0x90)));
    const std::string effects = folder.File("effects.dat");
    FileBytesWrite(effects, EffectsFile({{Pcm(1, 16), Sine(Rate / 20, 441)}}));
    ASSERT_EQ(MapSoundFile(effects.c_str()), 1);
    ASSERT_EQ(StartStreaming(), 1);

    // The seed is fixed, so a run repeats the same choices as long as the calls take the same
    // branches; thread timing still varies. The low 8 bits are dropped because they repeat with a
    // short period in a generator of this kind.
    uint32_t random = 12345;
    auto next = [&](uint32_t range) {
        random = random * 1664525u + 1013904223u;
        return (random >> 8) % range;
    };
    OwnedSlot slots[4];
    const uint32_t start = SDL_GetTicks();
    int operations = 0;
    while (SDL_GetTicks() - start < 4000) {
        const int channel = int(next(StreamChannelCount));
        const std::string& file = files[next(3)];
        switch (next(9)) {
        case 0:
        case 1:
            if (StreamOpen(channel, file.c_str(), int32_t(next(4000))) != 0)
                StreamPlay(channel, int32_t(next(2)), -int32_t(next(3000)), int32_t(next(4000)) - 2000, 0);
            break;
        case 2:
            StreamQueue(channel, file.c_str(), int32_t(next(2)), int32_t(next(2000)));
            break;
        case 3:
            StreamStop(channel);
            break;
        case 4:
            StreamSetVolume(channel, -int32_t(next(5000)));
            StreamSetPan(channel, int32_t(next(2000)) - 1000);
            StreamSetFrequency(channel, 11025 + int32_t(next(22050)));
            break;
        case 5:
            // The longest file holds 2 * Rate frames of 2 bytes, 88200 bytes, so no position may
            // lie beyond that whatever the channel was last given.
            EXPECT_LE(StreamGetPosition(channel), 2 * Rate * 2);
            StreamIsPlaying(channel);
            StreamIsQueued(channel);
            break;
        case 6:
            StreamRestart(channel, file.c_str());
            break;
        default: {
            SampleSlot& slot = slots[next(4)];
            if (CreateSampleBuffer(0, &slot, SampleControlsVolumePanFrequency, 0) != 0)
                PlaySample(&slot, int32_t(next(2)), -int32_t(next(2000)), 0, 0);
            if (next(2) == 0) ReleaseSampleBuffer(&slot);
            break;
        }
        }
        operations++;
        SDL_Delay(next(8));
    }
    // The delays average 3.5 ms, which would allow about 1100 rounds; 300 leaves room for slow
    // instrumented builds.
    EXPECT_GT(operations, 300);
    StopStreaming();
    for (int channel = 0; channel < StreamChannelCount; channel++)
        EXPECT_EQ(StreamIsPlaying(channel), 0);
    ShutdownSound();
    SDL_Quit();
}
