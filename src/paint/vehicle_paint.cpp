/*
 * Paints the cars of rides. Tables built at compile time give each vehicle type a set of records,
 * one per sprite index, holding an image and a sorting box. When painting, the type picks a
 * painter; the default and spinning ones turn pitch, bank, heading or spin into a sprite index,
 * while the cabin one works out its images directly. The car's box goes in first, and riders,
 * splash or wake are then chained into it, so that order must hold. The sprite index numbering is
 * shared by the functions that make an index and those that fill the records, and both sides have
 * to change together.
 */
#include "paint/vehicle_paint.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "people/guest.h"
#include "people/person.h"
#include "rides/vehicle.h"

namespace {

// --- The records by sprite index -----------------------------------------------------------------

enum TiltClass : int { TiltUp, TiltSteepUp, TiltDown, TiltSteepDown, TiltOver, TiltBankLeft, TiltBankRight };

// Tilted poses follow the level ones in blocks of four, one block per TiltClass value, so the
// enum's order is the order of the images. TiltDown at quarter 1 is the level count + 2 * 4 + 1.
constexpr int Tilted(int tiltClass, int quarter) {
    return VehiclePoseLevelCount + tiltClass * 4 + (quarter & 3);
}

// The pose image of each sprite index the default painter gives: level cars keep all sixteen
// headings, tilted ones their quarter heading.
constexpr int TrackPoseOf(int s) {
    // The ranges below undo the numbering of VehicleSpriteIndex and must be tested in rising
    // order, since each relies on the ones before having returned.
    if (s < 0x10) return s;
    if (s < 0x30) {
        // Eight pitches lie together under each quarter here. Pitch 5 at quarter 2 has index 0x10
        // + 16 + 4 = 0x24, which gives back pitch 5, TiltDown, and quarter 2.
        const int pitch = (s - 0x10) % 8 + 1;
        const int tilt = pitch <= 2   ? TiltUp
                         : pitch <= 4 ? TiltSteepUp
                         : pitch <= 6 ? TiltDown
                                      : TiltSteepDown;
        return Tilted(tilt, (s - 0x10) / 8);
    }
    if (s < 0x50) return Tilted(s < 0x40 ? TiltBankLeft : TiltBankRight, (s & 15) / 4);
    if (s < 0x58) return Tilted(s < 0x54 ? TiltBankLeft : TiltBankRight, s & 3);
    if (s < 0x68) return Tilted(((s - 0x58) & 4) ? TiltBankRight : TiltBankLeft, s & 3);
    // These are the values of Diagonal2 and Diagonal6, twelve each with three to a quarter.
    // Heading 5 at pitch 2 is 107, and (107 - 104) / 3 gives quarter 1.
    if (s < 0x80) return Tilted(s < 0x74 ? TiltUp : TiltDown, ((s - 0x68) % 12) / 3);
    if (s < 0xBC) return Tilted(TiltOver, s & 3);
    // Four indexes per bank from bank 5 on: banks 5 to 9 lean left and the higher ones right.
    if (s < 0xE4) return Tilted((s - 0xBC) / 4 + 5 <= 9 ? TiltBankLeft : TiltBankRight, s & 3);
    if (s < 0x134) return Tilted(TiltOver, s & 3);
    if (s < 0x140) return Tilted(TiltSteepUp, ((s - 0x134) % 12) / 3);
    // The values of DiagonalOther end up on level poses 2, 6, 10 and 14, one for each quarter.
    if (s < 0x14C) return ((s - 0x140) / 3) * 4 + 2; // the diagonal level headings
    if (s < 0x16C) {
        // One entry per slot of four quarters. Slots 2 and 6 belong to pitches 3 and 7, which is
        // why VehicleSpriteIndex skips them when it places pitches 50 and up.
        constexpr int SlotTilt[8] = {TiltUp,   TiltSteepUp,   TiltSteepUp,   TiltSteepUp,
                                     TiltDown, TiltSteepDown, TiltSteepDown, TiltSteepDown};
        return Tilted(SlotTilt[(s - 0x14C) / 4], s & 3);
    }
    if (s < 0x17C) return Tilted(((s - 0x16C) & 4) ? TiltBankRight : TiltBankLeft, s & 3);
    return Tilted(s < 0x180 ? TiltBankLeft : TiltBankRight, s & 3);
}

using TrackRecords = std::array<VehicleImageBoxRecord, VehicleSpriteIndexCount>;
using SpinRecords = std::array<VehicleImageBoxRecord, VehicleSpinSpriteIndexCount>;

// The frames of a pose lie next to each other, so poses are set.frames images apart and a painter
// adds the frame itself. The box is a square centred on the car, from -halfLength to +halfLength.
constexpr VehicleImageBoxRecord RecordOf(const VehicleImageSet& set, int pose) {
    return {uint16_t(set.first + pose * set.frames),
            int8_t(-set.halfLength),
            int8_t(-set.halfLength),
            0,
            int8_t(2 * set.halfLength),
            int8_t(2 * set.halfLength),
            set.height};
}

constexpr TrackRecords TrackRecordsOf(const VehicleImageSet& set) {
    TrackRecords records{};
    for (int s = 0; s < VehicleSpriteIndexCount; s++)
        records[size_t(s)] = RecordOf(set, TrackPoseOf(s));
    return records;
}

// The low bits of a spin index hold the spin, so the heading and pitch parts fall away and slopes
// share the level images. The mask needs VehicleSpinPoseCount to be a power of two.
constexpr SpinRecords SpinRecordsOf(const VehicleImageSet& set) {
    SpinRecords records{};
    for (int s = 0; s < VehicleSpinSpriteIndexCount; s++)
        records[size_t(s)] = RecordOf(set, s & (VehicleSpinPoseCount - 1));
    return records;
}

// The entries keep pointers into these arrays, so they must have static storage and be defined
// before EntryOf.
constexpr TrackRecords OpenCarRecords = TrackRecordsOf(VehicleImageSets[VehicleShapeOpenCar]);
constexpr TrackRecords CarriageRecords = TrackRecordsOf(VehicleImageSets[VehicleShapeCarriage]);
constexpr TrackRecords BoatRecords = TrackRecordsOf(VehicleImageSets[VehicleShapeBoat]);
constexpr TrackRecords ChairRecords = TrackRecordsOf(VehicleImageSets[VehicleShapeChair]);
constexpr TrackRecords LocomotiveRecords = TrackRecordsOf(VehicleImageSets[VehicleShapeLocomotive]);
constexpr SpinRecords SpinningCarRecords = SpinRecordsOf(VehicleImageSets[VehicleShapeSpinningCar]);

// Other lies past the last shape and makes EntryOf return an entry without records. The types
// marked so are the ones given the cabin painter or no painter, and neither of those reads the
// entry.
constexpr uint8_t Open = VehicleShapeOpenCar, Carriage = VehicleShapeCarriage, Boat = VehicleShapeBoat,
                  Chair = VehicleShapeChair, Engine = VehicleShapeLocomotive, Spin = VehicleShapeSpinningCar,
                  Other = VehicleShapeCount;

// Vehicle types of one shape share a set.
constexpr uint8_t ShapeByType[VehicleTypeCount] = {
    Open,     Open,     Boat,     Open,     Open,     Open,     Open,     Spin,     // 0-7
    Carriage, Carriage, Carriage, Open,     Boat,     Boat,     Boat,     Open,     // 8-15
    Engine,   Carriage, Carriage, Carriage, Boat,     Open,     Open,     Open,     // 16-23
    Open,     Open,     Chair,    Open,     Chair,    Chair,    Carriage, Other,    // 24-31
    Carriage, Open,     Other,    Open,     Engine,   Carriage, Carriage, Carriage, // 32-39
    Open,     Carriage, Carriage, Boat,     Spin,     Boat,     Boat,     Other,    // 40-47
    Other,    Other,    Other,    Other,    Other,    Other,    Other,    Open,     // 48-55
    Open,     Open,     Other,    Other,    Carriage,                               // 56-60
};

constexpr VehicleImageBoxEntry EntryOf(uint8_t shape) {
    VehicleImageBoxEntry entry{};
    if (shape >= VehicleShapeCount) return entry;
    const VehicleImageSet& set = VehicleImageSets[shape];
    // A step of 0 tells the painters that the set has no rider images.
    entry.riderStep = set.riders ? uint16_t(VehicleImageSetRiderStep(set)) : 0;
    // Twelve restraint images follow the poses, three for each quarter. Quarter 2 with opening
    // stage 1 is number 7 after the last pose.
    for (int q = 0; q < 4; q++)
        for (int n = 0; n < 3; n++)
            entry.restraint[q][n] = uint16_t(set.first + (set.poses + q * 3 + n) * set.frames);
    entry.frameCount = set.frames;
    switch (shape) {
    case VehicleShapeOpenCar:
        entry.records = OpenCarRecords.data();
        break;
    case VehicleShapeCarriage:
        entry.records = CarriageRecords.data();
        break;
    case VehicleShapeBoat:
        entry.records = BoatRecords.data();
        break;
    case VehicleShapeChair:
        entry.records = ChairRecords.data();
        break;
    case VehicleShapeLocomotive:
        entry.records = LocomotiveRecords.data();
        break;
    default:
        entry.records = SpinningCarRecords.data();
        break;
    }
    // The painters check their index against this count, because spinning cars use a numbering of
    // their own with a different length.
    entry.recordCount =
        shape == VehicleShapeSpinningCar ? VehicleSpinSpriteIndexCount : VehicleSpriteIndexCount;
    return entry;
}

constexpr std::array<VehicleImageBoxEntry, VehicleTypeCount> EntriesMake() {
    std::array<VehicleImageBoxEntry, VehicleTypeCount> entries{};
    for (int type = 0; type < VehicleTypeCount; type++)
        entries[size_t(type)] = EntryOf(ShapeByType[type]);
    return entries;
}

// --- Painting --------------------------------------------------------------------------------------

constexpr uint8_t Diagonal2[16] = {104, 104, 105, 106, 107, 107, 108, 109,
                                   110, 110, 111, 112, 113, 113, 114, 115};
// Quarter headings never get this far, as VehicleSpriteIndex returns earlier for them; their
// places at 0, 4, 8 and 12 only repeat the next value.
constexpr uint8_t Diagonal6[16] = {116, 116, 117, 118, 119, 119, 120, 121,
                                   122, 122, 123, 124, 125, 125, 126, 127};
// The values pass 255, so this table and the next need 16 bits.
constexpr uint16_t Diagonal4[16] = {308, 308, 309, 310, 311, 311, 312, 313,
                                    314, 314, 315, 316, 317, 317, 318, 319};
constexpr uint16_t DiagonalOther[16] = {320, 320, 321, 322, 323, 323, 324, 325,
                                        326, 326, 327, 328, 329, 329, 330, 331};

ImageId TwoColours(uint32_t image, uint8_t primary, uint8_t secondary) {
    return ImageIdWithTwoRemaps(image, uint8_t(primary & 0x7f), secondary);
}

// The box of the car's last image, which riders and extras are chained into.
struct CarBox {
    int16_t z;
    int8_t lengthX;
    int8_t lengthY;
    uint8_t height;
};

CarBox CarAdd(ImageId image, const VehicleImageBoxRecord& record, int32_t z) {
    // The add call takes no box offset, so it has to be set first. Only the box is moved by boxZ;
    // the image stays at z.
    PaintBoxOffset = {record.boxX, record.boxY, int16_t(z + record.boxZ)};
    const CarBox box{int16_t(z), record.lengthX, record.lengthY, record.height};
    PaintAddImageBox(image, 0, 0, box.z, box.lengthX, box.lengthY, int8_t(box.height));
    return box;
}

// Only valid after CarAdd or another box add for the same car, since the image joins the box added
// last.
void Chain(ImageId image, const CarBox& box) {
    PaintAddImageChained(image, 0, 0, box.z, box.lengthX, box.lengthY, int8_t(box.height));
}

bool RidersShown() {
    // Without a target riders count as shown; from zoom 2 on they are left out.
    return PaintDrawTarget == nullptr || PaintDrawTarget->zoom < 2;
}

// One image shows two riders, with the even seat as first colour and the odd seat as second: pair
// 1 takes seats 2 and 3.
ImageId RiderPair(uint32_t image, const Entity& car, int pair) {
    return TwoColours(image, VehicleSeatColour(car, 2 * pair), VehicleSeatColour(car, 2 * pair + 1));
}

// The first car of the train, or null when the walk meets anything but a car of the same ride.
const Entity* TrainFirstCar(const Entity& car) {
    const uint8_t ride = VehicleOf(car).ride;
    const Entity* at = &car;
    // The step limit ends the walk even if the links form a ring.
    for (int steps = 0; steps <= TrainCarsMost; steps++) {
        if (at->kind == VehicleKindHead) return at;
        const Entity* ahead = VehicleGet(VehicleOf(*at).carAhead);
        if (ahead == nullptr || VehicleOf(*ahead).ride != ride) return nullptr;
        at = ahead;
    }
    return nullptr;
}

constexpr int32_t ExtraSpeed = 0x50000;

uint32_t ExtraFrame(const Entity& car) {
    // Eight frames for each of four view quarters, each frame lasting two steps. Direction 8,
    // rotation 1 and step 6 give 2 * 8 + 3 = 19.
    return ((car.direction / 8 + CurrentRotation) & 3) * 8 + ((GameState.stepCounter >> 1) & 7);
}

void SplashPaint(const Entity& car, const CarBox& box) {
    const VehicleFields& fields = VehicleOf(car);
    constexpr uint8_t WaterSplashPiece = 117;
    if ((fields.trackTypeAndDirection >> 2) != WaterSplashPiece) return;
    // The splash shows from progress 48 to 111, both included.
    if (fields.trackProgress < 48 || fields.trackProgress > 111) return;
    const Entity* first = TrainFirstCar(car);
    // The speed is that of the first car, so the whole train is judged alike. It is widened to 64
    // bits because the lowest 32-bit value has no positive counterpart for abs.
    if (first == nullptr || std::abs(int64_t{VehicleOf(*first).velocity}) <= ExtraSpeed) return;
    Chain(SplashImageFirst + ExtraFrame(car), box);
}

void WakePaint(const Entity& car, const CarBox& box, uint32_t base) {
    // ExtraFrame knows only four headings, so a car between them gets no wake. Here the car's own
    // speed counts, not the first car's.
    if (car.direction % 8 != 0 || car.kindHeadBytes[0] != 0) return;
    if (std::abs(int64_t{VehicleOf(car).velocity}) <= ExtraSpeed) return;
    Chain(base + ExtraFrame(car), box);
}

void ExtraPaint(const Entity& car, const CarBox& box) {
    switch (VehicleOf(car).vehicleType) {
    case 2:
    case 20:
        return SplashPaint(car, box);
    case 44:
        return WakePaint(car, box, WakeImageFirst);
    case 45:
        return WakePaint(car, box, SplashImageFirst);
    default:
        return;
    }
}

// The frame the car's type adds to its images, or -1 when it lies past the set.
int CarFrame(const VehicleFields& car, const VehicleImageBoxEntry& entry) {
    // Only types with the flag add their swing frame. With 4 frames in the set, animation frame 3
    // plus swing frame 2 is 5, so the result is -1 and the car is not painted.
    const uint16_t flags = VehicleTypeInfo[car.vehicleType].flags;
    const int frame = car.animationFrame + ((flags & VehicleTypeFlagFrameImage) ? car.swingFrame : 0);
    return frame < entry.frameCount ? frame : -1;
}

void VehiclePaintDefault(Entity& entity, uint8_t d, int32_t z) {
    const VehicleFields& car = VehicleOf(entity);
    const VehicleImageBoxEntry& entry = VehicleImageBoxTable[car.vehicleType];
    const uint8_t pitch = VehiclePitch(entity), bank = VehicleBank(entity);
    const int s = VehicleSpriteIndex(pitch, bank, d);
    const int frame = CarFrame(car, entry);
    // A pose or frame outside the set skips the whole car, riders and extras included.
    if (s < 0 || s >= entry.recordCount || frame < 0) return;
    const VehicleImageBoxRecord& record = entry.records[s];
    uint32_t image = record.image;
    // Pitches 44 to 49 count as level, the same test as in VehicleSpriteIndex.
    const bool level = pitch == 0 || (pitch >= 44 && pitch <= 49);
    // Restraint images exist only for the four quarter headings of a level, unbanked car. Each 64
    // units past the start of opening pick the next one: 70 past it gives image 1.
    if (level && bank == 0 && d % 4 == 0 && car.restraintPosition >= VehicleRestraintsOpening)
        image = entry.restraint[d / 4][(car.restraintPosition - VehicleRestraintsOpening) >> 6];
    image = uint16_t(image + frame);
    const CarBox box = CarAdd(TwoColours(image, car.colours[0], car.colours[1]), record, z);
    if (RidersShown() && car.ridersSeated > 0 && entry.riderStep != 0) {
        // Rider images repeat the layout of the car's images one step further on, so the chosen
        // pose and frame carry over. Pair 0 lies one step on, pair 1 two steps.
        image += entry.riderStep;
        const uint16_t flags = VehicleTypeInfo[car.vehicleType].flags;
        if ((flags & VehicleTypeFlagFrameRiders) && car.swingFrame != 0)
            image += entry.framedRiderBase + (car.swingFrame - 1) * entry.framedRiderStep;
        // An odd rider still needs the image of a pair: 3 riders paint pairs 0 and 1, since 3 > 2
        // but not 3 > 4.
        for (int pair = 0; pair < VehicleRiderPairCount && car.ridersSeated > 2 * pair; pair++) {
            Chain(RiderPair(image, entity, pair), box);
            image += entry.riderStep;
        }
    }
    ExtraPaint(entity, box);
}

void VehicleSpinningPaint(Entity& entity, uint8_t d, int32_t z) {
    const VehicleFields& car = VehicleOf(entity);
    const VehicleImageBoxEntry& entry = VehicleImageBoxTable[car.vehicleType];
    // The top four bits of a 16-bit angle give sixteen spin steps, and each view rotation adds a
    // quarter turn. Angle 0x5000 at rotation 1 gives 5 + 4 = 9.
    const uint8_t c = uint8_t(((car.swingAngle >> 12) + CurrentRotation * 4) & 15);
    const int s = VehicleSpinSpriteIndex(car.vehicleType, VehiclePitch(entity), d, c);
    const int frame = CarFrame(car, entry);
    if (s < 0 || s >= entry.recordCount || frame < 0) return;
    const VehicleImageBoxRecord& record = entry.records[s];
    uint32_t image = record.image;
    // The restraint image goes by the quarter of the spin, c / 4, not by the heading of the track.
    if (car.vehicleType == 7 && VehiclePitch(entity) == 0 &&
        car.restraintPosition >= VehicleRestraintsOpening)
        image = entry.restraint[c / 4][(car.restraintPosition - VehicleRestraintsOpening) >> 6];
    image = uint16_t(image + frame);
    const CarBox box = CarAdd(TwoColours(image, car.colours[0], car.colours[1]), record, z);
    if (RidersShown() && car.ridersSeated > 0 && entry.riderStep != 0) {
        // The pairs sit a quarter turn apart, with pairs 0 and 1 opposite each other.
        constexpr uint8_t PairFrame[VehicleRiderPairCount] = {0, 8, 4, 12};
        const int pairs = car.vehicleType == 7 ? 2 : VehicleRiderPairCount;
        for (int pair = 0; pair < pairs && car.ridersSeated > 2 * pair; pair++) {
            const int f = (c + PairFrame[pair]) & 15;
            // Counts 1 to 4 steps by the quarter the pair faces. With c = 5, pair 1 has f = 13,
            // quarter 3, so 4 steps. The turn within the quarter is already in the car's image.
            const int steps = 1 + ((f >> 2) & 1) + 2 * ((f >> 3) & 1);
            Chain(RiderPair(image + entry.riderStep * uint32_t(steps), entity, pair), box);
        }
    }
    ExtraPaint(entity, box);
}

void VehicleCabinPaint(Entity& entity, uint8_t d, int32_t z) {
    const VehicleFields& car = VehicleOf(entity);
    const int q = d / 4;
    const int n = car.restraintPosition >> 6;
    uint32_t first, second;
    // Each opening stage has two images, and for this type the odd one is painted first.
    if (car.vehicleType == 31) {
        first = WhoaBellyCabinImageFirst + 1 + 2 * n;
        second = WhoaBellyCabinImageFirst + 2 * n;
    } else {
        uint32_t image;
        // When closed, the swing frame picks the image pair. Once opening, quarters 1 and 2 have
        // pairs of their own, and quarters 0 and 3 keep the first closed pair.
        if (n == 0)
            image = ObservationCabinImageFirst + 2 * car.swingFrame;
        else if (q == 1)
            image = 0x7DF4 + 2 * n;
        else if (q == 2)
            image = 0x7DEE + 2 * n;
        else
            image = ObservationCabinImageFirst;
        if (image + 1 >= (n == 0 ? 0x7DEE : ObservationCabinImageEnd)) return; // a swing frame past the set
        first = image;
        second = image + 1;
    }
    const ImageId colours = TwoColours(0, car.colours[0], car.colours[1]);
    // The first image gets a small box of its own behind the large one. The large box must come
    // last, as the riders are chained into it, and its size must match the CarBox below.
    PaintBoxOffset = {-11, -11, int16_t(z + 1)};
    PaintAddImageBox(first | colours, 0, 0, int16_t(z), 2, 2, 41);
    PaintBoxOffset = {-5, -5, int16_t(z + 1)};
    PaintAddImageBox(second | colours, 0, 0, int16_t(z), 16, 16, 41);
    const CarBox box{int16_t(z), 16, 16, 41};
    if (car.vehicleType == 31 && RidersShown() && car.ridersSeated > 0)
        for (int pair = 0; pair < VehicleRiderPairCount && car.ridersSeated > 2 * pair; pair++) {
            // Three images for each quarter, the pairs a quarter apart. With q = 3, pair 2 and n =
            // 3, the offset is 1 * 3 + 2 = 5; the last stage shares the third image.
            const uint32_t rider = WhoaBellyRiderImageFirst + ((q + pair) & 3) * 3 + std::min(n, 2);
            Chain(RiderPair(rider, entity, pair), box);
        }
    ExtraPaint(entity, box);
}

// Fills the table for types that paint nothing here, so VehiclePaint can call without a null test.
void VehiclePaintNone(Entity&, uint8_t, int32_t) {}

using VehiclePainter = void (*)(Entity& entity, uint8_t d, int32_t z);

constexpr auto PaintTableMake() {
    std::array<VehiclePainter, VehicleTypeCount> table{};
    for (int type = 0; type < VehicleTypeCount; type++) {
        const bool drawnByRide = (type >= 47 && type <= 54) || type == 58 || type == 59;
        table[size_t(type)] = drawnByRide ? VehiclePaintNone : VehiclePaintDefault;
    }
    // These must follow the loop, which gives the same entries the default painter.
    table[7] = table[44] = VehicleSpinningPaint;
    table[31] = table[34] = VehicleCabinPaint;
    return table;
}
constexpr auto VehiclePaintTable = PaintTableMake();

} // namespace

