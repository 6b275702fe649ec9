// The library's facilities the game itself does not call: GDI text, network sessions, bitmaps,
// RIFF WAVE files, shell calls, system information and icons.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "park/saved_game_fixture.h"
#include "platform/bitmap_file.h"
#include "platform/gdi_text.h"
#include "platform/host/headless/headless_host.h"
#include "platform/ini_file.h"
#include "platform/net_session.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/system_info.h"
#include "platform/wave_file.h"

using namespace saved_game_fixture;

namespace {

// Low byte first, as RIFF and bitmap files store their numbers: 0x1234 becomes 34 12. Bits above
// the sixteenth are dropped.
void Put16(Bytes& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

// The low half goes first, so 44100, which is 0xAC44, becomes 44 AC 00 00.
void Put32(Bytes& out, uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// Copies exactly four characters and no terminating zero, so shorter names need padding, as in
// "fmt " with its trailing space.
void PutId(Bytes& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

// An 18-byte format record: one channel at 22050 samples a second, 2 bytes per sample and so 44100
// bytes a second. The last two bytes are the extra size, which a 16-byte format chunk leaves out.
Bytes PcmFormat() {
    Bytes format;
    Put16(format, WaveFormatPcm);
    Put16(format, 1);
    Put32(format, 22050);
    Put32(format, 44100);
    Put16(format, 2);
    Put16(format, 16);
    Put16(format, 0);
    return format;
}

// RIFF/WAVE with the given chunks, each as (id, body).
Bytes WaveFile(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes file;
    PutId(file, "RIFF");
    // A placeholder for the RIFF size, which is known only once the chunks have been added. It is
    // filled in at the end, at offsets 4 to 7.
    Put32(file, 0);
    PutId(file, "WAVE");
    for (const auto& [id, body] : chunks) {
        PutId(file, id);
        // The size leaves out the pad byte that follows an odd body. A 3-byte chunk says 3 but
        // takes up 4, and a reader that skips only 3 would miss the next chunk.
        Put32(file, uint32_t(body.size()));
        file.insert(file.end(), body.begin(), body.end());
        if (body.size() & 1) file.push_back(0);
    }
    // The size counts everything after the "RIFF" id and the size field itself, hence the 8 bytes
    // less.
    const uint32_t size = uint32_t(file.size() - 8);
    for (int i = 0; i < 4; i++)
        file[4 + size_t(i)] = uint8_t(size >> (8 * i));
    return file;
}

TEST(WaveFiles, AFormatAndItsDataAreFoundPastOtherChunks) {
    ScratchFolder folder;
    const std::string path = folder.File("tone.wav");
    // An odd length, so the file carries a pad byte after the data that must not be handed out as
    // sound.
    Bytes data(40001);
    for (size_t i = 0; i < data.size(); i++)
        data[i] = uint8_t(i * 7);
    const Bytes format = PcmFormat();
    const Bytes format16(format.begin(), format.begin() + 16);
    // The odd JUNK chunk in front makes the reader skip a body and its pad byte before it finds
    // the format, which here has the short 16-byte form.
    FileBytesWrite(path, WaveFile({{"JUNK", Bytes(3, 9)}, {"fmt ", format16}, {"data", data}}));

    WaveReader reader;
    ASSERT_EQ(WaveOpenRead(path.c_str(), &reader), WaveOk);
    ASSERT_EQ(reader.layout.format.size(), WaveFormatRecordSize);
    WaveFormatRecord record;
    // Copied out because a vector of bytes gives no promise of the alignment that the record
    // needs.
    std::memcpy(&record, reader.layout.format.data(), sizeof record);
    EXPECT_EQ(record.samplesPerSecond, 22050u);
    EXPECT_EQ(record.extraSize, 0) << "a PCM record has no extra bytes";
    // Read across several refills of the reader's buffer.
    Bytes got(data.size());
    // The three reads of 1, 20000 and 20000 bytes take exactly the 40001 there are. The odd first
    // read shifts the later ones off any even boundary.
    ASSERT_EQ(WaveRead(&reader, got.data(), 1), WaveOk);
    ASSERT_EQ(WaveRead(&reader, got.data() + 1, 20000), WaveOk);
    ASSERT_EQ(WaveRead(&reader, got.data() + 20001, 20000), WaveOk);
    EXPECT_EQ(got, data);
    uint8_t more;
    // The pad byte is still in the file, but the reader counts by the chunk's size and refuses to
    // go past it.
    EXPECT_EQ(WaveRead(&reader, &more, 1), WaveErrorPastData);
    WaveCloseRead(&reader);
}

TEST(WaveFiles, BrokenFilesGiveTheirErrors) {
    ScratchFolder folder;
    const std::string path = folder.File("broken.wav");
    Bytes longFormat = PcmFormat();
    longFormat[0] = 2; // not PCM: the extra size counts
    // Claims 4 extra bytes in a chunk that ends right after the extra size field, so the record
    // would need 22 bytes where there are 18.
    longFormat[16] = 4;
    struct Case {
        const char* what;
        Bytes file;
        uint32_t result;
    } cases[] = {
        {"not RIFF", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, WaveErrorNotWave},
        {"short format", WaveFile({{"fmt ", Bytes(14)}, {"data", Bytes(4)}}), WaveErrorNotWave},
        {"extra past the chunk", WaveFile({{"fmt ", longFormat}, {"data", Bytes(4)}}), WaveErrorNotWave},
        {"no format", WaveFile({{"data", Bytes(4)}}), WaveErrorNotWave},
        {"no data", WaveFile({{"fmt ", PcmFormat()}}), WaveErrorShortRead},
        {"cut data",
         [] {
             Bytes file = WaveFile({{"fmt ", PcmFormat()}, {"data", Bytes(100)}});
             file.resize(file.size() - 10);
             return file;
         }(),
         WaveErrorShortRead},
    };
    for (const Case& c : cases) {
        FileBytesWrite(path, c.file);
        WaveReader reader;
        EXPECT_EQ(WaveOpenRead(path.c_str(), &reader), c.result) << c.what;
        // Close is called after a failed open too, so a failing WaveOpenRead has to leave the
        // reader in a state that the close accepts.
        WaveCloseRead(&reader);
    }
    WaveReader reader;
    EXPECT_EQ(WaveOpenRead(folder.File("missing.wav").c_str(), &reader), WaveErrorOpen);
}

TEST(WaveFiles, AWrittenFileLoadsBackWithItsFactAndOtherChunks) {
    ScratchFolder folder;
    const std::string source = folder.File("source.wav");
    // The source has its own format and data chunks as well as a cue chunk. Only the cue chunk may
    // be carried over, since the writer produces the other two itself.
    FileBytesWrite(source, WaveFile({{"fmt ", PcmFormat()}, {"cue ", Bytes(5, 1)}, {"data", Bytes(2)}}));
    const std::string path = folder.File("written.wav");
    WaveWriter writer;
    ASSERT_EQ(WaveCreate(path.c_str(), PcmFormat(), &writer), WaveOk);
    // The copied chunks must come after the creation and before the first sound data, because the
    // data chunk is the last one in the finished file.
    ASSERT_EQ(WaveCopyUnknownChunks(source.c_str(), &writer), WaveOk);
    const Bytes first{1, 2, 3};
    const Bytes second{4, 5, 6, 7, 8};
    ASSERT_EQ(WaveWrite(&writer, first.data(), 3), WaveOk);
    ASSERT_EQ(WaveWrite(&writer, second.data(), 5), WaveOk);
    // The second argument is the sample count for the fact chunk: 3 + 5 = 8 bytes at 2 bytes a
    // sample make 4.
    ASSERT_EQ(WaveCloseWrite(&writer, 4), WaveOk);

    const Bytes pcm = PcmFormat();
    // Compares the file byte for byte. The format was given as 18 bytes but is written as 16,
    // without its zero extra size; loading it puts the two bytes back.
    EXPECT_EQ(FileBytes(path), WaveFile({{"fmt ", Bytes(pcm.begin(), pcm.begin() + 16)},
                                         {"fact", Bytes{4, 0, 0, 0}},
                                         {"cue ", Bytes(5, 1)},
                                         {"data", Bytes{1, 2, 3, 4, 5, 6, 7, 8}}}));
    Bytes format;
    Bytes data;
    ASSERT_EQ(WaveLoad(path.c_str(), &format, &data), WaveOk);
    EXPECT_EQ(format, PcmFormat());
    EXPECT_EQ(data, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));

    // A whole file saved at once; its fact chunk counts the samples.
    ASSERT_EQ(WaveSave(folder.File("saved.wav").c_str(), format, Bytes(10, 3)), WaveOk);
    ASSERT_EQ(WaveLoad(folder.File("saved.wav").c_str(), &format, &data), WaveOk);
    EXPECT_EQ(data, Bytes(10, 3));
    // Offset 44 is the first byte of the fact chunk's body: 12 for the RIFF header, 8 + 16 for the
    // format chunk and 8 for the fact chunk's id and size.
    EXPECT_EQ(FileBytes(folder.File("saved.wav"))[44], 5) << "10 bytes of 2-byte samples";
    EXPECT_EQ(WaveSave(folder.File("no/such.wav").c_str(), format, data), WaveErrorOpen);
}

// An 8-bit bitmap file, bottom up unless topDown.
Bytes BitmapFile(int width, int height, bool topDown, uint8_t (*pixel)(int x, int y)) {
    // Rows are padded to a multiple of four bytes: a width of 5 takes 8 bytes and a width of 2
    // takes 4.
    const int stride = (width + 3) & ~3;
    Bytes file{'B', 'M'};
    // The pixels start after a 14-byte file header, a 40-byte info header and 256 palette entries
    // of 4 bytes, at offset 1078.
    Put32(file, uint32_t(14 + 40 + 1024 + stride * height));
    Put32(file, 0);
    Put32(file, 14 + 40 + 1024);
    Put32(file, 40);
    Put32(file, uint32_t(width));
    // A negative height, stored as its unsigned bit pattern, is how the format says that the top
    // row comes first.
    Put32(file, uint32_t(topDown ? -height : height));
    Put16(file, 1);
    Put16(file, 8);
    // The remaining fields of the info header stay zero, compression among them. The 16 bytes
    // written so far and these 24 make up its 40.
    for (int i = 0; i < 6; i++)
        Put32(file, 0);
    for (int i = 0; i < 256; i++)
        Put32(file, uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(i / 2)); // red i, green 255-i
    for (int row = 0; row < height; row++) {
        // In a bottom-up file the first stored row is the lowest one: with height 3, row 0 holds y
        // = 2.
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < stride; x++)
            file.push_back(x < width ? pixel(x, y) : 0);
    }
    return file;
}

// Tells the pixels of these small pictures apart: (1, 2) gives 21, which would turn up elsewhere
// if rows were flipped or padding were read as pixels.
uint8_t Gradient(int x, int y) {
    return uint8_t(x + 10 * y);
}

TEST(Bitmaps, FilesLoadIntoSurfacesOfTheirSizeOrStretched) {
    ScratchFolder folder;
    const std::string up = folder.File("up.bmp");
    const std::string down = folder.File("down.bmp");
    FileBytesWrite(up, BitmapFile(5, 3, false, Gradient));
    FileBytesWrite(down, BitmapFile(5, 3, true, Gradient));
    // Both files hold the same picture in opposite row order and must load alike. Surface rows
    // carry no padding, so (1, 2) is at 2 * 5 + 1.
    for (const std::string& path : {up, down}) {
        BitmapSurface* surface = LoadBitmapSurface(path.c_str(), 0, 0);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->width, 5);
        EXPECT_EQ(surface->height, 3);
        EXPECT_EQ(surface->pixels[0], 0);
        EXPECT_EQ(surface->pixels[4], 4);
        EXPECT_EQ(surface->pixels[2 * 5 + 1], 21);
        ReleaseBitmapSurface(surface);
    }
    // Twice the size each way, so pixel (9, 0) comes from (4, 0) and pixel (3, 5) from (1, 2),
    // which holds 21.
    BitmapSurface* stretched = LoadBitmapSurface(up.c_str(), 10, 6);
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->pixels[9], 4);
    EXPECT_EQ(stretched->pixels[5 * 10 + 3], 21);
    // The green of entry 0 is 255, of entry 255 is 0.
    EXPECT_EQ(MatchColour(stretched, 0x00ff00), 0);
    // Entry 255 has red 255, green 0 and blue 127. The colour is passed with red in the lowest
    // byte, hence 0x7f00ff.
    EXPECT_EQ(MatchColour(stretched, 0x7f00ff), 255);
    SetColourKey(stretched, 0x00ff00);
    // The key is kept as a palette entry, and entry 0 is a valid one, so a separate flag has to
    // say whether a key is set.
    EXPECT_TRUE(stretched->keyed);
    EXPECT_EQ(stretched->colourKey, 0);
    EXPECT_EQ(ReloadBitmapSurface(stretched, folder.File("InternalCursor").c_str()), BitmapGeneralFailure);
    EXPECT_EQ(stretched->pixels[9], 4) << "a failed reload keeps the fill";
    EXPECT_EQ(ReloadBitmapSurface(stretched, down.c_str()), 0u);
    ReleaseBitmapSurface(stretched);

