#pragma once
// A small flat park for the painters of things that stand on the land (paths, entrances, scenery,
// walls, effects), drawn with the generated images. Land is drawn by a plain stand-in painter so
// that these tests see only the painters under test and the ground they stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_fixture.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/viewport_render.h"
#include "paint_fixture.h"
#include "rides/ride.h"
#include "support/game_data.h"

namespace object_paint {

using scenery_fixture::LandBase;
using scenery_fixture::World;

inline constexpr uint32_t FlatGrassImage = 0x5194;
inline constexpr int32_t LandZ = LandBase * HeightUnitWorldZ;

// A command's arguments at a tile with its first values.
inline GameCommandArgs TileArgs(int tileX, int tileY, uint32_t first = 0, uint32_t second = 0,
                                uint32_t third = 0, uint32_t fourth = 0) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.values[0] = first;
    args.values[1] = second;
    args.values[2] = third;
    args.values[3] = fourth;
    return args;
}

// Every ride slot free but one ride of a known type, open, with its default name.
inline RideRecord& OpenRideOnly(uint8_t ride) {
    for (RideRecord& record : GameState.rideArray)
        record.type = RideTypeNone;
    RideRecord& record = GameState.rideArray[ride];
    record.type = 5;
    record.status = RideStatusOpen;
    record.lifecycleFlags = 0;
    record.name = 1; // a default name: type name and number
    return record;
}

// An entrance record on a tile: a ride's entrance or exit, or a part of the park entrance.
inline MapElement& EntranceRecordAdd(int tileX, int tileY, uint8_t kind, uint8_t direction, uint8_t part,
                                     uint8_t ride) {
    MapElement& record =
        scenery_fixture::RecordAdd(tileX, tileY, MapElementTypeEntrance, LandBase, LandBase + 12, 0x0f);
    record.SetDirection(direction);
    record.SetEntranceKind(kind);
    record.SetEntranceStationOrPart(part);
    record.SetEntranceRide(ride);
    return record;
}

// The scrolling signs made since they were last forgotten, by their texts.
inline void SignsForget() {
    for (ScrollingTextEntry& entry : ScrollingTextCache)
        entry.textId = 0xffff;
}
inline std::vector<uint16_t> SignTexts() {
    std::vector<uint16_t> texts;
    for (const ScrollingTextEntry& entry : ScrollingTextCache)
        if (entry.textId != 0xffff) texts.push_back(entry.textId);
    return texts;
}

// The tunnels cut into the tile's right or left face, as (z / 16, type).
inline std::vector<std::pair<int, int>> Tunnels(bool right) {
    std::vector<std::pair<int, int>> tunnels;
    const TunnelEntry* list = right ? TunnelListRight : TunnelListLeft;
    for (int i = 0; i < (right ? TunnelCountRight : TunnelCountLeft); i++)
        tunnels.push_back({list[i].height, list[i].type});
    return tunnels;
}

// Flat land: the level grass image, the tile marked as having its surface drawn, the support foot
// at the land.
inline void FlatSurfacePaint(MapElement&, uint8_t, int32_t z) {
    PaintInteractionKind = PaintKindSurface;
    PaintAddImage(FlatGrassImage, 0, 0, int16_t(z), 32, 32, -1);
    PaintTileFlags |= PaintTileSurfacePainted;
    GeneralSupportHeight = {uint16_t(z), 0, 1};
    for (SupportHeight& segment : SegmentSupportHeights)
        segment = {uint16_t(z), 0};
}

// Loads the images, lays the flat owned park and puts the stand-in land painter in place.
class ObjectPaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadGameDataForTest();
        scenery_fixture::FlatOwnedPark();
        CurrentRotation = 0;
        saved = MapElementPaintTable[MapElementTypeSurface];
        MapElementPaintTable[MapElementTypeSurface] = FlatSurfacePaint;
        PaintViewFlags = 0;
    }
    void TearDown() override {
        MapElementPaintTable[MapElementTypeSurface] = saved;
        CurrentRotation = 0;
    }

    // Renders the tile's neighbourhood through a viewport centred on the tile's middle at z.
    std::vector<uint32_t> RenderTile(int tileX, int tileY, int32_t z, uint8_t zoom = 0,
                                     uint16_t viewFlags = 0) {
        ViewportRecord viewport = ViewportMake(0, 0, 192, 192, 0, 0, zoom, viewFlags);
        const ViewPoint origin = ViewportCentreOnMap(viewport, World(tileX) + 16, World(tileY) + 16, z);
        viewport.viewX = int16_t(origin.x);
        viewport.viewY = int16_t(origin.y);
        pixels.assign(192 * 192, 0);
        const DrawTarget screen = {pixels.data(), 0, 0, 192, 192, 0, 0};
        DrawRecorder recorder;
        ViewportRender(viewport, screen);
        return ImagesDrawn();
    }

    // Paints one tile into a run whose target covers it, leaving the entries and the tile's
    // support state to read.
    void PaintOneTile(int tileX, int tileY, uint8_t zoom = 0) {
        const ViewPoint point =
            MapPointToView(World(tileX) + 16, World(tileY) + 16, LandZ, uint8_t(CurrentRotation & 3));
        target = {pixels.data(), int16_t(point.x - 256), int16_t(point.y - 256), 512, 512, 0, zoom};
        PaintDrawTarget = &target;
        PaintPoolEnd = PaintPoolSize;
        PaintSessionReset();
        PaintTile(World(tileX), World(tileY));
    }

    // Images drawn, without their remap bits, each once in drawing order.
    static std::vector<uint32_t> ImagesDrawn() {
        std::vector<uint32_t> images;
        for (const RecordedDraw& draw : RecordedDraws()) {
            const uint32_t image = draw.image & ImageNumberMask;
            if (std::find(images.begin(), images.end(), image) == images.end()) images.push_back(image);
        }
        return images;
    }
    static bool Drew(const std::vector<uint32_t>& images, uint32_t image) {
        return std::find(images.begin(), images.end(), image) != images.end();
    }
    // Whether the recorded draws hold image a before image b.
    static bool DrewBefore(const std::vector<uint32_t>& images, uint32_t a, uint32_t b) {
        const auto first = std::find(images.begin(), images.end(), a);
        const auto second = std::find(images.begin(), images.end(), b);
        return first != images.end() && second != images.end() && first < second;
    }

    // Every entry the current run made, in the order made.
    static std::vector<const PaintEntry*> Entries() {
        std::vector<const PaintEntry*> entries;
        for (int band = 0; band < PaintBandCount; band++)
            for (const PaintEntry* entry = PaintBandHeads[band]; entry != nullptr; entry = entry->next)
                for (const PaintEntry* link = entry; link != nullptr; link = link->chained)
                    entries.push_back(link);
        std::sort(entries.begin(), entries.end());
        return entries;
    }
    static const PaintEntry* EntryOf(uint32_t image) {
        for (const PaintEntry* entry : Entries())
            if ((entry->image & ImageNumberMask) == image) return entry;
        return nullptr;
    }
    static std::vector<uint32_t> EntryImages() {
        std::vector<uint32_t> images;
        for (const PaintEntry* entry : Entries())
            images.push_back(entry->image & ImageNumberMask);
        return images;
    }

    std::vector<uint8_t> pixels = std::vector<uint8_t>(512 * 512, 0);
    DrawTarget target{};
    MapElementPainter saved = nullptr;
};

} // namespace object_paint