constexpr std::array<VehicleImageBoxEntry, VehicleTypeCount> VehicleImageBoxTable = EntriesMake();

uint8_t VehicleShapeOf(uint8_t vehicleType) {
    // A type out of range and a type without a shape both give VehicleShapeCount.
    return VehicleTypeValid(vehicleType) ? ShapeByType[vehicleType] : uint8_t(VehicleShapeCount);
}

int VehicleSpriteIndex(uint8_t p, uint8_t b, uint8_t d) {
    // Rejects what lies outside the numbering; a caller must test for -1 before using the result
    // as an index.
    if (d > 15 || b > VehicleBankHighest || p > VehiclePitchHighest) return -1;
    const int q = d / 4;
    const bool cardinal = d % 4 == 0;
    if (p == 0 || (p >= 44 && p <= 49)) {
        switch (b) {
        case 0:
            return d;
        case 1:
            return cardinal ? 0x50 + q : 0x17C + q;
        case 2:
            return 0x30 + d;
        case 3:
            return cardinal ? 0x54 + q : 0x180 + q;
        case 4:
            return 0x40 + d;
        default:
            // Bank 7 at quarter 1 gives 0xBC + 8 + 1 = 0xC5.
            return 0xBC + (b - 5) * 4 + q;
        }
    }
    if (b != 0) {
        // Pitch 1 is told from the others, and bank 1 from the others, so further combinations
        // fall into the second group. TrackPoseOf reads the added 4 as a right bank.
        if (cardinal) return 0x58 + q + (p == 1 ? 0 : 8) + (b == 1 ? 0 : 4);
        return 0x16C + q + (p == 50 ? 0 : 8) + (b == 1 ? 0 : 4);
    }
    if (p >= 50) {
        int slot = p - 50;
        // Leaves slots 2 and 6 free for pitches 3 and 7 below. Pitch 52 moves from slot 2 to 3,
        // and pitch 55 from 5 to 7. The test for 5 must come first, or pitch 54 would be moved
        // twice.
        if (slot >= 5) slot++;
        if (slot >= 2) slot++;
        return 0x14C + slot * 4 + q;
    }
    if (cardinal) {
        if (p <= 8) return 0x10 + q * 8 + (p - 1);
        if (p <= 23) return 0x80 + (p - 9) * 4 + q;
        return 0xE4 + (p - 24) * 4 + q;
    }
    switch (p) {
    case 3:
        return 0x154 + q;
    case 7:
        return 0x164 + q;
    case 2:
        return Diagonal2[d];
    case 6:
        return Diagonal6[d];
    case 4:
        return Diagonal4[d];
    default:
        return DiagonalOther[d];
    }
}

