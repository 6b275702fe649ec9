/*
 * Packs each thing on a tile into eight bytes and hides the masks and shifts behind named
 * accessors. A fresh record is filled by the initialiser of its type from a matching fields
 * struct, and later changes go through setters, most of which rewrite their own bits and keep the
 * neighbouring ones. The same byte means different things for different types, so the typed
 * accessors assert the type in debug builds; the type has to be in byte 0 before any of them is
 * called.
 */
#pragma once
// One record of the map element store: one thing (land, path, track piece, scenery, entrance,
// walls) on one tile. Bytes 0-3 are common to every type; bytes 4-7 belong to the type.
#include <cassert>
#include <cstddef>
#include <cstdint>

// Three records per tile on average for the 16,384 tiles, though one tile may use many more.
inline constexpr int MapElementCount = 49152;

// Stored in bits 2-5 of byte 0, so track is 0x08 there. The value 15 is taken by the mark and
// cannot become a type.
enum MapElementType : uint8_t {
    MapElementTypeSurface = 0,
    MapElementTypePath = 1,
    MapElementTypeTrack = 2,
    MapElementTypeSmallScenery = 3,
    MapElementTypeEntrance = 4,
    MapElementTypeWall = 5,
    MapElementTypeLargeScenery = 6,
};
inline constexpr uint8_t MapElementTypeCount = 7;

// Byte 0.
inline constexpr uint8_t MapElementFreeSlot = 0xff;
// Bits 0-1 of byte 0.
inline constexpr uint8_t MapElementDirectionMask = 0x03;
// Bits 2-5 of byte 0.
inline constexpr uint8_t MapElementTypeMask = 0x3c;
// All four type bits: a surface a land command is changing, ignored by its own clearance check.
inline constexpr uint8_t MapElementMarked = 0x3c;
// Byte 0 bits 6-7 by type, where they are flags (elsewhere they hold a number: a path's banner
// direction, a small scenery quarter index, two bits of a wall colour).
inline constexpr uint8_t MapElementSurfaceWaterRideTrack = 0x40;
// The same bit as the surface's water flag, so it can be read only once the type is known.
inline constexpr uint8_t MapElementTrackHighlighted = 0x40;
inline constexpr uint8_t MapElementTrackChainLift = 0x80;
// Byte 1.
inline constexpr uint8_t MapElementQuartersMask = 0x0f;
// MapClearanceCheck passes over records with this bit, so a ghost does not block a box.
inline constexpr uint8_t MapElementGhost = 0x10;
// Walks over a tile stop at the record that carries this bit.
inline constexpr uint8_t MapElementLastForTile = 0x80;

// Entrance kinds (byte 4 of an entrance).
enum EntranceKind : uint8_t {
    // The values also index the table of "in the way" messages in the clearance check.
    EntranceKindRideEntrance = 0,
    EntranceKindRideExit = 1,
    EntranceKindParkEntrance = 2,
};
inline constexpr uint8_t EntranceKindCount = 3;
// The park entrance's three records: 0 the middle, 1 and 2 its sides.
inline constexpr uint8_t ParkEntrancePartCount = 3;