    PaletteColour palette[256];
    LoadBitmapPalette(up.c_str(), palette);
    EXPECT_EQ(palette[200].red, 200);
    LoadBitmapPalette(folder.File("missing.bmp").c_str(), palette);
    EXPECT_EQ(palette[255].red, 255) << "the system's colours";
}

TEST(Bitmaps, TruncatedAndCorruptedFilesAreRefused) {
    const Bytes good = BitmapFile(7, 4, false, Gradient);
    BitmapImage image;
    ASSERT_TRUE(BitmapDecode(good, &image));
    // Cuts the 1110-byte file at multiples of 13, from nothing at all to 1105 bytes, so the cuts
    // fall in the headers, the palette and the pixel rows.
    for (size_t size = 0; size < good.size(); size += 13)
        EXPECT_FALSE(BitmapDecode({good.data(), size}, &image)) << size;
    // Each case changes one byte of a good file. Offset 10 is the low byte of the pixel offset:
    // 1078 is 0x436, and with 0xff there it becomes 0x4FF = 1279, past the file's 1110 bytes.
    struct Case {
        size_t offset;
        uint8_t value;
    } cases[] = {{0, 'X'},
                 {14 + 4, 0},
                 {14 + 7, 0x80} /* negative width */,
                 {14 + 14, 24},
                 {14 + 16, 1} /* compressed */,
                 {10, 0xff} /* pixels past the end */,
                 {14, 12}};
    for (const Case& c : cases) {
        // A fresh copy each time, so that the refusal is due to this one byte and not to an
        // earlier case.
        Bytes bad = good;
        bad[c.offset] = c.value;
        EXPECT_FALSE(BitmapDecode(bad, &image)) << c.offset;
    }
}