int VehicleSpinSpriteIndex(uint8_t vehicleType, uint8_t pitch, uint8_t d, uint8_t c) {
    if (d > 15 || c > 15) return -1;
    const int spin = c & 3;
    // The second column of pitches mirrors the first: the heading turned half round.
    constexpr uint8_t Mirrored[] = {5, 6, 7, 8, 53, 54, 55};
    constexpr uint8_t MirrorOf[] = {1, 2, 3, 4, 50, 51, 52};
    for (size_t i = 0; i < std::size(Mirrored); i++)
        if (pitch == Mirrored[i]) {
            // Pitch 6 at heading 3 becomes pitch 2 at heading 11. No new pitch is itself in
            // Mirrored, so the loop cannot turn the heading back.
            pitch = MirrorOf[i];
            d ^= 8;
        }
    // Taken after the mirroring, so it sees the turned heading. It is a multiple of 4, as are the
    // bases below, which keeps the low two bits for the spin.
    const int q4 = d & 12;
    if (vehicleType == 44) {
        switch (pitch) {
        case 1:
            return q4 + spin + 0x04;
        case 2:
            return q4 + spin + 0x14;
        default:
            return spin;
        }
    }
    switch (pitch) {
    case 1:
        return q4 + spin + 0x04;
    case 2:
        // This pitch alone uses all sixteen headings, 64 indexes from 0x34 to 0x73, right up to
        // the block of pitch 50.
        return (d & 15) * 4 + spin + 0x34;
    case 3:
        return q4 + spin + ((d & 2) ? 0x94 : 0x14);
    case 4:
        return q4 + spin + 0x24;
    case 50:
        return q4 + spin + 0x74;
    case 51:
        return q4 + spin + 0x84;
    case 52:
        return q4 + spin + 0xA4;
    default:
        return spin;
    }
}