// The fields of a fresh record of each type, named where it is made:
// element->TrackInit({.direction = 2, .clearanceHeight = top, ...}). An initialiser writes byte 0 and
// bytes 3-7 whole and keeps bytes 1-2, which the store has set; a surface's base height is its own.
struct SurfaceFields {
    uint8_t baseHeight = 0;
    uint8_t clearanceHeight = 0;
    // Five bits are kept: bits 0-3 raise the corners and bit 4 marks a steep slope.
    uint8_t slope = 0;
    // Three bits, 0..7.
    uint8_t edgeStyle = 0;
    // Five bits, in steps of 4 height units, so the highest level is 31 and stands at 124.
    uint8_t waterLevel = 0;
    uint8_t style = 0;
    // The whole grass byte: the length together with the half-cycle flag and the counter.
    uint8_t grassLength = 0;
    uint8_t ownership = 0;
};
// Edges, corners and the queue banner have no field here; PathInit clears them and they are set
// afterwards.
struct PathFields {
    uint8_t clearanceHeight = 0;
    uint8_t slope = 0;
    // Four bits, 0..15.
    uint8_t type = 0;
    uint8_t addition = 0;
    // Shares its byte with the addition state.
    uint8_t queueRide = 0;
};
// The piece data and the highlight have no field here and start at 0.
struct TrackFields {
    uint8_t direction = 0;
    bool chainLift = false;
    uint8_t clearanceHeight = 0;
    uint8_t piece = 0;
    // Four bits, 0..15.
    uint8_t sequence = 0;
    uint8_t ride = 0;
};
struct SmallSceneryFields {
    uint8_t direction = 0;
    // 0..3, kept in bits 6-7 of byte 0. It does not set the quarter bits of byte 1, which are
    // stored separately.
    uint8_t quarterIndex = 0;
    uint8_t clearanceHeight = 0;
    uint8_t type = 0;
    uint8_t age = 0;
};
// A ride entrance or exit names its station; each record of the park entrance its part.
struct EntranceFields {
    uint8_t direction = 0;
    uint8_t clearanceHeight = 0;
    uint8_t kind = 0;
    // 0..7; shares a byte with part.
    uint8_t station = 0;
    uint8_t part = 0;
    uint8_t ride = 0;
};
// A fresh wall record has no wall on any edge yet.
struct WallFields {
    // The colour has no field here, so a fresh wall starts with colour 0.
    uint8_t clearanceHeight = 0;
    uint8_t slope = 0;
};
struct LargeSceneryFields {
    uint8_t direction = 0;
    uint8_t clearanceHeight = 0;
    // Ten bits, 0..1023.
    uint16_t object = 0;
    // Six bits, 0..63.
    uint8_t tile = 0;
    // Five bits, 0..31, as for the secondary colour.
    uint8_t primaryColour = 0;
    uint8_t secondaryColour = 0;
};

#pragma pack(push, 1)
// Byte 0 holds the type flags in bits 6-7, the type in bits 2-5 and the direction in bits 0-1:
// 0x89 is a track piece with direction 1 and a chain lift.
struct MapElement {
    uint8_t typeAndDirection;
    // Quarters in bits 0-3, ghost in bit 4 and last-of-tile in bit 7.
    uint8_t flags;
    uint8_t baseHeight;
    // The height where the record ends; something else may start exactly here.
    uint8_t clearanceHeight;
    uint8_t properties[4];

    // Common part.
    bool IsFree() const { return typeAndDirection == MapElementFreeSlot; }
    // Overwrites type, direction and type flags together, so the type cannot be recovered; the
    // other bytes keep their old contents.
    void SetFree() { typeAndDirection = MapElementFreeSlot; }
    // Gives 15 for a marked surface or a free slot, which matches none of the types.
    uint8_t Type() const { return (typeAndDirection & MapElementTypeMask) >> 2; }
    // Also true for a free slot, since 0xff has all four type bits set; test IsFree first where
    // free slots can occur.
    bool IsMarked() const { return (typeAndDirection & MapElementTypeMask) == MapElementMarked; }
    // Only a surface is ever marked, so unmarking leaves a surface.
    void SetMarked(bool marked) {
        // A marked surface reads as type 15, so the second test is needed to let it be marked
        // again or unmarked.
        assert(Type() == MapElementTypeSurface || IsMarked());
        // Unmarking clears the type bits to 0, which is the surface type. The direction and bits
        // 6-7 survive both ways, so the water flag is not lost.
        typeAndDirection =
            uint8_t(marked ? typeAndDirection | MapElementMarked : typeAndDirection & ~MapElementTypeMask);
    }
    // Keeps the direction and bits 6-7, and those two bits then take on the meaning they have for
    // the new type.
    void SetType(uint8_t type) {
        typeAndDirection =
            uint8_t((typeAndDirection & ~MapElementTypeMask) | ((type << 2) & MapElementTypeMask));
    }
    uint8_t Direction() const { return typeAndDirection & MapElementDirectionMask; }
    void SetDirection(uint8_t direction) {
        typeAndDirection =
            uint8_t((typeAndDirection & ~MapElementDirectionMask) | (direction & MapElementDirectionMask));
    }
    // Bits 6-7 of byte 0, whose meaning depends on the type: the typed accessors below name them.
    uint8_t TypeFlags() const { return typeAndDirection >> 6; }
    // Only the low two bits of the value are kept.
    void SetTypeFlags(uint8_t value) {
        typeAndDirection = uint8_t((typeAndDirection & 0x3f) | ((value & 3) << 6));
    }
    uint8_t Quarters() const { return flags & MapElementQuartersMask; }
    // Must not touch the high bits, or the ghost and last-of-tile flags would be lost.
    void SetQuarters(uint8_t quarters) {
        flags = uint8_t((flags & ~MapElementQuartersMask) | (quarters & MapElementQuartersMask));
    }
    bool IsGhost() const { return (flags & MapElementGhost) != 0; }
    void SetGhost(bool ghost) { flags = ghost ? flags | MapElementGhost : flags & ~MapElementGhost; }
    bool IsLastForTile() const { return (flags & MapElementLastForTile) != 0; }
    // Exactly the final record of a run may carry the flag: set too early it hides the records
    // after it, and missing it lets a walk run on into the records that follow.
    void SetLastForTile(bool last) {
        flags = last ? flags | MapElementLastForTile : flags & ~MapElementLastForTile;
    }
    // Debug builds stop where a typed field is used on a record of another type.
    void ExpectType([[maybe_unused]] uint8_t type) const { assert(Type() == type); }

