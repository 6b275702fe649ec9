#pragma once
// One record of the map element store: one thing (land, path, track piece, scenery, entrance,
// walls) on one tile. Bytes 0-3 are common to every type; bytes 4-7 belong to the type.
#include <cstddef>
#include <cstdint>

inline constexpr int MapElementCount = 49152;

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
inline constexpr uint8_t MapElementDirectionMask = 0x03;
inline constexpr uint8_t MapElementTypeMask = 0x3c;
// All four type bits: a surface a land command is changing, ignored by its own clearance check.
inline constexpr uint8_t MapElementMarked = 0x3c;
// Byte 1.
inline constexpr uint8_t MapElementQuartersMask = 0x0f;
inline constexpr uint8_t MapElementGhost = 0x10;
inline constexpr uint8_t MapElementLastForTile = 0x80;

// Entrance kinds (byte 4 of an entrance).
enum EntranceKind : uint8_t {
    EntranceKindRideEntrance = 0,
    EntranceKindRideExit = 1,
    EntranceKindParkEntrance = 2,
};
inline constexpr uint8_t EntranceKindCount = 3;
// The park entrance's three records: 0 the middle, 1 and 2 its sides.
inline constexpr uint8_t ParkEntrancePartCount = 3;

#pragma pack(push, 1)
struct MapElement {
    uint8_t typeAndDirection;
    uint8_t flags;
    uint8_t baseHeight;
    uint8_t clearanceHeight;
    uint8_t properties[4];

    // Common part.
    bool IsFree() const { return typeAndDirection == MapElementFreeSlot; }
    uint8_t Type() const { return (typeAndDirection & MapElementTypeMask) >> 2; }
    bool IsMarked() const { return (typeAndDirection & MapElementTypeMask) == MapElementMarked; }
    void SetType(uint8_t type) {
        typeAndDirection =
            uint8_t((typeAndDirection & ~MapElementTypeMask) | ((type << 2) & MapElementTypeMask));
    }
    uint8_t Direction() const { return typeAndDirection & MapElementDirectionMask; }
    void SetDirection(uint8_t direction) {
        typeAndDirection =
            uint8_t((typeAndDirection & ~MapElementDirectionMask) | (direction & MapElementDirectionMask));
    }
    // Bits 6-7 of byte 0, whose meaning depends on the type.
    uint8_t TypeFlags() const { return typeAndDirection >> 6; }
    void SetTypeFlags(uint8_t value) {
        typeAndDirection = uint8_t((typeAndDirection & 0x3f) | ((value & 3) << 6));
    }
    uint8_t Quarters() const { return flags & MapElementQuartersMask; }
    void SetQuarters(uint8_t quarters) {
        flags = uint8_t((flags & ~MapElementQuartersMask) | (quarters & MapElementQuartersMask));
    }
    bool IsGhost() const { return (flags & MapElementGhost) != 0; }
    void SetGhost(bool ghost) { flags = ghost ? flags | MapElementGhost : flags & ~MapElementGhost; }
    bool IsLastForTile() const { return (flags & MapElementLastForTile) != 0; }
    void SetLastForTile(bool last) {
        flags = last ? flags | MapElementLastForTile : flags & ~MapElementLastForTile;
    }

    // Surface.
    uint8_t SurfaceSlope() const { return properties[0] & 0x1f; }
    void SetSurfaceSlope(uint8_t slope) { properties[0] = uint8_t((properties[0] & 0xe0) | (slope & 0x1f)); }
    uint8_t SurfaceEdgeStyle() const { return properties[0] >> 5; }
    void SetSurfaceEdgeStyle(uint8_t style) {
        properties[0] = uint8_t((properties[0] & 0x1f) | (style << 5));
    }
    // In units of 4 height units; 0 = no water.
    uint8_t SurfaceWaterLevel() const { return properties[1] & 0x1f; }
    void SetSurfaceWaterLevel(uint8_t level) {
        properties[1] = uint8_t((properties[1] & 0xe0) | (level & 0x1f));
    }
    uint8_t SurfaceStyle() const { return properties[1] >> 5; }
    void SetSurfaceStyle(uint8_t style) { properties[1] = uint8_t((properties[1] & 0x1f) | (style << 5)); }
    uint8_t SurfaceGrassLength() const { return properties[2]; }
    void SetSurfaceGrassLength(uint8_t length) { properties[2] = length; }
    uint8_t SurfaceOwnership() const { return properties[3]; }
    void SetSurfaceOwnership(uint8_t ownership) { properties[3] = ownership; }
    // Set while a track piece of a ride type that stands on water is built on the tile.
    bool SurfaceHasWaterRideTrack() const { return (typeAndDirection & 0x40) != 0; }