uint8_t VehicleSeatColour(const Entity& car, int seat) {
    if (seat < 0 || seat >= VehicleSeatCount) return 0;
    const VehicleFields& fields = VehicleOf(car);
    // A seated person's present shirt colour wins; the colour stored in the car serves when the
    // seat's entity is gone or is not a person.
    const Entity* person = EntityGet(fields.riders[seat]);
    if (person != nullptr && person->type == EntityTypePerson) return PersonOf(*person).tshirtColour;
    return fields.riderColours[seat];
}

void VehiclePaint(Entity& entity, uint8_t imageDirection, int32_t z) {
    VehicleFields& car = VehicleOf(entity);
    // Tested before the type, because a wreck piece takes its image from animationFrame alone and
    // needs no valid vehicle type.
    if (entity.flags & VehicleEntityFlagWreck) {
        if (car.animationFrame >= WreckImageCount) return;
        PaintBoxOffset = {0, 0, int16_t(z + 2)};
        PaintAddImageBox(WreckImageFirst + car.animationFrame, 0, 0, int16_t(z), 1, 1, 0);
        return;
    }
    if (!VehicleTypeValid(car.vehicleType)) return;
    // Halves 32 directions to the 16 headings the painters index with: 9 becomes 4, a quarter
    // heading, and 31 becomes 15. The type check above guards the table access.
    VehiclePaintTable[car.vehicleType](entity, uint8_t((imageDirection & 31) / 2), z);
}
