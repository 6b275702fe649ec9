// The routines every ride painting module shares: one standard piece step run from its record,
// station platforms, tower sections, one-tile stalls, the 3 x 3 flat ride and the structure
// painters that turn with the ride's vehicle.
#include <algorithm>
#include <cstdlib>

#include "core/entity.h"
#include "core/map.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"
#include "paint/vehicle_paint.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"
#include "rides/vehicle.h"

// Paints the parts of rides that stand on the current tile, adding images and recording supports,
// tunnels, blocked segments and the height reached. A routine found through TrackPieceRoutineOf
// receives a TrackPaintInput and hands it on to the helpers here. Much of the state is global: the
// tile position and rotation are read, and the box offset is set just before an image is added.
// Structure painters draw between StructureInteractionBegin and StructureInteractionEnd, which
// share one saved object and so cannot be nested.
ImageId TrackImageColourFlags = 0;
ImageId SupportImageColourFlags = 0;

// Returns null for a ride type out of range, a type with no table and a piece past the table's
// end. The slot itself is followed without a test, so a table must fill each slot it counts, if
// only with an empty routine.
TrackPieceRoutine TrackPieceRoutineOf(uint8_t rideType, uint8_t piece, uint8_t direction) {
    if (rideType >= RideTypeCount) return nullptr;
    const TrackElementPaintTable* table = RideTypePaintTable[rideType];
    if (table == nullptr || piece >= table->count) return nullptr;
    return (*table->pieces[piece])[direction & 3];
}

// The tile's x goes in the low byte and its y in the high byte, at 32 units a tile: x 96 and y 64
// give 0x0203.
uint16_t PaintTilePacked() {
    return uint16_t((PaintTileX >> 5) | ((PaintTileY >> 5) << 8));
}

// The side is relative to the view, so the rotation is added to reach the map's own direction:
// rotation 3 and side 2 use offset 1.
uint16_t PaintTileNeighbour(uint8_t viewSide) {
    return uint16_t(PaintTilePacked() + TileOffsetWords[(CurrentRotation + viewSide) & 3]);
}

bool NeighbourIsStationDoor(const TrackPaintInput& input, uint8_t viewSide) {
    const uint8_t station = input.element.TrackStationIndex();
    // An index outside the station arrays counts as no door and must be caught before they are
    // read.
    if (station >= RideStationCount) return false;
    const uint16_t neighbour = PaintTileNeighbour(viewSide);
    return input.ride.stationEntrance[station] == neighbour || input.ride.stationExit[station] == neighbour;
}

namespace {

// A box given for even view directions, turned for odd ones.
struct TurnedBox {
    int16_t x, y;
    int16_t lengthX, lengthY;
};
// Odd directions swap the axes of both corner and size: {0, 24, 32, 8} becomes {24, 0, 8, 32}.
TurnedBox Turned(int16_t x, int16_t y, int16_t lengthX, int16_t lengthY, uint8_t direction) {
    if (direction & 1) return {y, x, lengthY, lengthX};
    return {x, y, lengthX, lengthY};
}

// An image drawn at the tile origin with its box; or, for the pieces drawn once and placed on either
// side (platform halves, fences), drawn where its box starts.
enum class ImageAt : bool { TileOrigin, BoxStart };

PaintEntry* AddBox(ImageId image, const TurnedBox& box, int32_t z, uint8_t height, bool chained,
                   ImageAt at = ImageAt::TileOrigin) {
    // The box's corner reaches the add calls through this global, not as an argument, so it has to
    // be set first.
    PaintBoxOffset = {box.x, box.y, int16_t(z)};
    const int8_t x = at == ImageAt::BoxStart ? int8_t(box.x) : 0;
    const int8_t y = at == ImageAt::BoxStart ? int8_t(box.y) : 0;
    return chained ? PaintAddImageChained(image, x, y, int16_t(z), box.lengthX, box.lengthY, int8_t(height))
                   : PaintAddImageBox(image, x, y, int16_t(z), box.lengthX, box.lengthY, int8_t(height));
}

} // namespace

