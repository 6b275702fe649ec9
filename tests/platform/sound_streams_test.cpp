/*
 * Streams small WAVE files through the channels of the headless device and compares the captured
 * output with the file's own samples, frame by frame. The cases sit in a table of named functions
 * that one test runs in turn, each on a freshly started device with streaming running. The
 * counting samples from the fixture are never 0, so a gap, a skipped frame or padding shows at
 * once. Clock time is virtual: a case lets it run and then reads the capture, which empties it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/sound_fixture.h"
#include "platform/sound_streams.h"

using namespace sound_fixture;

namespace {

constexpr uint32_t Half = Rate / 2; // frames in half a second

std::vector<int16_t> Samples16(const Bytes& pcm) {
    std::vector<int16_t> samples(pcm.size() / 2);
    std::memcpy(samples.data(), pcm.data(), samples.size() * 2);
    return samples;
}

// The stretch of `heard` from `at`, as long as `expected`, equals it.
::testing::AssertionResult HeardAt(const std::vector<int16_t>& heard, size_t at,
                                   const std::vector<int16_t>& expected) {
    // Too short a capture is a failure, not a shorter comparison, and it keeps the loop from
    // reading past the end.
    if (at + expected.size() > heard.size()) return ::testing::AssertionFailure() << "too little was heard";
    for (size_t i = 0; i < expected.size(); i++) {
        if (heard[at + i] != expected[i])
            return ::testing::AssertionFailure()
                   << "frame " << at + i << " is " << heard[at + i] << ", not " << expected[i];
    }
    return ::testing::AssertionSuccess();
}

// The end is clamped to what was heard, so SIZE_MAX means up to the end. The start is not clamped
// and must not lie past the end. An empty stretch counts as silent.
bool AllSilent(const std::vector<int16_t>& heard, size_t from, size_t to) {
    return std::all_of(heard.begin() + long(from), heard.begin() + long(std::min(to, heard.size())),
                       [](int16_t s) { return s == 0; });
}

// Files streamed at the device's own rate, full volume and centred, come out sample for sample.
struct StreamCase {
    const char* name;
    std::function<void(ScratchFolder&)> run;
};

class SoundStreams : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(HeadlessSoundStart()); }
    // Streaming stops before the sound it feeds is shut down. The test also calls this itself
    // between cases.
    void TearDown() override {
        StopStreaming();
        ShutdownSound();
    }
    ScratchFolder folder;
};

// Cases share one folder and reuse names such as a.wav, so a later case overwrites an earlier
// one's file. The path is returned so that the call can sit inside StreamOpen.
std::string Write(ScratchFolder& folder, const char* name, const WaveFormatRecord& format, const Bytes& pcm) {
    const std::string path = folder.File(name);
    FileBytesWrite(path, WaveFile(format, pcm));
    return path;
}

const StreamCase Cases[] = {
    {"played once, padded and stopped",
     [](ScratchFolder& folder) {
         const Bytes pcm = Count16(Half, 0);
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), pcm).c_str(), 0), 1);
         ASSERT_EQ(StreamPlay(0, 0, 0, 0, 0), 1);
         // At 300 ms the 500 ms file is still sounding. The further 2700 ms leave ample time for
         // the padding to play and for the channel to stop itself and report position 0.
         PlayFor(300);
         EXPECT_EQ(StreamIsPlaying(0), 1);
         PlayFor(2700);
         const Frames heard = CapturedFrames();
         EXPECT_TRUE(HeardAt(heard.left, 0, Samples16(pcm)));
         EXPECT_TRUE(AllSilent(heard.left, Half, heard.left.size()));
         EXPECT_EQ(StreamIsPlaying(0), 0);
         EXPECT_EQ(StreamGetPosition(0), 0u);
     }},
    {"looping rewinds to its offset",
     [](ScratchFolder& folder) {
         const Bytes pcm = Count16(Half, 0);
         // Offsets and positions are in bytes: 2000 is frame 1000 of this mono 16-bit file. Each
         // lap is therefore 11025 - 1000 = 10025 frames, and four laps, 40100 frames, fit well
         // within the 66150 frames of 3 seconds.
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), pcm).c_str(), 2000), 1);
         EXPECT_EQ(StreamGetPosition(0), 2000u);
         ASSERT_EQ(StreamPlay(0, 1, 0, 0, 0), 1);
         PlayFor(3000);
         const Frames heard = CapturedFrames();
         const std::vector<int16_t> all = Samples16(pcm);
         const std::vector<int16_t> tail(all.begin() + 1000, all.end());
         for (size_t lap = 0; lap < 4; lap++)
             EXPECT_TRUE(HeardAt(heard.left, lap * tail.size(), tail)) << "lap " << lap;
         EXPECT_EQ(StreamIsPlaying(0), 1);
         EXPECT_GE(StreamGetPosition(0), 2000u);
         EXPECT_LT(StreamGetPosition(0), pcm.size());
     }},
    {"an odd offset is taken at the frame before it",
     [](ScratchFolder& folder) {
         const Bytes pcm = Count16(Half, 0);
         // Byte 1001 falls in the middle of frame 500. Starting there unrounded would pair the
         // high byte of one sample with the low byte of the next.
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), pcm).c_str(), 1001), 1);
         ASSERT_EQ(StreamPlay(0, 0, 0, 0, 0), 1);
         PlayFor(500);
         const std::vector<int16_t> all = Samples16(pcm);
         const std::vector<int16_t> tail(all.begin() + 500, all.begin() + 600);
         EXPECT_TRUE(HeardAt(CapturedFrames().left, 0, tail));
     }},
    {"a queued file follows without a gap and its own loop flag holds",
     [](ScratchFolder& folder) {
         // The first file counts 1 to 11025 and the second starts at 15001, so a heard value tells
         // which file it came from.
         const Bytes first = Count16(Half, 0), second = Count16(Half / 2, 15000);
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), first).c_str(), 0), 1);
         ASSERT_EQ(StreamPlay(0, 0, 0, 0, 0), 1);
         ASSERT_EQ(StreamQueue(0, Write(folder, "b.wav", Pcm(1, 16), second).c_str(), 0, 0), 1);
         PlayFor(3000);
         const Frames heard = CapturedFrames();
         EXPECT_TRUE(HeardAt(heard.left, 0, Samples16(first)));
         EXPECT_TRUE(HeardAt(heard.left, Half, Samples16(second)));
         EXPECT_TRUE(AllSilent(heard.left, Half + Half / 2, heard.left.size()));
         EXPECT_EQ(StreamIsPlaying(0), 0);
     }},
    {"8-bit sound is padded with 0x80",
     [](ScratchFolder& folder) {
         Bytes pcm(Half, 0xc0);
         ASSERT_EQ(StreamOpen(1, Write(folder, "a.wav", Pcm(1, 8), pcm).c_str(), 0), 1);
         ASSERT_EQ(StreamPlay(1, 0, 0, 0, 0), 1);
         PlayFor(3000);
         const Frames heard = CapturedFrames();
         // Unsigned 8-bit sound is centred on 0x80, so 0xc0 comes out as (0xc0 - 0x80) * 256 =
         // 16384. Padding with zero bytes would be heard as the lowest level, not as silence.
         EXPECT_EQ(heard.left[10], 0x40 * 256);
         EXPECT_TRUE(AllSilent(heard.left, Half, heard.left.size()));
     }},
    {"opening before streaming starts fails",
     [](ScratchFolder& folder) {
         // The test has already started streaming before the case runs, so it is stopped here to
         // get the state under test.
         StopStreaming();
         EXPECT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), Count16(100, 0)).c_str(), 0), 0);
         EXPECT_EQ(StreamPlay(0, 1, 0, 0, 0), 0);
     }},
    {"a file queued once the end was reached follows without a gap",
     [](ScratchFolder& folder) {
         const Bytes first = Count16(Half, 0), second = Count16(Half, 9000);
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), first).c_str(), 0), 1);
         ASSERT_EQ(StreamPlay(0, 0, 0, 0, 0), 1);
         // 320 ms is 7056 of the 11025 frames, so the first file is still being heard when the
         // second is queued, though refilling has run ahead of the ear. The second must still
         // begin exactly at frame 11025.
         PlayFor(320);
         ASSERT_EQ(StreamQueue(0, Write(folder, "b.wav", Pcm(1, 16), second).c_str(), 1, 0), 1);
         PlayFor(1500);
         const Frames heard = CapturedFrames();
         EXPECT_TRUE(HeardAt(heard.left, 0, Samples16(first)));
         EXPECT_TRUE(HeardAt(heard.left, Half, Samples16(second)));
         EXPECT_TRUE(HeardAt(heard.left, 2 * Half, Samples16(second))) << "the queued loop flag holds";
         EXPECT_EQ(StreamIsPlaying(0), 1);
     }},
    {"a file queued after the sound ran out plays",
     [](ScratchFolder& folder) {
         const Bytes first = Count16(Half / 5, 0), second = Count16(Half, 9000);
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), first).c_str(), 0), 1);
         ASSERT_EQ(StreamPlay(0, 0, 0, 0, 0), 1);
         // The first file lasts 100 ms, so at 130 ms its sound is over while the channel still
         // counts as playing. Where the queued file begins then depends on the refills, so it is
         // searched for instead of expected at a fixed frame.
         PlayFor(130);
         ASSERT_EQ(StreamIsPlaying(0), 1);
         ASSERT_EQ(StreamQueue(0, Write(folder, "b.wav", Pcm(1, 16), second).c_str(), 0, 0), 1);
         PlayFor(3000);
         const std::vector<int16_t> heard = CapturedFrames().left;
         const std::vector<int16_t> queued = Samples16(second);
         const auto start = std::search(heard.begin(), heard.end(), queued.begin(), queued.end());
         EXPECT_NE(start, heard.end()) << "the queued file is heard whole";
         EXPECT_EQ(StreamIsPlaying(0), 0);
     }},
    {"a looping file without data stops",
     [](ScratchFolder& folder) {
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), {}).c_str(), 0), 1);
         // Rewinding an empty file yields no data however often it is done, so the loop flag must
         // not keep the channel alive.
         ASSERT_EQ(StreamPlay(0, 1, 0, 0, 0), 1);
         PlayFor(2000);
         EXPECT_EQ(StreamIsPlaying(0), 0);
     }},
    {"a looping file opened past its end stops",
     [](ScratchFolder& folder) {
         // The file has 200 bytes of data and the offset is 400. Opening is still accepted; the
         // channel finds nothing to play at each rewind and has to stop.
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), Count16(100, 0)).c_str(), 400), 1);
         ASSERT_EQ(StreamPlay(0, 1, 0, 0, 0), 1);
         PlayFor(2000);
         EXPECT_EQ(StreamIsPlaying(0), 0);
         EXPECT_TRUE(AllSilent(CapturedFrames().left, 0, SIZE_MAX));
     }},
    {"a queued file that does not open stops the channel",
     [](ScratchFolder& folder) {
         const Bytes first = Count16(Half / 2, 0);
         ASSERT_EQ(StreamOpen(0, Write(folder, "a.wav", Pcm(1, 16), first).c_str(), 0), 1);
         ASSERT_EQ(StreamPlay(0, 1, 0, 0, 0), 1);
         // Queuing succeeds even for a missing file, so the failure shows later, when the channel
         // moves on to it. The queued entry also ends the looping of the first file.
         ASSERT_EQ(StreamQueue(0, folder.File("missing.wav").c_str(), 1, 0), 1);
         PlayFor(3000);
         const Frames heard = CapturedFrames();
         EXPECT_TRUE(HeardAt(heard.left, 0, Samples16(first)));
         EXPECT_EQ(StreamIsPlaying(0), 0);
     }},
    {"files that cannot be streamed say why",
     [](ScratchFolder& folder) {
         WaveFormatRecord noRate = Pcm(1, 16);
         noRate.averageBytesPerSecond = 0;
         WaveFormatRecord adpcm = Pcm(1, 16);
         adpcm.formatTag = 2;
         // The RIFF header takes 12 bytes and the format chunk 8 + 16, so cutting at 36 removes
         // the data chunk entirely. The RIFF size is set to 36 - 8 = 28 to keep the rest
         // consistent.
         Bytes noData = WaveFile(Pcm(1, 16), Count16(10, 0));
         noData.resize(36);
         StoreLittle32(&noData[4], 28);
         FileBytesWrite(folder.File("nodata.wav"), noData);
         const std::pair<std::string, StreamOpenResult> files[] = {
             {folder.File("missing.wav"), StreamErrorOpen},
             {Write(folder, "adpcm.wav", adpcm, Count16(10, 0)), StreamErrorNotPcm},
             {Write(folder, "norate.wav", noRate, Count16(10, 0)), StreamErrorBuffer},
             {folder.File("nodata.wav"), StreamErrorNoData},
         };
         for (const auto& [path, error] : files) {
             EXPECT_EQ(StreamOpen(2, path.c_str(), 0), 0) << path;
             EXPECT_EQ(StreamOpenError(2), error) << path;
             EXPECT_EQ(StreamIsPlaying(2), 0);
         }
     }},
};

TEST_F(SoundStreams, EachCasePlaysAsAChannelShould) {
    for (const StreamCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // Ends the device that SetUp or the previous case left, so no channel, queue or capture
        // carries over. After the last case the framework's own TearDown does the same. A failed
        // ASSERT inside a case returns from that case's function alone, and the loop goes on.
        TearDown();
        ASSERT_TRUE(HeadlessSoundStart());
        ASSERT_EQ(StartStreaming(), 1);
        EXPECT_EQ(StartStreaming(), 0) << "the timer runs once";
        c.run(folder);
    }
}

} // namespace