    // Surface.
    void SurfaceInit(const SurfaceFields& fields) {
        typeAndDirection = uint8_t(MapElementTypeSurface << 2);
        baseHeight = fields.baseHeight;
        clearanceHeight = fields.clearanceHeight;
        // Slope 0x1b with edge style 2 gives 0x5b.
        properties[0] = uint8_t((fields.slope & 0x1f) | (fields.edgeStyle << 5));
        // Water level 5 with style 1 gives 0x25.
        properties[1] = uint8_t((fields.waterLevel & 0x1f) | (fields.style << 5));
        properties[2] = fields.grassLength;
        properties[3] = fields.ownership;
    }
    uint8_t SurfaceSlope() const {
        ExpectType(MapElementTypeSurface);
        return properties[0] & 0x1f;
    }
    void SetSurfaceSlope(uint8_t slope) {
        ExpectType(MapElementTypeSurface);
        // The mask 0xe0 keeps the edge style in the upper three bits.
        properties[0] = uint8_t((properties[0] & 0xe0) | (slope & 0x1f));
    }
    uint8_t SurfaceEdgeStyle() const {
        ExpectType(MapElementTypeSurface);
        return properties[0] >> 5;
    }
    void SetSurfaceEdgeStyle(uint8_t style) {
        ExpectType(MapElementTypeSurface);
        // A style above 7 loses its upper bits: 9 is stored as 1.
        properties[0] = uint8_t((properties[0] & 0x1f) | (style << 5));
    }
    // In units of 4 height units; 0 = no water.
    uint8_t SurfaceWaterLevel() const {
        ExpectType(MapElementTypeSurface);
        return properties[1] & 0x1f;
    }
    void SetSurfaceWaterLevel(uint8_t level) {
        ExpectType(MapElementTypeSurface);
        // Keeps the surface style, which shares this byte.
        properties[1] = uint8_t((properties[1] & 0xe0) | (level & 0x1f));
    }
    uint8_t SurfaceStyle() const {
        ExpectType(MapElementTypeSurface);
        return properties[1] >> 5;
    }
    void SetSurfaceStyle(uint8_t style) {
        ExpectType(MapElementTypeSurface);
        properties[1] = uint8_t((properties[1] & 0x1f) | (style << 5));
    }
    uint8_t SurfaceGrassLength() const {
        ExpectType(MapElementTypeSurface);
        // Despite the name this is the whole byte; mask it with GrassLengthMask to get the length
        // alone.
        return properties[2];
    }
    void SetSurfaceGrassLength(uint8_t length) {
        ExpectType(MapElementTypeSurface);
        // Writes the counter and the half-cycle flag too, so passing a bare length restarts the
        // growth.
        properties[2] = length;
    }
    uint8_t SurfaceOwnership() const {
        ExpectType(MapElementTypeSurface);
        return properties[3];
    }
    void SetSurfaceOwnership(uint8_t ownership) {
        ExpectType(MapElementTypeSurface);
        properties[3] = ownership;
    }
    // Set while a track piece of a ride type that stands on water is built on the tile.
    bool SurfaceHasWaterRideTrack() const {
        ExpectType(MapElementTypeSurface);
        return (typeAndDirection & MapElementSurfaceWaterRideTrack) != 0;
    }
    void SetSurfaceHasWaterRideTrack(bool track) {
        ExpectType(MapElementTypeSurface);
        typeAndDirection = uint8_t(track ? typeAndDirection | MapElementSurfaceWaterRideTrack
                                         : typeAndDirection & ~MapElementSurfaceWaterRideTrack);
    }

