#include "paint/paint_run.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/viewport_record.h"

uint8_t CurrentRotation;

uint32_t PaintPoolNext;
uint32_t PaintPoolEnd = PaintPoolSize;
PaintEntry* PaintBandHeads[PaintBandCount];
int16_t PaintBandMin = -1;
int16_t PaintBandMax;
PaintEntry* PaintCurrentEntry;
PaintStringEntry* PaintStringFirst;
PaintStringEntry* PaintStringLast;
PaintEntry* PaintSortHead;
const DrawTarget* PaintDrawTarget;
PaintPoint16 PaintTileOrigin;
PaintBoxOffsetRecord PaintBoxOffset;
PaintEntry* PaintLastEntry;
uint8_t PaintInteractionKind;
uint8_t PaintInteractionByte;
PaintPoint16 PaintInteractionTile;
PaintObject PaintInteractionObject;
uint16_t PaintViewFlags;
PaintSpriteDrawer PaintSpriteDraw = DrawSprite;
PaintRecording* PaintRecorder;

namespace {

// Storage behind the counted pool. A record is made while the count is below the end mark, so the
// last one may reach past it; each store has room for the most records of its kind that can be
// made, and the entries one more for the sort's head.
constexpr int EntryStoreSize = PaintEntryCapacity + 1;
constexpr int AttachedStoreSize = PaintPoolSize / PaintAttachedImageSize;
constexpr int StringStoreSize = PaintPoolSize / PaintStringEntrySize + 1;
std::array<PaintEntry, EntryStoreSize> EntryStore;
std::array<PaintAttachedImage, AttachedStoreSize> AttachedStore;
std::array<PaintStringEntry, StringStoreSize> StringStore;
int EntriesMade;
int AttachedMade;
int StringsMade;

bool PoolHasRoom() {
    return PaintPoolNext < PaintPoolEnd;
}

// A record from the store, for the caller to fill whole.
PaintEntry* EntryTake() {
    if (EntriesMade >= EntryStoreSize) return nullptr;
    PaintPoolNext += PaintEntrySize;
    return &EntryStore[EntriesMade++];
}

// The offset and the lengths of a box turned into the rotation's world frame.
struct RotationTransform {
    int8_t xFromX, xFromY, yFromX, yFromY;
};
constexpr RotationTransform RotationTransforms[4] = {
    {1, 0, 0, 1},
    {0, -1, 1, 0},
    {-1, 0, 0, -1},
    {0, 1, -1, 0},
};

PaintPoint16 OffsetTransform(int16_t x, int16_t y, uint8_t rotation) {
    const RotationTransform& t = RotationTransforms[rotation & 3];
    return {int16_t(PaintTileOrigin.x + t.xFromX * x + t.xFromY * y),
            int16_t(PaintTileOrigin.y + t.yFromX * x + t.yFromY * y)};
}

// A positive-going axis ends at start + length - 1, a negative-going one at start - length.
int16_t AxisEnd(int16_t start, int direction, int16_t length) {
    return direction > 0 ? int16_t(start + length - 1) : int16_t(start - length);
}

void BoxEnds(PaintBox& box, int16_t lengthX, int16_t lengthY, uint8_t rotation) {
    const RotationTransform& t = RotationTransforms[rotation & 3];
    const int xDirection = t.xFromX + t.xFromY;
    const int yDirection = t.yFromX + t.yFromY;
    const int16_t xLength = t.xFromX != 0 ? lengthX : lengthY;
    const int16_t yLength = t.yFromX != 0 ? lengthX : lengthY;
    box.xEnd = AxisEnd(box.xStart, xDirection, xLength);
    box.yEnd = AxisEnd(box.yStart, yDirection, yLength);
}

uint16_t BandOfValue(int16_t value) {
    if (value < 0) return 0;
    const int band = value >> 5;
    return uint16_t(band > 255 ? 255 : band);
}

uint16_t CentredDepthBand(const PaintBox& box, uint8_t rotation) {
    const int16_t sum = int16_t((box.xStart + box.yStart + box.xEnd + box.yEnd) >> 1);
    switch (rotation & 3) {
    case 0:
        return BandOfValue(sum);
    case 1:
        return BandOfValue(int16_t(int16_t((box.yStart + box.yEnd - box.xStart - box.xEnd) >> 1) + 4096));
    case 2:
        return BandOfValue(int16_t(8192 - sum));
    default:
        return BandOfValue(int16_t(int16_t((box.xStart + box.xEnd - box.yStart - box.yEnd) >> 1) + 4096));
    }
}

// Whether an image lying there on screen reaches into the paint target.
bool PlaceVisible(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const DrawTarget& target = *PaintDrawTarget;
    return right > target.x && bottom > target.y && left < target.x + target.width &&
           top < target.y + target.height;
}

bool ShapeVisible(const PaintEntryShape& shape) {
    if (!shape.drawable || PaintDrawTarget == nullptr) return false;
    return PlaceVisible(shape.left, shape.top, shape.right, shape.bottom);
}

// The sort's keys hold a box's three starts, or its three ends, in one word: 18 bits an axis (x
// highest), the value biased to 17 bits below a guard bit. One word less another with its guard
// bits set leaves each guard set where its value is at least the other's, the three axes at once
// and without a borrow between them: a pair is tested in two subtractions instead of six
// comparisons, and the sort tests every pair it looks at.
constexpr uint64_t SortKeyGuards = 1ull << 53 | 1ull << 35 | 1ull << 17;
constexpr uint64_t SortKeyOnes = 1ull << 36 | 1ull << 18 | 1ull;

constexpr uint64_t SortKeyOf(int16_t x, int16_t y, int16_t z) {
    return uint64_t(x + 32768) << 36 | uint64_t(y + 32768) << 18 | uint64_t(z + 32768);
}

} // namespace