void TrackPieceStepPaint(const TrackPieceStep& step, const TrackPaintInput& input) {
    const uint8_t v = input.direction;
    const int32_t z = input.z;
    if (step.image != 0) {
        uint32_t image = step.image;
        if (input.element.TrackHasChainLift()) image = uint32_t(int32_t(image) + step.chainStep);
        const TurnedBox box = Turned(step.boxX, step.boxY, step.lengthX, step.lengthY, v);
        const ImageAt at = step.imageAtBox ? ImageAt::BoxStart : ImageAt::TileOrigin;
        AddBox(image | TrackImageColourFlags | ImageIdTwoRemaps, box, z + step.boxZ, step.height, false, at);
        if (step.chainedImage != 0) {
            // The chained image moves by the same chain lift step as the main one: with a step of
            // 8, main image 1000 becomes 1008 and chained image 1040 becomes 1048.
            const uint32_t chained = uint32_t(int32_t(step.chainedImage) + (image - step.image));
            AddBox(chained | TrackImageColourFlags | ImageIdTwoRemaps, box, z + step.boxZ, step.height, true,
                   at);
        }
    }
    if (step.supportKind == TrackSupportWooden) {
        const uint8_t type = uint8_t(step.supportType + (step.supportAlongTrack ? (v & 1) : 0));
        WoodenSupportsPaint(type, z, step.supportTop, SupportImageColourFlags);
    } else if (step.supportKind == TrackSupportMetal) {
        MetalSupportsPaint(4, step.supportType, z, step.supportTop, SupportImageColourFlags);
    }
    // Tunnel heights are in units of 16, rounded down, and a negative height is held at 0 so that
    // the cast cannot wrap: z 48 with tunnelZ -8 gives 2.
    if (step.tunnelKind != TunnelNone)
        TunnelListAppend(v & 1, uint8_t(std::max(0, z + step.tunnelZ) >> 4), step.tunnelKind);
    if (step.segments != 0) SupportSegmentsSet(step.segments, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + step.clearance), SupportSlopeFlatTop);
}

// Each platform half is 8 deep, leaving 16 between them for the track. The near half lies at low y
// in even directions and at low x in odd ones, which is why the door test looks at view side 1 or
// 0.
void StationPlatformsPaint(const TrackPaintInput& input, const StationImages& images) {
    const uint8_t v = input.direction;
    const int32_t z = input.z + images.platformRise;
    const uint32_t signal = images.signalShown && input.element.TrackDepartureSignal() ? 2 : 0;
    // The near half's edge stays open towards the station's entrance or exit.
    const bool open = NeighbourIsStationDoor(input, (v & 1) ? 0 : 1);
    uint32_t nearImage = images.platform + (v & 1) + signal;
    // The image starts as the open one and is stepped back when no door is beside it. Image 100 in
    // an odd direction with the signal set gives 103 at a door, and 95 elsewhere if loweredStep is
    // 8.
    if (!open) nearImage -= images.loweredStep;
    const ImageId colours = SupportImageColourFlags;
    AddBox(nearImage | colours, Turned(0, 0, 32, 8, v), z, 1, false, ImageAt::BoxStart);
    // The far half is never lowered; 0 for its own image falls back to the open platform image.
    const uint32_t farImage = images.farPlatform != 0 ? images.farPlatform : images.platform;
    AddBox((farImage + (v & 1) + signal) | colours, Turned(0, 24, 32, 8, v), z, 1, false, ImageAt::BoxStart);
    AddBox((images.fence + (v & 1)) | colours, Turned(0, 31, 32, 1, v), z + 2, 7, true, ImageAt::BoxStart);
}