TEST(Network, TwoConnectionsMeetInOneSession) {
    // The reset matters for the clock as well: the comparison below takes it to start at 0 and to
    // advance only while the join is searching.
    Host = HeadlessHost();
    HeadlessReset();
    NetInit();
    ASSERT_EQ(NetProviderCount(), 1);
    EXPECT_EQ(NetProviderAt(0)->guaranteed, 1u);
    EXPECT_EQ(NetSend("x", 1), NetNoPlayers);
    EXPECT_FALSE(NetJoin(0, "guest", "A Guest")) << "no session to join";
    EXPECT_EQ(HeadlessClockNow(), NetSessionSearchMs) << "it waited out the time-out";

    ASSERT_TRUE(NetHost(0, "host", "The Host"));
    // NetPoll returns the number of remote players, so a host on its own gets 0 and its sends
    // report that nobody is there to receive them.
    EXPECT_EQ(NetPoll(), 0);
    EXPECT_EQ(NetSend("x", 1), NetNoRemotePlayer);
    uint8_t buffer[16];
    uint32_t size = sizeof buffer;
    EXPECT_EQ(NetReceive(buffer, &size), NetNothing);

    // A second connection in the same process. The calls without a connection argument act for the
    // host, and those that take one act for this guest.
    NetConnection guest;
    ASSERT_TRUE(NetSessionJoin(&guest, NetInProcessProviderId, 0));
    ASSERT_TRUE(NetPlayerCreate(&guest, "guest", "A Guest"));
    ASSERT_EQ(NetPlayersEnumerate(guest).size(), 2u);
    EXPECT_EQ(NetPoll(), 1);
    EXPECT_EQ(NetSend("hello", 5), NetSent);
    uint32_t from = 0;
    // The size goes in as the buffer's capacity and comes back as the message's length. With 3
    // offered for 5 bytes the message stays queued, and the size must be set again before the next
    // try.
    size = 3;
    EXPECT_FALSE(NetMessageReceive(guest, buffer, &size, &from)) << "too small: it waits";
    EXPECT_EQ(size, 5u);
    size = sizeof buffer;
    ASSERT_TRUE(NetMessageReceive(guest, buffer, &size, &from));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), "hello");
    ASSERT_TRUE(NetMessageSend(guest, 0, "hi", 2));
    size = sizeof buffer;
    EXPECT_EQ(NetReceive(buffer, &size), NetReceived);
    EXPECT_EQ(size, 2u);
    EXPECT_TRUE(NetPlayerRename(&guest, "g", "Renamed"));
    EXPECT_STREQ(NetPlayersEnumerate(guest)[1].longName, "Renamed");

    // The guest leaves first, so that the host can still poll and see the count fall to 0. Only
    // when the host closes does the session itself disappear.
    NetConnectionClose(&guest);
    EXPECT_EQ(NetPoll(), 0) << "the remote player left";
    NetClose();
    EXPECT_TRUE(NetSessionsEnumerate(NetInProcessProviderId).empty()) << "the host's session closed";
}