template <typename Keyed> void PaintSortKeysSet(Keyed& keyed) {
    keyed.sortStarts = SortKeyOf(keyed.box.xStart, keyed.box.yStart, keyed.box.zBottom);
    keyed.sortEnds = SortKeyOf(keyed.box.xEnd, keyed.box.yEnd, keyed.box.zTop);
}
template void PaintSortKeysSet(PaintEntry&);
template void PaintSortKeysSet(PaintEntryShape&);
template void PaintSortKeysSet(PaintRecordedAdd&);

namespace {

enum class BoxFrom { ImagePoint, BoxOffset };
enum class Linking { Band, BandCentred, None };

uint16_t BandOf(const PaintBox& box, Linking linking, uint8_t rotation) {
    if (linking == Linking::Band) return PaintDepthBand(box.xStart, box.yStart, rotation);
    if (linking == Linking::BandCentred) return CentredDepthBand(box, rotation);
    return 0;
}

PaintEntryShape EntryShapeOf(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                             int16_t lengthY, int8_t height, BoxFrom from, Linking linking) {
    const uint8_t rotation = CurrentRotation & 3;
    const PaintPoint16 point = OffsetTransform(xOffset, yOffset, rotation);
    const ViewPoint view = MapPointToView(point.x, point.y, z, rotation);
    PaintEntryShape shape{};
    shape.image = image;
    shape.screenX = int16_t(view.x);
    shape.screenY = int16_t(view.y);
    const uint32_t number = image & ImageNumberMask;
    shape.drawable = number < SpriteCount;
    if (shape.drawable) {
        const SpriteElement& sprite = SpriteTable[number];
        shape.left = shape.screenX + sprite.xOffset;
        shape.top = shape.screenY + sprite.yOffset;
        shape.right = shape.left + sprite.width;
        shape.bottom = shape.top + sprite.height;
    }
    PaintBox& box = shape.box;
    if (from == BoxFrom::ImagePoint) {
        box.xStart = point.x;
        box.yStart = point.y;
        box.zBottom = z;
    } else {
        const PaintPoint16 start = OffsetTransform(PaintBoxOffset.x, PaintBoxOffset.y, rotation);
        box.xStart = start.x;
        box.yStart = start.y;
        box.zBottom = PaintBoxOffset.z;
    }
    box.zTop = int16_t(box.zBottom + height);
    BoxEnds(box, lengthX, lengthY, rotation);
    shape.band = BandOf(box, linking, rotation);
    PaintSortKeysSet(shape);
    return shape;
}

// An entry of a shape or a recorded add, linked nowhere; null when the store is full.
template <typename Placed> PaintEntry* EntryFilled(const Placed& placed) {
    PaintEntry* entry = EntryTake();
    if (entry == nullptr) return nullptr;
    *entry = PaintEntry{.image = placed.image,
                        .box = placed.box,
                        .screenX = placed.screenX,
                        .screenY = placed.screenY,
                        .band = 0,
                        .zero = 0,
                        .sortFlags = 0,
                        .attached = nullptr,
                        .chained = nullptr,
                        .next = nullptr,
                        .sortStarts = placed.sortStarts,
                        .sortEnds = placed.sortEnds,
                        .interactionKind = PaintInteractionKind,
                        .interactionByte = PaintInteractionByte,
                        .tileX = PaintInteractionTile.x,
                        .tileY = PaintInteractionTile.y,
                        .object = PaintInteractionObject};
    return entry;
}

// Makes the shape's entry, or null when the pool is full or the image misses the target; links nothing.
PaintEntry* EntryMake(const PaintEntryShape& shape) {
    if (!PoolHasRoom() || !ShapeVisible(shape)) return nullptr;
    return EntryFilled(shape);
}

void BandLink(PaintEntry* entry, uint16_t band) {
    entry->band = band;
    entry->next = PaintBandHeads[band];
    PaintBandHeads[band] = entry;
    if (PaintBandMin < 0 || band < PaintBandMin) PaintBandMin = int16_t(band);
    if (band > PaintBandMax) PaintBandMax = int16_t(band);
}

PaintEntry* AddShapeResetting(const PaintEntryShape& shape, Linking linking) {
    PaintCurrentEntry = nullptr;
    PaintEntry* entry = EntryMake(shape);
    if (entry == nullptr) return nullptr;
    if (linking != Linking::None) BandLink(entry, shape.band);
    PaintCurrentEntry = entry;
    return entry;
}

void RecordRefuse() {
    PaintRecorder->refused = true;
}

bool FitsSixteenBits(int32_t value) {
    return value >= INT16_MIN && value <= INT16_MAX;
}

// A shape whose place on screen does not fit the record's 16 bits refuses the recording.
void RecordAdd(const PaintEntryShape& shape, PaintRecordedForm form, bool boxOffsetSet) {
    PaintRecording& recording = *PaintRecorder;
    if (recording.count + (boxOffsetSet ? 2 : 1) > recording.capacity) return RecordRefuse();
    if (shape.drawable && !(FitsSixteenBits(shape.left) && FitsSixteenBits(shape.top) &&
                            FitsSixteenBits(shape.right) && FitsSixteenBits(shape.bottom)))
        return RecordRefuse();
    if (boxOffsetSet) {
        PaintRecordedAdd& set = recording.adds[recording.count++];
        set = PaintRecordedAdd{};
        set.form = PaintRecordedBoxOffset;
        set.box.xStart = PaintBoxOffset.x;
        set.box.yStart = PaintBoxOffset.y;
        set.box.zBottom = PaintBoxOffset.z;
    }
    PaintRecordedAdd& add = recording.adds[recording.count++];
    add = {.image = shape.image,
           .box = shape.box,
           .screenX = shape.screenX,
           .screenY = shape.screenY,
           .band = shape.band,
           .form = form,
           .interactionKind = PaintInteractionKind,
           .sortStarts = shape.sortStarts,
           .sortEnds = shape.sortEnds,
           .left = int16_t(shape.drawable ? shape.left : 0),
           .top = int16_t(shape.drawable ? shape.top : 0),
           .right = int16_t(shape.drawable ? shape.right : INT16_MIN),
           .bottom = int16_t(shape.drawable ? shape.bottom : INT16_MIN)};
}

PaintEntry* AddResetting(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                         int16_t lengthY, int8_t height, BoxFrom from, Linking linking,
                         PaintRecordedForm form = PaintRecordedEntry) {
    const PaintEntryShape shape = EntryShapeOf(image, xOffset, yOffset, z, lengthX, lengthY, height, from, linking);
    if (PaintRecorder != nullptr) [[unlikely]] {
        if (linking == Linking::Band)
            RecordAdd(shape, form, from == BoxFrom::BoxOffset);
        else
            RecordRefuse();
        return nullptr;
    }
    return AddShapeResetting(shape, linking);
}

// Whether B goes before A. Six comparisons of the boxes: A's ends before B's starts (the low three,
// x y z) and A's starts before B's ends (the high three). B goes first when the low three match the
// rotation's pattern and the high three are not all that pattern's complement. The low three are
// tested first: most pairs fail there, and the sort makes this test for every pair it looks at.
constexpr uint8_t SortLowPattern[4] = {0b000, 0b100, 0b110, 0b010};

// The guard bits of the axes set in a three-bit x y z pattern.
constexpr uint64_t SortGuardsOf(uint8_t pattern) {
    return (pattern & 4 ? 1ull << 53 : 0) | (pattern & 2 ? 1ull << 35 : 0) | (pattern & 1 ? 1ull << 17 : 0);
}

// By rotation: the guards of A's ends at least B's starts where the low three match the pattern,
// which are also those of B's ends past A's starts where the high three are its complement.
constexpr uint64_t SortGuards[4] = {SortGuardsOf(~SortLowPattern[0] & 7), SortGuardsOf(~SortLowPattern[1] & 7),
                                    SortGuardsOf(~SortLowPattern[2] & 7), SortGuardsOf(~SortLowPattern[3] & 7)};

bool DrawsBefore(const PaintEntry& a, const PaintEntry& b, uint64_t guards) {
    const uint64_t endsAtLeastStarts = ((a.sortEnds | SortKeyGuards) - b.sortStarts) & SortKeyGuards;
    if (endsAtLeastStarts != guards) return false;
    const uint64_t endsPastStarts = ((b.sortEnds | SortKeyGuards) - (a.sortStarts + SortKeyOnes)) & SortKeyGuards;
    return endsPastStarts != guards;
}

// The entries a pass of band b orders: those after `start` up to `stop` (null: the list's end).
struct SortPass {
    PaintEntry* start;
    PaintEntry* stop;
};

// Marks the entries from the first of band b on; the pass starts at the predecessor of that first
// entry and stops at the first entry beyond band b + 1. The search starts at `from`, the previous
// band's predecessor: a pass reorders only what follows its own predecessor, and everything up to
// it lies in lower bands, so the search from the head would pass the same entries and stop at the
// same place, once for every band.
SortPass SortPassMark(PaintEntry* from, int band, bool firstPass) {
    PaintEntry* previous = from;
    PaintEntry* entry = previous->next;
    while (entry != nullptr && entry->band < band) {
        previous = entry;
        entry = entry->next;
    }
    for (; entry != nullptr; entry = entry->next) {
        if (entry->band > band + 1) {
            entry->sortFlags = PaintSortStop;
            return {previous, entry};
        }
        if (entry->band == band + 1)
            entry->sortFlags = PaintSortCandidate | PaintSortMovable;
        else if (entry->band == band)
            entry->sortFlags = firstPass ? PaintSortCandidate | PaintSortMovable : PaintSortCandidate;
        else
            entry->sortFlags = 0;
    }
    return {previous, nullptr};
}

// The stop entry is never moved (nothing beyond band b + 1 is), so the pass tests for it by address.
void SortPassOrder(const SortPass& pass, uint8_t rotation) {
    const uint64_t guards = SortGuards[rotation];
    PaintEntry* const stop = pass.stop;
    PaintEntry* from = pass.start;
    for (;;) {
        // The next candidate A after `from`, with its predecessor.
        PaintEntry* previous = from;
        PaintEntry* a = from->next;
        while (a != stop && !(a->sortFlags & PaintSortCandidate)) {
            previous = a;
            a = a->next;
        }
        if (a == stop) return;
        a->sortFlags &= uint8_t(~PaintSortCandidate);

        PaintEntry* before = a;
        PaintEntry* b = a->next;
        while (b != stop) {
            PaintEntry* after = b->next;
            if ((b->sortFlags & PaintSortMovable) && DrawsBefore(*a, *b, guards)) {
                before->next = after;
                b->next = previous->next;
                previous->next = b;
            } else {
                before = b;
            }
            b = after;
        }
        from = previous;
    }
}

} // namespace