void PlateStationPaint(const TrackPaintInput& input, const PlateStation& station) {
    const uint8_t v = input.direction & 3, odd = v & 1;
    // The plate supplies the box that the track images are chained to, so it must be added before
    // them.
    AddBox(station.plate | SupportImageColourFlags, Turned(0, 0, 32, 28, v), input.z, 1, false);
    AddBox(station.track | TrackImageColourFlags | ImageIdTwoRemaps, Turned(0, 6, 32, 20, v), input.z, 2, true);
    if (station.chained != 0)
        AddBox(station.chained | TrackImageColourFlags | ImageIdTwoRemaps, Turned(0, 6, 32, 20, v), input.z, 2,
               true);
    TunnelListAppend(odd, uint8_t(std::max(0, input.z) >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    // StationPlatformsPaint adds 1 in odd directions, but these open images are already listed by
    // direction, so the 1 is taken off beforehand.
    StationPlatformsPaint(input, {StationPlatformOpenImages[v] - odd, StationFenceImage, uint8_t(odd ? 2 : 8),
                                  station.platformRise});
    GeneralSupportHeightRaise(uint16_t(input.z + station.clearance), SupportSlopeFlatTop);
}

// Positions are written out for both axes because the odd ones are no plain swap: the posts stand
// 26 along an even tile but 6 along an odd one, and the camera at 6 and 26.
void OnRidePhotoCameraPaint(const TrackPaintInput& input, uint32_t post, uint32_t camera, int32_t z) {
    const bool odd = input.direction & 1;
    const int16_t at = int16_t(z);
    const int8_t posts[2][2] = {{int8_t(odd ? 0 : 26), int8_t(odd ? 6 : 0)},
                                {int8_t(odd ? 31 : 26), int8_t(odd ? 6 : 31)}};
    for (const auto& place : posts) {
        PaintBoxOffset = {place[0], place[1], at};
        PaintAddImageBox(post | TrackImageColourFlags | ImageIdTwoRemaps, place[0], place[1], at, 1, 1, 19);
    }
    const bool flash = input.element.TrackPieceData() != 0;
    const int8_t cameraX = odd ? 0 : 6, cameraY = odd ? 26 : 0;
    PaintBoxOffset = {cameraX, cameraY, at};
    PaintAddImageBox((camera + (flash ? PhotoFlashStep : 0)) | TrackImageColourFlags | ImageIdTwoRemaps,
                     cameraX, cameraY, at, 1, 1, 19);
}

void TowerSectionPaint(const TrackPaintInput& input, uint32_t sectionImage, uint32_t capImage) {
    const int32_t z = input.z;
    PaintBoxOffset = {8, 8, int16_t(z)};
    PaintAddImageBox(sectionImage | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, int16_t(z), 2, 2, 30);
    // The next element is read only when there is one on this tile.
    const MapElement& element = input.element;
    // The cap is left out only when the next element, whatever its kind, starts exactly where this
    // one ends: with clearance 20, a next base of 20 hides it and 24 keeps it.
    const bool stacked = !element.IsLastForTile() && (&element + 1)->baseHeight == element.clearanceHeight;
    if (!stacked)
        PaintAddImageChained(capImage | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, int16_t(z), 2, 2, 30);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    TunnelVertical = uint8_t((z + 32) >> 4);
    GeneralSupportHeightRaise(uint16_t(z + 32), SupportSlopeFlatTop);
}

void StallPaint(const TrackPaintInput& input, uint32_t stallImage, uint8_t height, bool narrow) {
    const uint8_t v = input.direction;
    const int32_t z = input.z;
    const SupportPaintResult support = WoodenSupportsPaint(v & 1, z, 0, StallSupportColourFlags);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    const TurnedBox box = narrow ? Turned(2, 28, 28, 2, v) : TurnedBox{2, 2, 28, 28};
    const ImageId image = stallImage | TrackImageColourFlags;
    // With supports drawn, the base block is the box and the stall is chained to it. Without them
    // there is no block, so the stall needs its own box.
    if (support.drawn) {
        AddBox((StallBaseBlockImage + (v & 1)) | StallSupportColourFlags, box, z, height, false);
        AddBox(image, box, z, height, true);
    } else {
        AddBox(image, box, z, height, false);
    }
    GeneralSupportHeightRaise(uint16_t(z + height + 3), SupportSlopeFlatTop);
}

void EmptyPiecePaint(const TrackPaintInput&) {}
constexpr DirectionPaintTable EmptyPieceDirections = EachDirection(EmptyPiecePaint);

PieceTilePosition PieceTileInView(const TrackPaintInput& input) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[input.element.TrackType()];
    // The sequence wraps round the block count, so 5 on a four-block piece reads block 1; the
    // minimum of 1 avoids dividing by zero.
    const TrackShapeBlock& block = shape.blocks[input.sequence % std::max<uint8_t>(shape.blockCount, 1)];
    const track_shape::TileStep turned = track_shape::Rotate(block.tileX, block.tileY, input.direction);
    return {turned.x, turned.y};
}

// Shifts the turned tiles so that the lowest x and y become 0: if a 2 x 2 base turns to cover -1
// to 0 on both axes, tile (-1, 0) comes out as (0, 1).
PieceTilePosition PieceTileFromBack(const TrackPaintInput& input) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[input.element.TrackType()];
    int lowX = 0, lowY = 0;
    for (uint8_t i = 0; i < shape.blockCount; i++) {
        const track_shape::TileStep turned =
            track_shape::Rotate(shape.blocks[i].tileX, shape.blocks[i].tileY, input.direction);
        lowX = std::min<int>(lowX, turned.x);
        lowY = std::min<int>(lowY, turned.y);
    }
    const PieceTilePosition at = PieceTileInView(input);
    return {int8_t(at.x - lowX), int8_t(at.y - lowY)};
}