    // Path.
    void PathInit(const PathFields& fields) {
        // Also clears bits 6-7, so the banner direction starts at 0.
        typeAndDirection = uint8_t(MapElementTypePath << 2);
        clearanceHeight = fields.clearanceHeight;
        // Slope 4 with type 2 gives 0x24. Bit 3, the queue banner, stays clear.
        properties[0] = uint8_t((fields.slope & 0x07) | (fields.type << 4));
        // The queue station in bits 4-6 starts at 0.
        properties[1] = uint8_t(fields.addition & 0x0f);
        // The path starts with no edges or corners joined.
        properties[2] = 0;
        properties[3] = fields.queueRide;
    }
    uint8_t PathSlope() const {
        ExpectType(MapElementTypePath);
        return properties[0] & 0x07;
    }
    bool PathHasQueueBanner() const {
        ExpectType(MapElementTypePath);
        return (properties[0] & 0x08) != 0;
    }
    // 0 = queue line.
    uint8_t PathType() const {
        ExpectType(MapElementTypePath);
        return properties[0] >> 4;
    }
    uint8_t PathAddition() const {
        ExpectType(MapElementTypePath);
        return properties[1] & 0x0f;
    }
    uint8_t PathQueueStation() const {
        ExpectType(MapElementTypePath);
        return (properties[1] >> 4) & 0x07;
    }
    uint8_t PathEdges() const {
        ExpectType(MapElementTypePath);
        // Bit i stands for edge i of the tile and is not turned by any direction; the wall check
        // relies on this.
        return properties[2] & 0x0f;
    }
    uint8_t PathCorners() const {
        ExpectType(MapElementTypePath);
        return properties[2] >> 4;
    }
    // Edges in the low nibble, corners in the high one.
    uint8_t PathEdgesAndCorners() const {
        ExpectType(MapElementTypePath);
        return properties[2];
    }
    void SetPathEdgesAndCorners(uint8_t value) {
        ExpectType(MapElementTypePath);
        properties[2] = value;
    }
    uint8_t PathQueueBannerDirection() const {
        ExpectType(MapElementTypePath);
        // Kept in byte 0 because the four type-specific bytes hold the other path fields.
        return TypeFlags();
    }
    void SetPathQueueBannerDirection(uint8_t direction) {
        ExpectType(MapElementTypePath);
        SetTypeFlags(direction);
    }
    uint8_t PathQueueRide() const {
        ExpectType(MapElementTypePath);
        // The same byte as PathAdditionState, so a path can hold only one of the two at a time.
        return properties[3];
    }
    uint8_t PathAdditionState() const {
        ExpectType(MapElementTypePath);
        return properties[3];
    }
    void SetPathSlope(uint8_t slope) {
        ExpectType(MapElementTypePath);
        properties[0] = uint8_t((properties[0] & ~0x07) | (slope & 0x07));
    }
    void SetPathHasQueueBanner(bool banner) {
        ExpectType(MapElementTypePath);
        properties[0] = banner ? properties[0] | 0x08 : properties[0] & ~0x08;
    }
    void SetPathType(uint8_t type) {
        ExpectType(MapElementTypePath);
        properties[0] = uint8_t((properties[0] & 0x0f) | (type << 4));
    }
    void SetPathAddition(uint8_t addition) {
        ExpectType(MapElementTypePath);
        properties[1] = uint8_t((properties[1] & 0xf0) | (addition & 0x0f));
    }
    void SetPathQueueStation(uint8_t station) {
        ExpectType(MapElementTypePath);
        // The mask 0x8f keeps the addition and bit 7.
        properties[1] = uint8_t((properties[1] & 0x8f) | ((station & 0x07) << 4));
    }
    void SetPathQueueRide(uint8_t ride) {
        ExpectType(MapElementTypePath);
        properties[3] = ride;
    }
    void SetPathAdditionState(uint8_t state) {
        ExpectType(MapElementTypePath);
        // Overwrites the queue's ride number, which lives in the same byte.
        properties[3] = state;
    }
    // A litter bin's fill on side 0..3 (two bits of the addition state): 0 full, 3 empty.
    uint8_t PathLitterBinLevel(uint8_t side) const { return (PathAdditionState() >> ((side & 3) * 2)) & 3; }
    void SetPathLitterBinLevel(uint8_t side, uint8_t level) {
        const int shift = (side & 3) * 2;
        // Clears the side's two bits before setting them: with state 0xff, side 2 and level 1, the
        // shift is 4 and the result is 0xdf.
        SetPathAdditionState(uint8_t((PathAdditionState() & ~(3 << shift)) | ((level & 3) << shift)));
    }