void PaintSessionReset() {
    if (PaintPoolEnd > PaintPoolSize) PaintPoolEnd = PaintPoolSize;
    PaintPoolNext = 0;
    EntriesMade = 0;
    AttachedMade = 0;
    StringsMade = 0;
    PaintCurrentEntry = nullptr;
    // Only the bands between the last run's lowest and highest hold entries: a strip of a zoomed-out
    // view is a thousandth of its render, and clearing all the bands was a twentieth of one.
    if (PaintBandMin >= 0)
        for (int band = PaintBandMin; band <= PaintBandMax; band++)
            PaintBandHeads[band] = nullptr;
    PaintBandMin = -1;
    PaintBandMax = 0;
    PaintStringFirst = nullptr;
    PaintStringLast = nullptr;
    PaintSortHead = nullptr;
}

uint16_t PaintDepthBand(int16_t x, int16_t y, uint8_t rotation) {
    switch (rotation & 3) {
    case 0:
        return BandOfValue(int16_t(x + y));
    case 1:
        return BandOfValue(int16_t(y - x + 4096));
    case 2:
        return BandOfValue(int16_t(8192 - (x + y)));
    default:
        return BandOfValue(int16_t(x - y + 4096));
    }
}

PaintBox PaintBoxTransform(int16_t xOffset, int16_t yOffset, int16_t z, int16_t lengthX, int16_t lengthY,
                           int8_t height, uint8_t rotation) {
    const PaintPoint16 start = OffsetTransform(xOffset, yOffset, rotation);
    PaintBox box{start.x, start.y, z, int16_t(z + height), 0, 0};
    BoxEnds(box, lengthX, lengthY, rotation);
    return box;
}

