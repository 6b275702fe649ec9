// The stand-in track designs: rides built through the game's commands, rated by a test run, saved
// with the game's own design writer; the loop coaster with a picture painted by the game's painter.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/entrance.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "datagen.h"
#include "paint/land_height.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "park/finance.h"
#include "park/saved_game.h"
#include "rides/maze.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_design.h"
#include "rides/track_pieces.h"
#include "rides/vehicle_paths.h"

namespace {

constexpr uint16_t BuildFlags = GameCommandFlagApply | GameCommandFlagFree;
constexpr uint8_t Land = 16; // height units
// A test run takes a train round once; this is far more than any of these needs.
constexpr int RatingStepsMost = 40000;

[[noreturn]] void Fail(const char* design, const char* what) {
    std::fprintf(stderr, "datagen: track design %s: %s failed (game text %u)\n", design, what,
                 unsigned{GameCommandErrorText});
    std::exit(1);
}

void Check(int32_t result, const char* design, const char* what) {
    if (result == GameCommandFailure) Fail(design, what);
}

// A world of flat owned grass with nothing on it.
void FlatWorld() {
    MapFlatOwnedLay(Land);
    FinanceReset();
    RideStoreReset();
    EntityStoreReset();
    VehiclePathsGenerate();
}

struct Piece {
    uint8_t type;
    bool lift = false;
};

// Lays the pieces from the tile heading -x, each where the walk from the last says the next goes.
void TrackLay(const char* design, uint8_t ride, int tileX, int tileY, const std::vector<Piece>& pieces) {
    int32_t x = tileX * TileSize, y = tileY * TileSize, z = Land * HeightUnitWorldZ;
    uint8_t direction = 0;
    for (const Piece& piece : pieces) {
        z -= TrackPieceCoordinatesTable[piece.type].startZ;
        if (TrackPiecePlaceSend(x, y, z, ride, piece.type, direction, piece.lift, 0, BuildFlags) ==
            GameCommandFailure) {
            std::fprintf(stderr, "datagen: piece %u at %d, %d, %d facing %u\n", unsigned{piece.type}, x / TileSize,
                         y / TileSize, z, unsigned{direction});
            Fail(design, "placing track");
        }
        const int blocks = TrackPieceBlockCount(piece.type);
        const TrackBlockRecord& last = RideTrackBlockTables[piece.type][blocks - 1];
        const TrackOffset offset = TrackOffsetRotate(last.x, last.y, direction);
        const MapElement* element = TrackBlockFind(x + offset.x, y + offset.y,
                                                   uint8_t((z + last.z) / HeightUnitWorldZ), piece.type,
                                                   direction, uint8_t(blocks - 1), ride);
        if (element == nullptr) Fail(design, "finding the track just placed");
        const TrackWalkResult next = TrackNextPiece(x + offset.x, y + offset.y, *element);
        x = next.x;
        y = next.y;
        z = next.z;
        direction = next.direction;
    }
}

// Opens the ride and runs the world until its test run has rated it.
void RateByTestRun(const char* design, uint8_t ride) {
    RideRecord& record = GameState.rideArray[ride];
    if (record.status != RideStatusOpen)
        Check(RideSetStatusSend(ride, RideStatusOpen, BuildFlags), design, "opening the ride");
    for (int step = 0; step < RatingStepsMost && record.excitement < 0; step++)
        GameStep();
    if (record.excitement < 0) {
        // Where the train stands says why: a train rolling to and fro short of a loop wants a taller hill.
        if (const Entity* head = record.trainCount > 0 ? EntityGet(record.vehicles[0]) : nullptr)
            std::fprintf(stderr, "datagen: the train stands at tile %d, %d, z %d\n", head->x / TileSize,
                         head->y / TileSize, head->z);
        Fail(design, "rating by a test run");
    }
}

void DesignWrite(const char* design, uint8_t ride, const std::string& path) {
    if (TrackDesignBuildFromRide(ride)) Fail(design, "building the design from the ride");
    if (!FileNameBufferSet(path.c_str()) || TrackDesignFileWrite() != FileResult::Done)
        Fail(design, "writing the design");
}

// The ride painted by the game's viewport painter at half size onto 256 x 200 pixels.
std::vector<uint8_t> PicturePaint(int tileX, int tileY) {
    std::vector<uint8_t> pixels(TrackDesignPreviewSize, 0);
    const DrawTarget target{pixels.data(), 0, 0, TrackDesignPreviewWidth, TrackDesignPreviewHeight, 0, 0};
    ViewportRecord viewport = ViewportMake(0, 0, TrackDesignPreviewWidth, TrackDesignPreviewHeight, 0, 0, 1);
    const int32_t x = tileX * TileSize + TileSize / 2, y = tileY * TileSize + TileSize / 2;
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, LandHeightAt(x, y).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    CurrentRotation = 0;
    EntitiesScreenBoundsRefresh();
    ViewportRender(viewport, target);
    return pixels;
}

void PictureWrite(const std::string& path, const std::vector<uint8_t>& pixels) {
    FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && std::fwrite(pixels.data(), 1, pixels.size(), file) == pixels.size();
    if (file == nullptr || std::fclose(file) != 0 || !written) Fail(path.c_str(), "writing the picture");
}

// Gyro Gulch's coaster, as the park holds it, rated by its first run.
void GulchCoasterWrite(const std::string& scenarioDirectory, const std::string& tracksDirectory) {
    const std::string path = scenarioDirectory + "/SC2.SC4";
    if (!FileNameBufferSet(path.c_str()) || ScenarioLoad() != FileResult::Done) Fail("Gyro Twister", "loading SC2");
    TilePointersRebuild();
    EntitySpatialRebuild();
    uint8_t coaster = RideNone;
    for (int ride = 0; ride < RideCount; ride++)
        if (GameState.rideArray[ride].type == RideTypeWoodenRollerCoaster) coaster = uint8_t(ride);
    if (coaster == RideNone) Fail("Gyro Twister", "finding the coaster");
    RateByTestRun("Gyro Twister", coaster);
    DesignWrite("Gyro Twister", coaster, tracksDirectory + "/Gyro Twister.TD4");
    PictureWrite(tracksDirectory + "/Gyro Twister.TP4", PicturePaint(68, 100));
}

// A steel coaster with a loop each way: a station, a tall lift hill and its drop, the two loops,
// each entered climbing and left falling, and back round to the station. Each loop steps a lane
// aside; the second steps back.
constexpr int LoopStationTileX = 80, LoopStationTileY = 40;
uint8_t LoopCoasterBuild() {
    const char* design = "Loop the Loop";
    uint8_t ride = RideNone;
    Check(RideCreateSend(RideTypeSteelRollerCoaster, ride, BuildFlags), design, "creating the coaster");
    std::vector<Piece> pieces = {{TrackPieceStationEnd}, {TrackPieceStationEnd}, {TrackPieceStationEnd}, {42},
                                 {42}};
    std::vector<Piece> back = {{6, true}};
    back.insert(back.end(), 9, {4, true});
    back.insert(back.end(), {{9, true}, {0}, {12}});
    back.insert(back.end(), 9, {10});
    back.insert(back.end(), {{15}, {0}, {6}, {4}, {TrackPieceLeftVerticalLoop}, {10}, {15}, {6}, {4},
                             {TrackPieceRightVerticalLoop}, {10}, {15}, {0}});
    pieces.insert(pieces.end(), back.begin(), back.end());
    pieces.push_back({42});
    pieces.push_back({42});
    // The back straight's tiles, less the platform's three.
    int backTiles = 0;
    for (const Piece& piece : back)
        backTiles += piece.type == TrackPieceLeftVerticalLoop || piece.type == TrackPieceRightVerticalLoop ? 4 : 1;
    for (int tile = 3; tile < backTiles; tile++)
        pieces.push_back({TrackPieceFlat});
    TrackLay(design, ride, LoopStationTileX, LoopStationTileY, pieces);
    return ride;
}

// The station's first tile and the side the entrance and exit stand on, found from its records.
void DoorsBeside(const char* design, uint8_t ride, int tileX, int tileY, int exitTileX) {
    // The platform runs along x; the doors stand on its +y side facing -y into it.
    Check(RideEntranceExitPlaceSend(tileX * TileSize, (tileY + 1) * TileSize, ride, 0, 0, 3, BuildFlags), design,
          "placing the entrance");
    Check(RideEntranceExitPlaceSend(exitTileX * TileSize, (tileY + 1) * TileSize, ride, 1, 0, 3, BuildFlags),
          design, "placing the exit");
}

// A hedge maze four tiles across and three deep, its hedges open along winding paths.
constexpr int MazeTileX = 40, MazeTileY = 40;
uint8_t MazeBuild() {
    const char* design = "Hedge Puzzle";
    uint8_t ride = RideNone;
    Check(RideCreateSend(RideTypeHedgeMaze, ride, BuildFlags), design, "creating the maze");
    constexpr uint16_t Hedges[3][4] = {
        {0x2301, 0x0f0f, 0x1600, 0x8c31}, {0xf0f0, 0x4444, 0x0110, 0x3c03}, {0x0c30, 0x1111, 0x6006, 0x0ff0}};
    for (int row = 0; row < 3; row++)
        for (int column = 0; column < 4; column++)
            Check(MazeTrackFillSend((MazeTileX + column) * TileSize, (MazeTileY + row) * TileSize,
                                    Land * HeightUnitWorldZ, ride, Hedges[row][column], BuildFlags),
                  design, "filling a maze tile");
    DoorsBeside(design, ride, MazeTileX, MazeTileY + 2, MazeTileX + 3);
    return ride;
}

} // namespace

void WriteTrackDesigns(const std::string& scenarioDirectory, const std::string& tracksDirectory) {
    GulchCoasterWrite(scenarioDirectory, tracksDirectory);

    FlatWorld();
    const uint8_t coaster = LoopCoasterBuild();
    DoorsBeside("Loop the Loop", coaster, LoopStationTileX, LoopStationTileY, LoopStationTileX - 2);
    Check(RideSetVehiclesSend(coaster, RideVehicleSettingTrains, 1, BuildFlags), "Loop the Loop", "one train");
    const uint8_t maze = MazeBuild();
    RateByTestRun("Loop the Loop", coaster);
    RateByTestRun("Hedge Puzzle", maze);
    DesignWrite("Loop the Loop", coaster, tracksDirectory + "/Loop the Loop.TD4");
    PictureWrite(tracksDirectory + "/Loop the Loop.TP4", PicturePaint(LoopStationTileX - 10, LoopStationTileY - 3));
    DesignWrite("Hedge Puzzle", maze, tracksDirectory + "/Hedge Puzzle.TD4");
}