    // Track.
    void TrackInit(const TrackFields& fields) {
        // The highlight bit is left clear.
        typeAndDirection = uint8_t((MapElementTypeTrack << 2) | (fields.direction & MapElementDirectionMask) |
                                   (fields.chainLift ? MapElementTrackChainLift : 0));
        clearanceHeight = fields.clearanceHeight;
        properties[0] = fields.piece;
        // The upper nibble is cleared, so the station, brake or photo value has to be set after
        // this.
        properties[1] = uint8_t(fields.sequence & 0x0f);
        properties[2] = 0;
        properties[3] = fields.ride;
    }
    uint8_t TrackType() const {
        ExpectType(MapElementTypeTrack);
        return properties[0];
    }
    uint8_t TrackSequence() const {
        ExpectType(MapElementTypeTrack);
        return properties[1] & 0x0f;
    }
    // Station number, brake speed / 2 or photo timer, by piece.
    uint8_t TrackPieceData() const {
        ExpectType(MapElementTypeTrack);
        // All four upper bits, so on a station piece with its signal on the value is the station
        // number plus 8.
        return properties[1] >> 4;
    }
    uint8_t TrackStationIndex() const {
        ExpectType(MapElementTypeTrack);
        // Three bits only, because bit 7 is the departure signal.
        return (properties[1] >> 4) & 0x07;
    }
    // The departure signal stays.
    void SetTrackStationIndex(uint8_t station) {
        ExpectType(MapElementTypeTrack);
        properties[1] = uint8_t((properties[1] & 0x8f) | ((station & 0x07) << 4));
    }
    // A station's light the vehicles wait for.
    bool TrackDepartureSignal() const {
        ExpectType(MapElementTypeTrack);
        return (properties[1] & 0x80) != 0;
    }
    void SetTrackDepartureSignal(bool signal) {
        ExpectType(MapElementTypeTrack);
        properties[1] = uint8_t(signal ? properties[1] | 0x80 : properties[1] & ~0x80);
    }
    uint16_t MazeHedgeMask() const {
        ExpectType(MapElementTypeTrack);
        // Covers bytes 5 and 6 whole, so on a maze the sequence and piece data accessors would
        // read hedge bits.
        return uint16_t(properties[1] | (properties[2] << 8));
    }
    void SetMazeHedgeMask(uint16_t mask) {
        ExpectType(MapElementTypeTrack);
        // Overwrites the sequence, piece data and departure signal, which share this byte.
        properties[1] = uint8_t(mask);
        properties[2] = uint8_t(mask >> 8);
    }
    uint8_t TrackRide() const {
        ExpectType(MapElementTypeTrack);
        return properties[3];
    }
    void SetTrackType(uint8_t type) {
        ExpectType(MapElementTypeTrack);
        properties[0] = type;
    }
    void SetTrackSequence(uint8_t sequence) {
        ExpectType(MapElementTypeTrack);
        // Keeps the piece data in the upper nibble.
        properties[1] = uint8_t((properties[1] & 0xf0) | (sequence & 0x0f));
    }
    void SetTrackPieceData(uint8_t data) {
        ExpectType(MapElementTypeTrack);
        // Data 5 on sequence 3 gives 0x53. The departure signal is the top bit of the data, so it
        // is overwritten as well.
        properties[1] = uint8_t((properties[1] & 0x0f) | (data << 4));
    }
    void SetTrackRide(uint8_t ride) {
        ExpectType(MapElementTypeTrack);
        properties[3] = ride;
    }
    bool TrackIsHighlighted() const {
        ExpectType(MapElementTypeTrack);
        return (typeAndDirection & MapElementTrackHighlighted) != 0;
    }
    void SetTrackHighlighted(bool highlighted) {
        ExpectType(MapElementTypeTrack);
        // Changes bit 6 alone, so the chain lift, type and direction stay.
        typeAndDirection = uint8_t(highlighted ? typeAndDirection | MapElementTrackHighlighted
                                               : typeAndDirection & ~MapElementTrackHighlighted);
    }
    bool TrackHasChainLift() const {
        ExpectType(MapElementTypeTrack);
        return (typeAndDirection & MapElementTrackChainLift) != 0;
    }
    void SetTrackHasChainLift(bool chainLift) {
        ExpectType(MapElementTypeTrack);
        typeAndDirection = uint8_t(chainLift ? typeAndDirection | MapElementTrackChainLift
                                             : typeAndDirection & ~MapElementTrackChainLift);
    }