bool PaintDrawsBefore(const PaintBox& a, const PaintBox& b, uint8_t rotation) {
    PaintEntry first{}, second{};
    first.box = a;
    second.box = b;
    PaintSortKeysSet(first);
    PaintSortKeysSet(second);
    return DrawsBefore(first, second, SortGuards[rotation & 3]);
}

PaintEntry* PaintAddImage(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                          int16_t lengthY, int8_t height) {
    return AddResetting(image, xOffset, yOffset, z, lengthX, lengthY, height, BoxFrom::ImagePoint,
                        Linking::Band);
}

PaintEntry* PaintAddImageBox(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                             int16_t lengthY, int8_t height) {
    return AddResetting(image, xOffset, yOffset, z, lengthX, lengthY, height, BoxFrom::BoxOffset,
                        Linking::Band);
}

PaintEntry* PaintAddImageKeepingCurrent(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z,
                                        int16_t lengthX, int16_t lengthY, int8_t height) {
    PaintEntry* const current = PaintCurrentEntry;
    PaintEntry* entry = AddResetting(image, xOffset, yOffset, z, lengthX, lengthY, height, BoxFrom::ImagePoint,
                                     Linking::Band, PaintRecordedEntryKeepingCurrent);
    PaintCurrentEntry = current;
    return entry;
}

