#pragma once
// The paint run: painters describe images with world-space boxes as records of one fixed pool; the
// run then orders them back to front and draws them (or hit-tests them, for picking).
#include <cstdint>

#include "gfx/draw_target.h"
#include "gfx/sprite.h"

struct MapElement;
struct Entity;

// View rotation 0..3, one for all viewports.
extern uint8_t CurrentRotation;

struct ViewPoint {
    int32_t x;
    int32_t y;
};

// The unzoomed view-space point of a world point for a view rotation. Halving is an arithmetic
// shift, so odd negative sums round towards minus infinity.
constexpr ViewPoint MapPointToView(int32_t x, int32_t y, int32_t z, uint8_t rotation) {
    switch (rotation & 3) {
    case 0:
        return {y - x, ((x + y) >> 1) - z};
    case 1:
        return {-x - y, ((y - x) >> 1) - z};
    case 2:
        return {x - y, ((-x - y) >> 1) - z};
    default:
        return {x + y, ((x - y) >> 1) - z};
    }
}

// The pool is counted in the bytes the records take in the game's own record layout, whatever
// the records take in this build's memory: so it holds exactly as many of each as the game's.
inline constexpr uint32_t PaintPoolSize = 192960;
inline constexpr uint32_t PaintEntrySize = 48;
inline constexpr uint32_t PaintAttachedImageSize = 12;
inline constexpr uint32_t PaintStringEntrySize = 30;
inline constexpr int PaintEntryCapacity = PaintPoolSize / PaintEntrySize; // 4,020
inline constexpr int PaintBandCount = 256;

// Interaction kinds, stamped on each entry by its painter and tested by picking.
enum PaintInteractionKindValue : uint8_t {
    PaintKindNone = 0, // tile start, map edge, height marks
    PaintKindSurface = 1,
    PaintKindEntity = 2,
    PaintKindRide = 3,
    PaintKindWater = 4,
    PaintKindSmallScenery = 5,
    PaintKindFootpath = 6,
    PaintKindPathAddition = 7,
    PaintKindParkEntrance = 8,
    PaintKindWall = 9,
    PaintKindLargeScenery = 10,
    PaintKindEntranceUnknown = 11,
};

// Sort flags of an entry.
inline constexpr uint8_t PaintSortCandidate = 0x01;
inline constexpr uint8_t PaintSortMovable = 0x02;
inline constexpr uint8_t PaintSortStop = 0x80;

// The glass form that see-through views substitute.
inline constexpr uint8_t PaintSeeThroughColour = 42;

// What an entry shows: a map element, or an entity (interaction kind 2).
struct PaintObject {
    MapElement* element = nullptr;
    Entity* entity = nullptr;
};

struct PaintBox {
    int16_t xStart;
    int16_t yStart;
    int16_t zBottom;
    int16_t zTop;
    int16_t xEnd; // below xStart on an axis that runs towards negative world x in this rotation
    int16_t yEnd;
};

struct PaintAttachedImage {
    ImageId image;
    int16_t x; // screen offset from the parent's screen point
    int16_t y;
    PaintAttachedImage* next;
};

struct PaintEntry {
    ImageId image;
    PaintBox box;
    int16_t screenX; // view units of zoom 0
    int16_t screenY;
    uint16_t band;
    uint8_t zero;
    uint8_t sortFlags;
    PaintAttachedImage* attached;
    PaintEntry* chained; // drawn directly after this one
    PaintEntry* next;    // band list, later the sorted list
    // The box's starts and ends packed for the sort's test (PaintSortKeysSet).
    uint64_t sortStarts;
    uint64_t sortEnds;
    uint8_t interactionKind;
    uint8_t interactionByte;
    int16_t tileX;
    int16_t tileY;
    PaintObject object;
};

struct PaintStringEntry {
    uint16_t textId;
    PaintStringEntry* next;
    int16_t screenX;
    int16_t screenY;
    uint8_t arguments[12];
    uint16_t zero;
    const int8_t* yOffsets; // one per character; null = a straight line
};