    // Small scenery.
    void SmallSceneryInit(const SmallSceneryFields& fields) {
        // Direction 1 with quarter index 2 gives 0x8d.
        typeAndDirection =
            uint8_t((MapElementTypeSmallScenery << 2) | (fields.direction & MapElementDirectionMask) |
                    ((fields.quarterIndex & 3) << 6));
        clearanceHeight = fields.clearanceHeight;
        properties[0] = fields.type;
        properties[1] = fields.age;
        properties[2] = 0;
        properties[3] = 0;
    }
    uint8_t SmallSceneryType() const {
        ExpectType(MapElementTypeSmallScenery);
        return properties[0];
    }
    uint8_t SmallSceneryAge() const {
        ExpectType(MapElementTypeSmallScenery);
        return properties[1];
    }
    uint8_t SmallSceneryQuarterIndex() const {
        ExpectType(MapElementTypeSmallScenery);
        return TypeFlags();
    }
    void SetSmallSceneryType(uint8_t type) {
        ExpectType(MapElementTypeSmallScenery);
        properties[0] = type;
    }
    void SetSmallSceneryAge(uint8_t age) {
        ExpectType(MapElementTypeSmallScenery);
        properties[1] = age;
    }
    void SetSmallSceneryQuarterIndex(uint8_t quarter) {
        ExpectType(MapElementTypeSmallScenery);
        SetTypeFlags(quarter);
    }
    // Byte 0 and bytes 4-7 (byte 4 lowest) whole: how the remove command names one record.
    uint8_t SmallSceneryTypeAndDirection() const {
        ExpectType(MapElementTypeSmallScenery);
        return typeAndDirection;
    }
    uint32_t SmallSceneryPropertyWord() const {
        ExpectType(MapElementTypeSmallScenery);
        // Type 0x2b at age 5 gives 0x0000052b. The age is part of the word, so the word changes as
        // the tile step ages the scenery. Each byte is widened before its shift, so the top one
        // cannot run into a sign bit.
        return uint32_t(properties[0]) | uint32_t(properties[1]) << 8 | uint32_t(properties[2]) << 16 |
               uint32_t(properties[3]) << 24;
    }