PaintEntry* PaintAddImageUnsorted(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                                  int16_t lengthY, int8_t height) {
    return AddResetting(image, xOffset, yOffset, z, lengthX, lengthY, height, BoxFrom::BoxOffset,
                        Linking::None);
}

PaintEntry* PaintAddImageBoxCentred(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                                    int16_t lengthY, int8_t height) {
    return AddResetting(image, xOffset, yOffset, z, lengthX, lengthY, height, BoxFrom::BoxOffset,
                        Linking::BandCentred);
}

PaintEntry* PaintAddImageChained(ImageId image, int8_t xOffset, int8_t yOffset, int16_t z, int16_t lengthX,
                                 int16_t lengthY, int8_t height) {
    if (PaintRecorder != nullptr) [[unlikely]] {
        RecordRefuse();
        return nullptr;
    }
    if (PaintCurrentEntry == nullptr)
        return PaintAddImageBox(image, xOffset, yOffset, z, lengthX, lengthY, height);
    PaintEntry* entry = EntryMake(
        EntryShapeOf(image, xOffset, yOffset, z, lengthX, lengthY, height, BoxFrom::BoxOffset, Linking::None));
    if (entry == nullptr) return nullptr;
    PaintCurrentEntry->chained = entry;
    PaintCurrentEntry = entry;
    return entry;
}