    // Path.
    uint8_t PathSlope() const { return properties[0] & 0x07; }
    bool PathHasQueueBanner() const { return (properties[0] & 0x08) != 0; }
    // 0 = queue line.
    uint8_t PathType() const { return properties[0] >> 4; }
    uint8_t PathAddition() const { return properties[1] & 0x0f; }
    uint8_t PathQueueStation() const { return (properties[1] >> 4) & 0x07; }
    uint8_t PathEdges() const { return properties[2] & 0x0f; }
    uint8_t PathCorners() const { return properties[2] >> 4; }
    void SetPathEdgesAndCorners(uint8_t value) { properties[2] = value; }
    uint8_t PathQueueBannerDirection() const { return TypeFlags(); }
    uint8_t PathQueueRide() const { return properties[3]; }
    uint8_t PathAdditionState() const { return properties[3]; }
    void SetPathSlope(uint8_t slope) { properties[0] = uint8_t((properties[0] & ~0x07) | (slope & 0x07)); }
    void SetPathHasQueueBanner(bool banner) {
        properties[0] = banner ? properties[0] | 0x08 : properties[0] & ~0x08;
    }
    void SetPathType(uint8_t type) { properties[0] = uint8_t((properties[0] & 0x0f) | (type << 4)); }
    void SetPathAddition(uint8_t addition) {
        properties[1] = uint8_t((properties[1] & 0xf0) | (addition & 0x0f));
    }
    void SetPathQueueStation(uint8_t station) {
        properties[1] = uint8_t((properties[1] & 0x8f) | ((station & 0x07) << 4));
    }
    void SetPathQueueRide(uint8_t ride) { properties[3] = ride; }
    void SetPathAdditionState(uint8_t state) { properties[3] = state; }

    // Track.
    uint8_t TrackType() const { return properties[0]; }
    uint8_t TrackSequence() const { return properties[1] & 0x0f; }
    // Station number, brake speed / 2 or photo timer, by piece.
    uint8_t TrackPieceData() const { return properties[1] >> 4; }
    uint8_t TrackStationIndex() const { return (properties[1] >> 4) & 0x07; }
    bool TrackDepartureSignal() const { return (properties[1] & 0x80) != 0; }
    uint16_t MazeHedgeMask() const { return uint16_t(properties[1] | (properties[2] << 8)); }
    void SetMazeHedgeMask(uint16_t mask) {
        properties[1] = uint8_t(mask);
        properties[2] = uint8_t(mask >> 8);
    }
    uint8_t TrackRide() const { return properties[3]; }
    void SetTrackType(uint8_t type) { properties[0] = type; }
    void SetTrackSequence(uint8_t sequence) {
        properties[1] = uint8_t((properties[1] & 0xf0) | (sequence & 0x0f));
    }
    void SetTrackPieceData(uint8_t data) { properties[1] = uint8_t((properties[1] & 0x0f) | (data << 4)); }
    void SetTrackRide(uint8_t ride) { properties[3] = ride; }
    bool TrackIsHighlighted() const { return (typeAndDirection & 0x40) != 0; }
    bool TrackHasChainLift() const { return (typeAndDirection & 0x80) != 0; }

    // Small scenery.
    uint8_t SmallSceneryType() const { return properties[0]; }
    uint8_t SmallSceneryAge() const { return properties[1]; }
    uint8_t SmallSceneryQuarterIndex() const { return TypeFlags(); }
    void SetSmallSceneryType(uint8_t type) { properties[0] = type; }
    void SetSmallSceneryAge(uint8_t age) { properties[1] = age; }
    void SetSmallSceneryQuarterIndex(uint8_t quarter) { SetTypeFlags(quarter); }