    // Entrance.
    void EntranceInit(const EntranceFields& fields) {
        typeAndDirection =
            uint8_t((MapElementTypeEntrance << 2) | (fields.direction & MapElementDirectionMask));
        clearanceHeight = fields.clearanceHeight;
        properties[0] = fields.kind;
        // Station 3 gives 0x30 and part 2 gives 0x02; the two never share a bit.
        properties[1] = uint8_t(((fields.station & 0x07) << 4) | (fields.part & 0x0f));
        properties[2] = 0;
        properties[3] = fields.ride;
    }
    uint8_t EntranceKindOf() const {
        ExpectType(MapElementTypeEntrance);
        return properties[0];
    }
    // Byte 5 whole: a ride entrance's station in bits 4-6, a park entrance's part in bits 0-3.
    uint8_t EntranceStationOrPart() const {
        ExpectType(MapElementTypeEntrance);
        return properties[1];
    }
    // A ride entrance's or exit's station.
    uint8_t EntranceStation() const {
        ExpectType(MapElementTypeEntrance);
        // Leaves out bit 7, which is not part of the station number.
        return (properties[1] >> 4) & 0x07;
    }
    // The part of a park entrance; 0 on a ride entrance or exit.
    uint8_t ParkEntrancePart() const {
        ExpectType(MapElementTypeEntrance);
        return properties[1] & 0x0f;
    }
    uint8_t EntranceRide() const {
        ExpectType(MapElementTypeEntrance);
        return properties[3];
    }
    void SetEntranceKind(uint8_t kind) {
        ExpectType(MapElementTypeEntrance);
        properties[0] = kind;
    }
    void SetEntranceStationOrPart(uint8_t value) {
        ExpectType(MapElementTypeEntrance);
        // Replaces station and part together; the two setters below change one and keep the other.
        properties[1] = value;
    }
    void SetEntranceStation(uint8_t station) {
        ExpectType(MapElementTypeEntrance);
        properties[1] = uint8_t((properties[1] & 0x8f) | ((station & 0x07) << 4));
    }
    void SetParkEntrancePart(uint8_t part) {
        ExpectType(MapElementTypeEntrance);
        properties[1] = uint8_t((properties[1] & 0xf0) | (part & 0x0f));
    }
    void SetEntranceRide(uint8_t ride) {
        ExpectType(MapElementTypeEntrance);
        properties[3] = ride;
    }

    // Wall: one record holds the walls of all four edges.
    void WallInit(const WallFields& fields) {
        typeAndDirection = uint8_t(MapElementTypeWall << 2);
        clearanceHeight = fields.clearanceHeight;
        properties[0] = uint8_t(fields.slope & 0x1f);
        properties[1] = 0;
        // Each edge has four bits in these two bytes, and 0x0f means no wall there, so 0xff in
        // both leaves all four edges empty.
        properties[2] = 0xff;
        properties[3] = 0xff;
    }
    uint8_t WallSlope() const {
        ExpectType(MapElementTypeWall);
        return properties[0] & 0x1f;
    }
    uint8_t WallColour() const {
        ExpectType(MapElementTypeWall);
        // The colour is split: its low three bits are in bits 5-7 of byte 4 and its upper two in
        // bits 6-7 of byte 0. Colour 21 is stored as 5 and 2, and 5 + 2 * 8 gives 21 again.
        return uint8_t((properties[0] >> 5) | (TypeFlags() << 3));
    }
    void SetWallSlope(uint8_t slope) {
        ExpectType(MapElementTypeWall);
        properties[0] = uint8_t((properties[0] & 0xe0) | (slope & 0x1f));
    }
    void SetWallColour(uint8_t colour) {
        ExpectType(MapElementTypeWall);
        // The low part shares its byte with the slope, which is kept.
        properties[0] = uint8_t((properties[0] & 0x1f) | ((colour & 7) << 5));
        SetTypeFlags(uint8_t((colour >> 3) & 3));
    }
    bool WallHasAnyEdge() const {
        ExpectType(MapElementTypeWall);
        // Byte 5 need not be looked at, since the low type bits say nothing where the upper four
        // are 0x0f.
        return properties[2] != 0xff || properties[3] != 0xff;
    }
    // Wall type on an edge 0..3, or 0xff for none.
    uint8_t WallTypeOnEdge(uint8_t edge) const {
        ExpectType(MapElementTypeWall);
        // A type is split in two: its upper four bits are in bytes 6-7, four per edge, and its low
        // two in byte 5, two per edge.
        uint16_t high = uint16_t(properties[2] | (properties[3] << 8));
        uint8_t upper = (high >> (4 * (edge & 3))) & 0x0f;
        // 0x0f is reserved for an empty edge, so a stored type has to stay below 60.
        if (upper == 0x0f) return 0xff;
        return uint8_t((upper << 2) | ((properties[1] >> (2 * (edge & 3))) & 3));
    }
    // Type 0..36 on an edge, or 0xff to clear it.
    void SetWallTypeOnEdge(uint8_t edge, uint8_t type) {
        ExpectType(MapElementTypeWall);
        int shift = 4 * (edge & 3);
        uint16_t high = uint16_t(properties[2] | (properties[3] << 8));
        // Type 10 on edge 1 of a fresh wall has upper part 2 and lower part 2, so byte 6 becomes
        // 0x2f and byte 5 becomes 0x08.
        uint16_t upper = type == 0xff ? 0x0f : (type >> 2) & 0x0f;
        high = uint16_t((high & ~(0x0f << shift)) | (upper << shift));
        properties[2] = uint8_t(high);
        properties[3] = uint8_t(high >> 8);
        int lowShift = 2 * (edge & 3);
        // An emptied edge has its low bits zeroed, so nothing of the old type remains.
        uint8_t lower = type == 0xff ? 0 : type & 3;
        properties[1] = uint8_t((properties[1] & ~(3 << lowShift)) | (lower << lowShift));
    }