struct PaintPoint16 {
    int16_t x;
    int16_t y;
};
struct PaintBoxOffsetRecord {
    int16_t x; // relative to the tile origin, in the element's own frame
    int16_t y;
    int16_t z; // absolute box bottom
};

// Everything an add works out before it looks at the pool and the target: the entry's image, box,
// screen point and band, and where its image lies on screen (view units of zoom 0).
struct PaintEntryShape {
    ImageId image;
    PaintBox box;
    int16_t screenX;
    int16_t screenY;
    uint16_t band;
    uint64_t sortStarts; // the box packed for the sort's test (PaintSortKeysSet)
    uint64_t sortEnds;
    bool drawable; // the image number names an image
    int32_t left, top, right, bottom;
};

// An add as a painter made it, to be made again later in the same render. Kept to 48 bytes: a
// zoomed-out render records some thirty thousand and reads each back in two or three strips, and
// at 80 bytes they spilled out of the cache between the strips.
enum PaintRecordedForm : uint8_t {
    PaintRecordedEntry,               // PaintAddImage, PaintAddImageBox
    PaintRecordedEntryKeepingCurrent, // PaintAddImageKeepingCurrent
    PaintRecordedAttached,            // PaintAttachImage: image, and screenX, screenY as its offsets
    PaintRecordedBoxOffset,           // PaintBoxOffset as the next add found it, in the box's starts
};
struct PaintRecordedAdd {
    ImageId image;
    PaintBox box;
    int16_t screenX;
    int16_t screenY;
    uint16_t band;
    uint8_t form;
    uint8_t interactionKind;
    uint64_t sortStarts;
    uint64_t sortEnds;
    // Where the image lies on screen; an image that names none lies nowhere (right and bottom least).
    int16_t left, top, right, bottom;
};
static_assert(sizeof(PaintRecordedAdd) == 48);

// Where the add routines keep adds instead of making records. A painter that ran into an add it
// cannot keep, or past the capacity, is marked refused and must be painted as usual.
struct PaintRecording {
    PaintRecordedAdd* adds;
    uint32_t capacity;
    uint32_t count;
    bool refused;
};

// Bytes of the pool in use and the mark past which no record is made.
extern uint32_t PaintPoolNext;
extern uint32_t PaintPoolEnd;
extern PaintEntry* PaintBandHeads[PaintBandCount];
extern int16_t PaintBandMin; // -1: no entry
extern int16_t PaintBandMax;
extern PaintEntry* PaintCurrentEntry;
extern PaintStringEntry* PaintStringFirst;
extern PaintStringEntry* PaintStringLast;
extern PaintEntry* PaintSortHead;
extern const DrawTarget* PaintDrawTarget;
extern PaintPoint16 PaintTileOrigin;
extern PaintBoxOffsetRecord PaintBoxOffset;
extern PaintEntry* PaintLastEntry;
extern uint8_t PaintInteractionKind;
extern uint8_t PaintInteractionByte;
extern PaintPoint16 PaintInteractionTile;
extern PaintObject PaintInteractionObject;
extern uint16_t PaintViewFlags;

// How entries become pixels; a test puts a recorder here to read the draw order.
using PaintSpriteDrawer = void (*)(ImageId image, int32_t x, int32_t y, const DrawTarget& target);
extern PaintSpriteDrawer PaintSpriteDraw;

// Starts a paint run: an empty pool (up to PaintPoolEnd), no bands, no current entry, no strings.
void PaintSessionReset();

// The add routines, in the current rotation. Each returns the new entry, or null when the pool is
// full or the image lies wholly outside PaintDrawTarget (then nothing is made).
PaintEntry* PaintAddImage(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                          int16_t lengthY, int8_t height);
// The box starts at PaintBoxOffset instead of at the image point.
PaintEntry* PaintAddImageBox(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                             int16_t lengthY, int8_t height);
// A PaintAddImage that leaves the current entry as it was: an image of its own beside the entry the
// next images attach to.
PaintEntry* PaintAddImageKeepingCurrent(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z,
                                        int16_t lengthX, int16_t lengthY, int8_t height);