TEST(Shell, FileTypesGoIntoTheSettingsFileAndShortcutsAreDesktopEntries) {
    ScratchFolder folder;
    // Points the settings file into the scratch folder, so the test never touches the user's own
    // configuration.
    setenv("XDG_CONFIG_HOME", folder.File("").c_str(), 1);
    EXPECT_EQ(RegisterFileType(".SV4", "Gyrovale.Save", "Saved park", "gyrovale %1", "gyrovale,0"), 0)
        << "no config folder";
    // Registration does not create the program's folder, so the same call that failed above
    // succeeds once the folder exists.
    mkdir(folder.File("gyrovale").c_str(), 0755);
    ASSERT_EQ(RegisterFileType(".SV4", "Gyrovale.Save", "Saved park", "gyrovale %1", "gyrovale,0"), 1);
    std::string text;
    ASSERT_TRUE(IniFileRead(RegistryFilePath(), &text));
    EXPECT_EQ(IniValueFind(text, "SOFTWARE\\CLASSES\\.SV4", "@"), "Gyrovale.Save");
    EXPECT_EQ(IniValueFind(text, "SOFTWARE\\CLASSES\\Gyrovale.Save", "@"), "Saved park");
    EXPECT_EQ(IniValueFind(text, "SOFTWARE\\CLASSES\\Gyrovale.Save\\SHELL\\OPEN\\COMMAND", "@"),
              "gyrovale %1");
    EXPECT_EQ(IniValueFind(text, "SOFTWARE\\CLASSES\\Gyrovale.Save\\DEFAULTICON", "@"), "gyrovale,0");
    // An unrelated section, which must survive the removal. The extension is then given in lower
    // case, so the match has to ignore case.
    IniValueWrite(RegistryFilePath(), "Kept", "a", "1");
    UnregisterFileType(".sv4");
    ASSERT_TRUE(IniFileRead(RegistryFilePath(), &text));
    EXPECT_EQ(text, "[Kept]\na=1\n");

    const std::string link = folder.File("Gyrovale.desktop");
    // The path contains a space, so it must appear in quotes on the Exec line.
    ASSERT_EQ(CreateShortcut("/opt/my games/gyrovale", link.c_str(), "Gyrovale"), 1);
    const Bytes entry = FileBytes(link);
    EXPECT_EQ(std::string(entry.begin(), entry.end()),
              "[Desktop Entry]\nType=Application\nName=Gyrovale\nComment=Gyrovale\nExec=\"/opt/my "
              "games/gyrovale\"\n");
    EXPECT_EQ(CreateShortcut("x", folder.File("no/such.desktop").c_str(), ""), 0);
    EXPECT_EQ(TrayIconAdd(1, "tip"), 0) << "no tray";
}