// Steps one tile towards the side (0 to 3 are -x, -y, +x, +y) and looks for it among the piece's
// own blocks. A side touching a different piece is therefore still outer.
bool PieceSideIsOuter(const TrackPaintInput& input, uint8_t viewSide) {
    constexpr int8_t StepX[4] = {-1, 0, 1, 0}, StepY[4] = {0, -1, 0, 1};
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[input.element.TrackType()];
    const PieceTilePosition at = PieceTileInView(input);
    const int beyondX = at.x + StepX[viewSide & 3], beyondY = at.y + StepY[viewSide & 3];
    for (uint8_t i = 0; i < shape.blockCount; i++) {
        const track_shape::TileStep turned =
            track_shape::Rotate(shape.blocks[i].tileX, shape.blocks[i].tileY, input.direction);
        if (turned.x == beyondX && turned.y == beyondY) return false;
    }
    return true;
}

// The fences are chained, so the caller must add the floor's box first, as SquareRidePaint does.
// The boxes and images follow the side order of PieceSideIsOuter.
void OuterFencesPaint(const TrackPaintInput& input, const std::array<uint32_t, 4>& bySide, int32_t z) {
    constexpr TurnedBox Boxes[4] = {{2, 0, 1, 32}, {0, 2, 32, 1}, {29, 0, 1, 32}, {0, 29, 32, 1}};
    for (uint8_t side = 0; side < 4; side++)
        if (PieceSideIsOuter(input, side) && !NeighbourIsStationDoor(input, side))
            AddBox(bySide[side] | TrackImageColourFlags, Boxes[side], z + 2, 7, true, ImageAt::BoxStart);
}

SquarePosition SquareBasePosition(uint8_t sequence, uint8_t viewDirection) {
    const TrackShapeBlock& block = TrackPieceShapeTable.shapes[123].blocks[sequence % 9];
    const track_shape::TileStep turned = track_shape::Rotate(block.tileX, block.tileY, viewDirection);
    return {turned.x, turned.y};
}

void SquareRidePaint(const TrackPaintInput& input, const FloorImages& floor, StructurePainter structure,
                     uint8_t height) {
    if (input.sequence >= 9) return;
    const uint8_t v = input.direction;
    const int32_t z = input.z;
    WoodenSupportsPaint(v & 1, z, 0, FloorSupportColourFlags);
    const SquarePosition at = SquareBasePosition(input.sequence, v);
    const bool edgeX = at.x != 0, edgeY = at.y != 0;
    const uint32_t floorImage = edgeX && edgeY ? floor.corner
                                : edgeX        ? floor.edgeAlongY
                                : edgeY        ? floor.edgeAlongX
                                               : floor.centre;
    const bool backEdge = (at.x == -1 && at.y == 0) || (at.x == 0 && at.y == -1);
    AddBox((backEdge && floor.backEdges != 0 ? floor.backEdges : floorImage) | TrackImageColourFlags,
           {0, 0, 32, 32}, z, 1, false);
    // The floor gives either four images in a row, one a side, or two by axis: sides 0 and 2 run
    // along y.
    const std::array<uint32_t, 4> fences =
        floor.fenceBySide != 0 ? std::array<uint32_t, 4>{floor.fenceBySide, floor.fenceBySide + 1,
                                                         floor.fenceBySide + 2, floor.fenceBySide + 3}
                               : std::array<uint32_t, 4>{floor.fenceAlongY, floor.fenceAlongX,
                                                         floor.fenceAlongY, floor.fenceAlongX};
    OuterFencesPaint(input, fences, z);
    // Six tiles draw the structure, so that every strip of the view finds it.
    const bool drawsStructure = (edgeX && edgeY) || (at.x == 0 && at.y == 1) || (at.x == 1 && at.y == 0);
    // The offsets lead back to the middle of the base, so the structure lands in one place
    // whichever tile draws it: tile (1, -1) passes (-32, 32).
    if (drawsStructure && structure != nullptr) structure(input, int8_t(-32 * at.x), int8_t(-32 * at.y));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + height), SupportSlopeFlatTop);
}

namespace {
PaintObject SavedInteractionObject;
} // namespace

Entity* StructureInteractionBegin(const RideRecord& ride, uint8_t train) {
    // Saved before the early returns, because the painters call StructureInteractionEnd even when
    // no vehicle was found.
    SavedInteractionObject = PaintInteractionObject;
    if (!(ride.lifecycleFlags & RideLifecycleTrainsExist)) return nullptr;
    if (train >= RideTrainCount || (train != 0 && train >= ride.trainCount)) return nullptr;
    Entity* vehicle = VehicleGet(ride.vehicles[train]);
    if (vehicle == nullptr) return nullptr;
    PaintInteractionObject = {nullptr, vehicle};
    PaintInteractionKind = PaintKindEntity;
    return vehicle;
}