bool PaintAttachImage(ImageId image, int16_t xOffset, int16_t yOffset) {
    if (PaintRecorder != nullptr) [[unlikely]] {
        PaintEntryShape shape{};
        shape.image = image;
        shape.screenX = xOffset;
        shape.screenY = yOffset;
        RecordAdd(shape, PaintRecordedAttached, false);
        return false;
    }
    if (PaintCurrentEntry == nullptr || !PoolHasRoom() || AttachedMade >= AttachedStoreSize) return false;
    PaintPoolNext += PaintAttachedImageSize;
    PaintAttachedImage* attached = &AttachedStore[AttachedMade++];
    *attached = {image, xOffset, yOffset, PaintCurrentEntry->attached};
    PaintCurrentEntry->attached = attached;
    return true;
}

PaintStringEntry* PaintAddString(uint16_t textId, uint32_t argument0, uint32_t argument1, uint32_t argument2,
                                 const int8_t* yOffsets, int16_t xOffset, int16_t z) {
    if (PaintRecorder != nullptr) [[unlikely]] {
        RecordRefuse();
        return nullptr;
    }
    if (!PoolHasRoom() || StringsMade >= StringStoreSize) return nullptr;
    PaintPoolNext += PaintStringEntrySize;
    PaintStringEntry* string = &StringStore[StringsMade++];
    *string = PaintStringEntry{};
    const ViewPoint view = MapPointToView(PaintTileOrigin.x, PaintTileOrigin.y, z, CurrentRotation);
    string->textId = textId;
    string->screenX = int16_t(view.x + xOffset);
    string->screenY = int16_t(view.y);
    const uint32_t arguments[3] = {argument0, argument1, argument2};
    for (int i = 0; i < 3; i++)
        for (int b = 0; b < 4; b++)
            string->arguments[i * 4 + b] = uint8_t(arguments[i] >> (8 * b));
    string->yOffsets = yOffsets;
    if (PaintStringLast != nullptr)
        PaintStringLast->next = string;
    else
        PaintStringFirst = string;
    PaintStringLast = string;
    return string;
}

void PaintRecordedMake(const PaintRecordedAdd* adds, uint32_t count) {
    for (const PaintRecordedAdd* add = adds; add != adds + count; add++) {
        if (add->form == PaintRecordedBoxOffset) {
            PaintBoxOffset = {add->box.xStart, add->box.yStart, add->box.zBottom};
            continue;
        }
        PaintInteractionKind = add->interactionKind;
        if (add->form == PaintRecordedAttached) {
            PaintAttachImage(add->image, add->screenX, add->screenY);
            continue;
        }
        PaintEntry* const current = PaintCurrentEntry;
        PaintCurrentEntry = nullptr;
        if (PoolHasRoom() && PaintDrawTarget != nullptr &&
            PlaceVisible(add->left, add->top, add->right, add->bottom))
            if (PaintEntry* entry = EntryFilled(*add); entry != nullptr) {
                BandLink(entry, add->band);
                PaintCurrentEntry = entry;
            }
        if (add->form == PaintRecordedEntryKeepingCurrent) PaintCurrentEntry = current;
    }
}

bool PaintRecordedMove(const PaintRecordedAdd* adds, uint32_t count, PaintRecordedAdd* moved,
                       PaintPoint16 from, int32_t fromZ, PaintPoint16 to, int32_t toZ) {
    const uint8_t rotation = CurrentRotation & 3;
    const int16_t dx = int16_t(to.x - from.x), dy = int16_t(to.y - from.y), dz = int16_t(toZ - fromZ);
    // The tiles lie whole tiles apart, so every point of the one shows on screen the same step from
    // its twin on the other.
    const ViewPoint fromView = MapPointToView(from.x, from.y, fromZ, rotation);
    const ViewPoint toView = MapPointToView(to.x, to.y, toZ, rotation);
    const int32_t screenDx = toView.x - fromView.x, screenDy = toView.y - fromView.y;
    for (uint32_t i = 0; i < count; i++) {
        // Copied whole, then moved in place: a copy field by field cost as much as the move.
        std::memcpy(&moved[i], &adds[i], sizeof(PaintRecordedAdd));
        PaintRecordedAdd& add = moved[i];
        if (add.form == PaintRecordedBoxOffset) {
            add.box.zBottom = int16_t(add.box.zBottom + dz);
        } else if (add.form != PaintRecordedAttached) {
            PaintBox& box = add.box;
            box.xStart = int16_t(box.xStart + dx);
            box.xEnd = int16_t(box.xEnd + dx);
            box.yStart = int16_t(box.yStart + dy);
            box.yEnd = int16_t(box.yEnd + dy);
            box.zBottom = int16_t(box.zBottom + dz);
            box.zTop = int16_t(box.zTop + dz);
            add.band = PaintDepthBand(box.xStart, box.yStart, rotation);
            PaintSortKeysSet(add);
            // Its place on screen moves with its point while the point stays in 16 bits, as the
            // image's offsets from it stay the same; an image that names none stays nowhere.
            const int32_t screenX = add.screenX + screenDx, screenY = add.screenY + screenDy;
            if (!(FitsSixteenBits(screenX) && FitsSixteenBits(screenY))) return false;
            add.screenX = int16_t(screenX);
            add.screenY = int16_t(screenY);
            if ((add.image & ImageNumberMask) < SpriteCount) {
                const int32_t left = add.left + screenDx, top = add.top + screenDy;
                const int32_t right = add.right + screenDx, bottom = add.bottom + screenDy;
                if (!(FitsSixteenBits(left) && FitsSixteenBits(top) && FitsSixteenBits(right) &&
                      FitsSixteenBits(bottom)))
                    return false;
                add.left = int16_t(left);
                add.top = int16_t(top);
                add.right = int16_t(right);
                add.bottom = int16_t(bottom);
            }
        }
    }
    return true;
}