TEST(GdiText, OneSurfaceAtATimeTakesAlignedText) {
    std::vector<uint8_t> pixels(200 * 60, 0);
    GdiTextRecord record{{pixels.data(), 200, 60, 200}};
    // Describes the same pixels but is a different record. Which record took the surface is what
    // counts, as the calls to EndGdiText show further down.
    GdiTextRecord other = record;
    ASSERT_EQ(BeginGdiText(&record), 1);
    EXPECT_EQ(BeginGdiText(&other), 0) << "refused while one is out";
    EXPECT_EQ(GdiTextAlignment(), GdiAlignLeft);
    SetGdiTextAlignment(7);
    EXPECT_EQ(GdiTextAlignment(), GdiAlignLeft) << "anything else is left";
    SetGdiTextAlignment(GdiAlignRight);
    SetGdiTextColour(5);
    SetGdiBackMode(GdiBackTransparent);
    GdiTextLineInWidth(0, 0, "Park", 200);
    // Right aligned: the text ends at the right edge, nothing on the left half.
    int left = 0;
    int right = 0;
    // Counts pixels of the text colour on each side of x = 100 within one line height. The
    // transparent background leaves the rest at 0.
    for (int y = 0; y < DialogFontLineHeight; y++)
        for (int x = 0; x < 200; x++)
            (x < 100 ? left : right) += pixels[size_t(y) * 200 + size_t(x)] == 5;
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 20);

    PixelRect measured;
    GdiMeasureLine(&measured, "Park");
    EXPECT_EQ(measured.bottom, DialogFontLineHeight);
    EXPECT_EQ(measured.right, DialogTextWidth("Park"));
    // The width fits "one two" exactly, so the four words wrap into two lines of two.
    GdiMeasureInWidth(&measured, "one two one two", DialogTextWidth("one two"));
    EXPECT_EQ(measured.bottom, 2 * DialogFontLineHeight);

    // Clipped to the rectangle: nothing below it.
    std::fill(pixels.begin(), pixels.end(), 0);
    SetGdiTextAlignment(GdiAlignLeft);
    GdiTextInRect({0, 0, 40, 20}, "many words that wrap onto lines below");
    // The rectangle ends at y = 20, so the wrapped lines that do not fit must leave every row from
    // there down untouched.
    for (int y = 20; y < 60; y++)
        for (int x = 0; x < 200; x++)
            ASSERT_EQ(pixels[size_t(y) * 200 + size_t(x)], 0) << x << "," << y;
    // Comes after the check for untouched pixels, because it may draw into the rows from 50 on.
    GdiTextOut(-50, 50, "off the edges"); // clipped to the surface
    EndGdiText(&other);
    EXPECT_EQ(BeginGdiText(&other), 0) << "only the record that took it gives it back";
    EndGdiText(&record);
    EXPECT_EQ(BeginGdiText(&other), 1);
    EndGdiText(&other);
}