// Made but put in no band: drawn only through another entry's chain.
PaintEntry* PaintAddImageUnsorted(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                                  int16_t lengthY, int8_t height);
// Drawn right after the current entry; a plain PaintAddImageBox when there is none.
PaintEntry* PaintAddImageChained(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                                 int16_t lengthY, int8_t height);
// Banded by the centre of its box rather than its start.
PaintEntry* PaintAddImageBoxCentred(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                                    int16_t lengthY, int8_t height);
// Drawn with the current entry, offset from its screen point; false when refused.
bool PaintAttachImage(ImageId image, int16_t xOffset, int16_t yOffset);
// A text drawn over the finished strip at the tile origin raised to z; null when the pool is full.
PaintStringEntry* PaintAddString(uint16_t textId, uint32_t argument0, uint32_t argument1, uint32_t argument2,
                                 const int8_t* yOffsets, int16_t xOffset, int16_t z);

// Recording. The strips of a zoomed-out view reach each tile two or three times; a painter whose
// adds depend only on the map and the view, never on what an earlier add returned or made, may be
// recorded once a render and its adds made again from the record in each strip. While
// PaintRecorder is set, PaintAddImage, PaintAddImageBox, PaintAddImageKeepingCurrent and
// PaintAttachImage keep their adds there and make nothing (returning null and false); the other
// add routines refuse the recording. The recorded painter's own state (interaction kind, box offset
// and the like) is left to its caller to restore: a replay sets them only as each add needs them.
extern PaintRecording* PaintRecorder;
// Makes the recorded adds into the current paint run, exactly as the painter's adds would have been.
void PaintRecordedMake(const PaintRecordedAdd* adds, uint32_t count);

// Copies the adds recorded on the tile at `from` (its origin and height z) as the same painter
// would have recorded them on a tile at `to` whose every input stands the same relative to its own
// origin and height; the two heights differ by a whole number of 16s. False, with `moved` partly
// written, when a moved image's place on screen does not fit a record.
bool PaintRecordedMove(const PaintRecordedAdd* adds, uint32_t count, PaintRecordedAdd* moved,
                       PaintPoint16 from, int32_t fromZ, PaintPoint16 to, int32_t toZ);

// The depth band of a box start in a rotation, 0..255.
uint16_t PaintDepthBand(int16_t x, int16_t y, uint8_t rotation);
// The world box of an image offset and lengths from PaintTileOrigin in a rotation.
PaintBox PaintBoxTransform(int16_t xOffset, int16_t yOffset, int16_t z, int16_t lengthX, int16_t lengthY,
                           int8_t height, uint8_t rotation);
// Whether B must be drawn before A, by the sort order table of the rotation.
bool PaintDrawsBefore(const PaintBox& a, const PaintBox& b, uint8_t rotation);
// Packs a box into the sort's keys of an entry or a shape.
template <typename Keyed> void PaintSortKeysSet(Keyed& keyed);

// Orders the bands' entries back to front behind a head record taken from the pool.
void PaintSort();
void PaintDraw();
void PaintDrawStrings();

// Calls visit(entry, image) for every image of the sorted list in drawing order: each entry, its
// chain, then the attached images of the chain's last entry (with that entry as the parent).
template <typename Visit> void PaintSortedForEach(Visit visit) {
    if (PaintSortHead == nullptr) return;
    for (PaintEntry* entry = PaintSortHead->next; entry != nullptr; entry = entry->next) {
        PaintEntry* last = entry;
        visit(*entry, entry->image, int32_t{entry->screenX}, int32_t{entry->screenY}, false);
        for (PaintEntry* link = entry->chained; link != nullptr; link = link->chained) {
            visit(*link, link->image, int32_t{link->screenX}, int32_t{link->screenY}, false);
            last = link;
        }
        for (PaintAttachedImage* attached = last->attached; attached != nullptr; attached = attached->next)
            visit(*last, attached->image, last->screenX + attached->x, last->screenY + attached->y, true);
    }
}