bool StructureRidersShown() {
    return PaintDrawTarget == nullptr || PaintDrawTarget->zoom < 2;
}

bool StructureRidersShownCloseUp() {
    return PaintDrawTarget == nullptr || PaintDrawTarget->zoom == 0;
}

void StructureInteractionEnd() {
    PaintInteractionObject = SavedInteractionObject;
    // The kind is set outright, not restored from a saved copy, so StructureInteractionBegin has
    // to be called while the kind is PaintKindRide.
    PaintInteractionKind = PaintKindRide;
}

// Returns remap flags on image number 0, for the caller to combine with its own image. Without a
// vehicle the ride's first colour set stands in.
ImageId StructureColours(const RideRecord& ride, const Entity* vehicle) {
    const uint8_t body = vehicle != nullptr ? VehicleOf(*vehicle).colours[0] : ride.vehicleColours[0].body;
    const uint8_t trim = vehicle != nullptr ? VehicleOf(*vehicle).colours[1] : ride.vehicleColours[0].trim;
    return ImageIdWithTwoRemaps(0, uint8_t(body & 0x7f), trim);
}

void CinemaStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    const Entity* vehicle = StructureInteractionBegin(input.ride);
    const int16_t z = int16_t(input.z + 3);
    PaintBoxOffset = {int16_t(offsetX + 16), int16_t(offsetY + 16), z};
    PaintAddImageBox((CinemaStructureImageFirst + input.direction) | StructureColours(input.ride, vehicle),
                     offsetX, offsetY, z, 24, 24, 47);
    StructureInteractionEnd();
}

void MerryGoRoundStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY) {
    Entity* vehicle = StructureInteractionBegin(input.ride);
    const RideRecord& ride = input.ride;
    int32_t z = input.z + 7;
    uint32_t f = 0;
    if (vehicle != nullptr) {
        Entity& car = *vehicle;
        const VehicleFields& fields = VehicleOf(car);
        constexpr int8_t Bounce[8] = {0, 1, 2, 3, 4, 3, 2, 1};
        // In this breakdown the structure rises and falls by up to 4 over 16 steps of swingAngle:
        // an angle of 9 reads Bounce[4] and adds 4.
        if ((ride.lifecycleFlags & (RideLifecycleBreakdownPending | RideLifecycleBrokenDown)) &&
            ride.breakdownReason == BreakdownControlFailure && ride.breakdownSoundCounter >= 0x80)
            z += Bounce[(fields.swingAngle >> 1) & 7];
        // A full turn has 128 frames, 32 to a quarter: direction 24, rotation 2 and pitch 5 give
        // (3 + 2) * 32 + 5 = 165, masked to 37.
        f = ((((car.direction & 31) >> 3) + CurrentRotation) * 32 + VehiclePitch(car)) & 0x7f;
    }
    const ImageId colours = StructureColours(ride, vehicle);
    PaintBoxOffset = {int16_t(offsetX + 16), int16_t(offsetY + 16), int16_t(z)};
    // The structure repeats every quarter turn, so frame 37 draws image 5, while the riders need
    // the full frame. They are skipped if this image was not added.
    const bool added = PaintAddImageBox((MerryGoRoundImageFirst + (f & 0x1f)) | colours, offsetX, offsetY,
                                        int16_t(z), 24, 24, 48) != nullptr;
    if (added && vehicle != nullptr && StructureRidersShownCloseUp()) {
        const VehicleFields& fields = VehicleOf(*vehicle);
        constexpr uint8_t RiderFrame[8] = {0, 32, 64, 96, 16, 48, 80, 112};
        // One image covers two seats, and an odd last rider still gets one: 3 riders draw two
        // images.
        for (int k = 0; k < 8 && fields.ridersSeated > 2 * k; k++) {
            // Each pair is shifted by its place on the turn. Frame 37 with shift 32 gives 69 - 13
            // = 56; results outside the run of rider images, such as -13, are skipped.
            const int g = int((f + RiderFrame[k]) & 0x7f) - 13;
            if (g < 0 || g >= int(MerryGoRoundRiderImageCount)) continue;
            const ImageId rider = ImageIdWithTwoRemaps(MerryGoRoundRiderImageFirst + uint32_t(g),
                                                       uint8_t(VehicleSeatColour(*vehicle, 2 * k) & 0x7f),
                                                       VehicleSeatColour(*vehicle, 2 * k + 1));
            PaintAddImageChained(rider, offsetX, offsetY, int16_t(z), 24, 24, 48);
        }
    }
    StructureInteractionEnd();
}
