// The stalls: a booth on one tile, its image by view direction from one row of the stall table.
#include <array>

#include "gfx/image_table.h"
#include "ridepaint/ride_paint.h"

namespace {

// Paints every stall and kiosk with one painter, which finds its row by the ride's type and hands
// the image for the view, the height and the narrow flag to StallPaint. The two modules differ
// only in the piece number they answer to.
constexpr uint8_t PieceStall = 118, PieceKiosk = 121;

struct StallRow {
    uint8_t rideType;
    uint8_t piece;
    std::array<uint32_t, 4> images; // by view direction
    uint8_t height;
    bool narrow; // the bathroom stands along the tile's far side
};

// Four images in a row, one per view direction: a first image of 100 gives 100 to 103.
constexpr std::array<uint32_t, 4> Run(uint32_t first) {
    return {first, first + 1, first + 2, first + 3};
}

// The bathroom's images start half a turn on, so direction 1 shows its fourth image and direction
// 2 its first.
constexpr StallRow StallTable[] = {
    {RideTypeIceCreamStall, PieceStall, Run(IceCreamStallImageFirst), 45, false},
    {RideTypeFriesStall, PieceStall, Run(FriesStallImageFirst), 77, false},
    {RideTypeDrinkStall, PieceStall, Run(DrinkStallImageFirst), 45, false},
    {RideTypeCottonCandyStall, PieceStall, Run(CottonCandyStallImageFirst), 45, false},
    {RideTypeBurgerBar, PieceStall, Run(BurgerBarImageFirst), 29, false},
    {RideTypeBalloonStall, PieceStall, Run(BalloonStallImageFirst), 61, false},
    {RideTypeInformationKiosk, PieceKiosk, Run(InformationKioskImageFirst), 45, false},
    {RideTypeBathroom,
     PieceStall,
     {BathroomImageFirst + 2, BathroomImageFirst + 3, BathroomImageFirst, BathroomImageFirst + 1},
     29,
     true},
    {RideTypeSouvenirStall, PieceStall, Run(SouvenirStallImageFirst), 77, false},
    {RideTypePizzaStall, PieceStall, Run(PizzaStallImageFirst), 77, false},
    {RideTypePopcornStall, PieceStall, Run(PopcornStallImageFirst), 77, false},
};

// Returns a pointer into the constant table, or null for a type without a row, in which case the
// caller paints nothing.
const StallRow* StallRowOf(uint8_t rideType) {
    for (const StallRow& row : StallTable)
        if (row.rideType == rideType) return &row;
    return nullptr;
}

void StallTypePaint(const TrackPaintInput& input) {
    // A stall has a single tile, so only sequence 0 paints.
    if (input.sequence != 0) return;
    const StallRow* row = StallRowOf(input.ride.type);
    if (row == nullptr) return;
    StallPaint(input, row->images[input.direction & 3], row->height, row->narrow);
}

constexpr DirectionPaintTable StallDirections = EachDirection(StallTypePaint);
constexpr auto StallPieces = OnePieceTable<PieceStall>(&StallDirections);
constexpr auto KioskPieces = OnePieceTable<PieceKiosk>(&StallDirections);

} // namespace

constexpr TrackElementPaintTable StallModule{StallPieces.data(), uint8_t(StallPieces.size())};
constexpr TrackElementPaintTable KioskModule{KioskPieces.data(), uint8_t(KioskPieces.size())};