TEST(GdiText, FontsKeepTheirValuesAndTheFirstSelectionIsRestored) {
    const int32_t font = CreateGdiFont("DejaVu Sans", 12, 700, 1, 0);
    ASSERT_NE(font, 0);
    EXPECT_EQ(GdiFont(font)->charSet, GdiFontCharSetDefault);
    EXPECT_EQ(GdiFont(font)->weight, 700);
    std::vector<uint8_t> pixels(16);
    GdiTextRecord record{{pixels.data(), 4, 4, 4}};
    ASSERT_EQ(BeginGdiText(&record), 1);
    SelectGdiFont(font);
    // This handle was not created by the test, yet it is reported as selected. Two selections in a
    // row show that ending the text goes back to the state before the first one, 0, and not to the
    // previous font.
    SelectGdiFont(font + 1);
    EXPECT_EQ(GdiSelectedFont(), font + 1);
    EndGdiText(&record);
    EXPECT_EQ(GdiSelectedFont(), 0);
    DeleteGdiFont(font);
    EXPECT_EQ(GdiFont(font), nullptr);
}

TEST(SystemFacts, TheMachineAndItsDesktopAreDescribed) {
    ReadSystemInfo();
    // The machine running the test decides these values, so they are only checked against limits.
    // The name must be shorter than its buffer to leave room for the terminating zero.
    EXPECT_GT(PhysicalMemory, 0u);
    EXPECT_GE(SystemInfo.processorCount, 1u);
    EXPECT_EQ(SystemInfo.platformId, 2);
    EXPECT_LT(std::strlen(SystemInfo.userName), size_t(SystemNameSize));
    // Setting the desktop by hand makes the derived flags predictable: 8 bits a pixel gives a
    // palette device, 32 bits does not.
    SystemDesktopSet(1024, 768, 8);
    EXPECT_EQ(SystemInfo.paletteDevice, 1u);
    EXPECT_EQ(SystemInfo.deepDesktop, 1u);
    SystemDesktopSet(1024, 768, 32);
    EXPECT_EQ(SystemInfo.paletteDevice, 0u);
    EXPECT_EQ(DesktopBitsPerPixel, 32u);
    EXPECT_LE(GetMemoryLoad(), 100u);
    ReadSystemTime();
    EXPECT_LT(SystemHour, 24);
    EXPECT_LT(SystemMillisecond, 1000);
}