    // Entrance.
    uint8_t EntranceKindOf() const { return properties[0]; }
    uint8_t EntranceStationOrPart() const { return properties[1]; }
    // A ride entrance's or exit's station.
    uint8_t EntranceStation() const { return (properties[1] >> 4) & 0x07; }
    uint8_t ParkEntrancePart() const { return properties[1] & 0x0f; }
    uint8_t EntranceRide() const { return properties[3]; }
    void SetEntranceKind(uint8_t kind) { properties[0] = kind; }
    void SetEntranceStationOrPart(uint8_t value) { properties[1] = value; }
    void SetEntranceRide(uint8_t ride) { properties[3] = ride; }

    // Wall: one record holds the walls of all four edges.
    uint8_t WallSlope() const { return properties[0] & 0x1f; }
    uint8_t WallColour() const { return uint8_t((properties[0] >> 5) | (TypeFlags() << 3)); }
    void SetWallSlope(uint8_t slope) { properties[0] = uint8_t((properties[0] & 0xe0) | (slope & 0x1f)); }
    void SetWallColour(uint8_t colour) {
        properties[0] = uint8_t((properties[0] & 0x1f) | ((colour & 7) << 5));
        SetTypeFlags(uint8_t((colour >> 3) & 3));
    }
    bool WallHasAnyEdge() const { return properties[2] != 0xff || properties[3] != 0xff; }
    // Wall type on an edge 0..3, or 0xff for none.
    uint8_t WallTypeOnEdge(uint8_t edge) const {
        uint16_t high = uint16_t(properties[2] | (properties[3] << 8));
        uint8_t upper = (high >> (4 * (edge & 3))) & 0x0f;
        if (upper == 0x0f) return 0xff;
        return uint8_t((upper << 2) | ((properties[1] >> (2 * (edge & 3))) & 3));
    }
    // Type 0..36 on an edge, or 0xff to clear it.
    void SetWallTypeOnEdge(uint8_t edge, uint8_t type) {
        int shift = 4 * (edge & 3);
        uint16_t high = uint16_t(properties[2] | (properties[3] << 8));
        uint16_t upper = type == 0xff ? 0x0f : (type >> 2) & 0x0f;
        high = uint16_t((high & ~(0x0f << shift)) | (upper << shift));
        properties[2] = uint8_t(high);
        properties[3] = uint8_t(high >> 8);
        int lowShift = 2 * (edge & 3);
        uint8_t lower = type == 0xff ? 0 : type & 3;
        properties[1] = uint8_t((properties[1] & ~(3 << lowShift)) | (lower << lowShift));
    }

    // Large scenery.
    uint16_t LargeSceneryWord() const { return uint16_t(properties[0] | (properties[1] << 8)); }
    uint16_t LargeSceneryObject() const { return LargeSceneryWord() & 0x3ff; }
    uint8_t LargeSceneryTile() const { return uint8_t(LargeSceneryWord() >> 10); }
    void SetLargeScenery(uint16_t object, uint8_t tile) {
        uint16_t word = uint16_t((object & 0x3ff) | (tile << 10));
        properties[0] = uint8_t(word);
        properties[1] = uint8_t(word >> 8);
    }
    uint8_t LargeSceneryPrimaryColour() const { return properties[2] & 0x1f; }
    uint8_t LargeScenerySecondaryColour() const { return properties[3] & 0x1f; }
    void SetLargeSceneryColours(uint8_t primary, uint8_t secondary) {
        properties[2] = uint8_t((properties[2] & 0xe0) | (primary & 0x1f));
        properties[3] = uint8_t((properties[3] & 0xe0) | (secondary & 0x1f));
    }
};
#pragma pack(pop)
static_assert(sizeof(MapElement) == 8);
static_assert(offsetof(MapElement, typeAndDirection) == 0);
static_assert(offsetof(MapElement, flags) == 1);
static_assert(offsetof(MapElement, baseHeight) == 2);
static_assert(offsetof(MapElement, clearanceHeight) == 3);
static_assert(offsetof(MapElement, properties) == 4);