    // Large scenery.
    void LargeSceneryInit(const LargeSceneryFields& fields) {
        // Written first, because the two setters called below assert the type.
        typeAndDirection =
            uint8_t((MapElementTypeLargeScenery << 2) | (fields.direction & MapElementDirectionMask));
        clearanceHeight = fields.clearanceHeight;
        // Cleared before the setters run, because the colour setter keeps the upper three bits of
        // bytes 6 and 7.
        properties[0] = properties[1] = properties[2] = properties[3] = 0;
        SetLargeScenery(fields.object, fields.tile);
        SetLargeSceneryColours(fields.primaryColour, fields.secondaryColour);
    }
    uint16_t LargeSceneryWord() const {
        ExpectType(MapElementTypeLargeScenery);
        return uint16_t(properties[0] | (properties[1] << 8));
    }
    uint16_t LargeSceneryObject() const { return LargeSceneryWord() & 0x3ff; }
    uint8_t LargeSceneryTile() const { return uint8_t(LargeSceneryWord() >> 10); }
    void SetLargeScenery(uint16_t object, uint8_t tile) {
        ExpectType(MapElementTypeLargeScenery);
        // Object 5 with tile 3 gives 0x0c05. A tile above 63 loses its upper bits.
        uint16_t word = uint16_t((object & 0x3ff) | (tile << 10));
        properties[0] = uint8_t(word);
        properties[1] = uint8_t(word >> 8);
    }
    uint8_t LargeSceneryPrimaryColour() const {
        ExpectType(MapElementTypeLargeScenery);
        return properties[2] & 0x1f;
    }
    uint8_t LargeScenerySecondaryColour() const {
        ExpectType(MapElementTypeLargeScenery);
        return properties[3] & 0x1f;
    }
    void SetLargeSceneryColours(uint8_t primary, uint8_t secondary) {
        ExpectType(MapElementTypeLargeScenery);
        // Only the low five bits hold the colour; the upper three are kept as they are.
        properties[2] = uint8_t((properties[2] & 0xe0) | (primary & 0x1f));
        properties[3] = uint8_t((properties[3] & 0xe0) | (secondary & 0x1f));
    }
};
#pragma pack(pop)
// A field that is added, moved or widened stops the build here; stores read from files depend on
// this layout.
static_assert(sizeof(MapElement) == 8);
static_assert(offsetof(MapElement, typeAndDirection) == 0);
static_assert(offsetof(MapElement, flags) == 1);
static_assert(offsetof(MapElement, baseHeight) == 2);
static_assert(offsetof(MapElement, clearanceHeight) == 3);
static_assert(offsetof(MapElement, properties) == 4);