void PaintSort() {
    // The head is taken without a test: the stores keep room for it behind the end mark.
    PaintPoolNext += PaintEntrySize;
    PaintSortHead = &EntryStore[EntriesMade < EntryStoreSize ? EntriesMade++ : EntryStoreSize - 1];
    *PaintSortHead = PaintEntry{};
    if (PaintBandMin < 0) return;

    PaintEntry* tail = PaintSortHead;
    for (int band = PaintBandMin; band <= PaintBandMax; band++)
        for (PaintEntry* entry = PaintBandHeads[band]; entry != nullptr; entry = entry->next) {
            tail->next = entry;
            tail = entry;
        }
    tail->next = nullptr;

    const uint8_t rotation = CurrentRotation & 3;
    SortPass pass = SortPassMark(PaintSortHead, PaintBandMin, true);
    SortPassOrder(pass, rotation);
    for (int band = PaintBandMin + 1; band < PaintBandMax; band++) {
        pass = SortPassMark(pass.start, band, false);
        SortPassOrder(pass, rotation);
    }
}

namespace {

bool SeeThrough(uint8_t kind, bool attached) {
    if ((PaintViewFlags & ViewFlagSeeThroughRides) && kind == PaintKindRide) return true;
    if (!(PaintViewFlags & ViewFlagSeeThroughScenery)) return false;
    if (attached) return kind == PaintKindSmallScenery;
    return kind == PaintKindSmallScenery || kind == PaintKindWall || kind == PaintKindLargeScenery;
}

} // namespace

void PaintDraw() {
    const DrawTarget& target = *PaintDrawTarget;
    PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t x, int32_t y, bool attached) {
        if (!(image & ImageIdGlass) && SeeThrough(entry.interactionKind, attached))
            image = ImageIdGlassIn(image & ImageNumberMask, PaintSeeThroughColour);
        PaintSpriteDraw(image, x, y, target);
    });
}

void PaintDrawStrings() {
    if (PaintStringFirst == nullptr || PaintDrawTarget == nullptr) return;
    DrawTarget target = *PaintDrawTarget;
    const int zoom = target.zoom;
    target.x = int16_t(target.x >> zoom);
    target.y = int16_t(target.y >> zoom);
    target.width = int16_t(target.width >> zoom);
    target.height = int16_t(target.height >> zoom);
    target.zoom = 0;
    int count = 0;
    for (const PaintStringEntry* string = PaintStringFirst; string != nullptr && count < StringStoreSize;
         string = string->next, count++) {
        FormatArguments arguments = FormatArgumentsOver(string->arguments, sizeof(string->arguments));
        FormatText(string->textId, arguments, TextBuffer);
        FontBase = FontBaseB;
        if (string->yOffsets != nullptr)
            DrawStringWavy(0, string->screenX, string->screenY, TextBuffer, target, string->yOffsets);
        else
            DrawString(0, string->screenX, string->screenY, TextBuffer, target);
    }
}