TEST(Icons, TheProgramCarriesOneIconTwice) {
    const int32_t first = LoadIconResource(ProgramIconId);
    const int32_t second = LoadIconResource(ProgramIconId + 1);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    // The two ids give the same pixels. Only the first icon is destroyed below, after which its
    // handle no longer leads to anything.
    EXPECT_EQ(IconOf(first)->argb, IconOf(second)->argb);
    EXPECT_EQ(IconOf(first)->width, IconSize);
    EXPECT_EQ(LoadIconResource(3), 0);
    DestroyIconHandle(first);
    EXPECT_EQ(IconOf(first), nullptr);
    ScratchFolder folder;
    // Stored top row first, so argb[1] is the pixel at x = 1, y = 0, with entry 1. Its blue is 1/2
    // = 0 in whole numbers, and the top byte ff makes it opaque.
    FileBytesWrite(folder.File("icon.bmp"), BitmapFile(2, 2, true, Gradient));
    const int32_t fromFile = LoadIconFile(folder.File("icon.bmp").c_str());
    ASSERT_NE(fromFile, 0);
    EXPECT_EQ(IconOf(fromFile)->argb[1], 0xff01fe00u) << "entry 1: red 1, green 254, blue 0";
    EXPECT_EQ(LoadIconFile(folder.File("missing.bmp").c_str()), 0);
}

} // namespace
