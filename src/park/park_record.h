/*
 * Fixes the byte layout of one large record of park state, together with the two small structs
 * stored inside it. The constants set array lengths, so they are part of the layout, and changing
 * one moves the fields that follow. Packing stops the compiler from adding padding, spare bytes
 * fill the gaps openly, and the asserts stop the build when a checked field leaves its offset or
 * the record its size. Several fields use a marker value for "none", so readers must test for it
 * before using the number.
 */
#pragma once
#include <cstddef>
#include <cstdint>

// Sixteen rows of fourteen 32-bit amounts take 896 bytes, which puts guestsAtLastWeeklyUpdate at
// 0x474 + 0x380 = 0x7F4.
inline constexpr int ExpenditureMonths = 16;
inline constexpr int ExpenditureTypeCount = 14;
inline constexpr int MarketingCampaignTypeCount = 6;
// Shared by the cash, profit and park value histories, so a change here resizes three arrays of
// 512 bytes at once.
inline constexpr int WeeklyHistoryLength = 128;
inline constexpr int ByteHistoryLength = 32;
inline constexpr int AwardSlotCount = 4;
inline constexpr int ResearchItemCapacity = 200;

// No value yet in a 32-bit weekly history; also the undecided objective outcome.
inline constexpr int32_t HistoryNoValue = INT32_MIN;

#pragma pack(push, 1)

// Where new guests come in; x = 0xFFFF: no such point.
struct GuestArrivalPoint {
    uint16_t x;
    uint16_t y;
    uint8_t height; // world z = 16 x height
    uint8_t direction;
};
static_assert(sizeof(GuestArrivalPoint) == 6);

// A slot with monthsLeft 0 is empty and its awardType is ignored. The awards page skips such
// slots, so free ones may lie between used ones.
struct AwardSlot {
    uint16_t monthsLeft;
    uint16_t awardType;
};
static_assert(sizeof(AwardSlot) == 4);

// The park: name, finances, rating, objective, histories, marketing and research state.
// Money is in tenths of the currency unit.
struct ParkRecord {
    // The id and nameArgument belong together: the window caption and the rename prompt are given
    // both.
    uint16_t nameTextId; // a game text or a user string id; 0 none
    uint8_t spare002[2];
    uint32_t nameArgument;
    int32_t cash;
    int32_t loan;
    uint32_t flags; // bit 0 open, bit 1 objective achieved, bit 2 landscape changes forbidden
    uint16_t entranceFee;
    // Test this before using the other entrance fields, since the marker is held in x alone.
    uint16_t entranceX; // 0x8000: no entrance
    uint16_t entranceY;
    // Not in the same unit as GuestArrivalPoint's height: a height of 7 there equals z 112 here.
    uint16_t entranceZ; // world z
    uint8_t entranceDirection;
    uint8_t spare01D;
    GuestArrivalPoint arrivalPoints[2];
    uint8_t guestTrend; // 0 steady, 1 falling, 2 rising
    uint8_t researchFundingLevel;
    uint8_t spare02C[4];
    // One bit for each of 256 ride types: type 37 is bit 5 of word 1.
    uint32_t rideTypesInvented[8];
    uint32_t vehicleTypesInvented[8];
    uint32_t trackFeatureAvailability[256];
    uint16_t guestsInPark;
    uint16_t guestsHeadingForPark;
    // Row 0 is this month; income positive, spending negative.
    int32_t expenditureTable[ExpenditureMonths][ExpenditureTypeCount];
    uint16_t guestsAtLastWeeklyUpdate;
    uint8_t spare7F6[3];
    uint8_t staffUniformColours[3]; // handymen, mechanics, security guards
    uint32_t sceneryItemsInvented[56];
    uint16_t parkRating;
    // A rating of 800 is stored as 200. Ratings up to 1019 stay below the 0xFF marker.
    uint8_t parkRatingHistory[ByteHistoryLength]; // newest first, rating / 4; 0xFF none
    // The cap gives at most 250, so a crowded park can't be mistaken for an entry without a value.
    uint8_t guestCountHistory[ByteHistoryLength]; // newest first, min(guests, 2500) / 10; 0xFF none
    uint8_t researchPriorities;
    uint8_t researchStage;
    uint32_t lastItemInvented;
    // Raw bytes, five to an entry. The 1000 bytes end at 0xD0C, where researchItemInProgress
    // begins.
    uint8_t researchItemList[ResearchItemCapacity][5];
    uint32_t researchItemInProgress;
    uint16_t researchProgress;
    uint8_t researchCategoryInProgress;
    uint8_t researchExpectedDay; // 0xFF unknown
    uint8_t researchExpectedMonth;
    uint8_t guestStartingHappiness; // 0 = 128
    uint16_t parkSize;              // owned tiles
    uint16_t guestGenerationProbability;
    uint16_t totalRideValueSurplus;
    int32_t maximumLoan;
    // Signed because of the -1. A stored 0 means the default amount, so guests without money need
    // that separate marker.
    int16_t guestStartingCash; // 0 = 500, -1 = none
    uint8_t guestStartingHunger;
    uint8_t guestStartingThirst;
    // The objective page shows a value above ObjectiveBuildTheBest as ObjectiveNone.
    uint8_t objectiveType;
    uint8_t objectiveYear;
    uint8_t spareD26[2];
    int32_t objectiveParkValue;
    uint16_t objectiveGuests;
    // By campaign type; 0 not running, bit 7: the first week is not counted yet.
    uint8_t marketingCampaignWeeks[MarketingCampaignTypeCount];
    uint8_t spareD34[14];
    // Runs parallel to marketingCampaignWeeks: the same campaign type indexes both.
    uint8_t marketingCampaignSubject[MarketingCampaignTypeCount]; // ride or item
    uint8_t spareD48[16];
    // Can be negative: cash 3000 with a loan of 5000 gives -2000. That is why a missing value is
    // HistoryNoValue rather than 0 or -1.
    int32_t cashHistory[WeeklyHistoryLength]; // cash minus loan, weekly, newest first
    int32_t todaysProfit;
    int32_t lastDailyEstimate;
    int32_t weeklyEstimateSum;
    uint16_t weeklyEstimateCount;
    uint8_t spareF66[2];
    int32_t weeklyProfitHistory[WeeklyHistoryLength];
    int32_t parkValue;
    int32_t parkValueHistory[WeeklyHistoryLength];
    // One field with three meanings. The failed marker is HistoryNoValue + 1, so test for both
    // markers before treating the number as money.
    int32_t objectiveOutcome; // HistoryNoValue undecided, 0x80000001 failed, else the company value
    int32_t totalAdmissions;
    int32_t admissionsIncome;
    int32_t companyValue;
    uint8_t complaintCooldowns[7];
    uint8_t spare1383[9];
    AwardSlot awardSlots[AwardSlotCount];
    uint16_t landPrice;
    uint16_t constructionRightsPrice;
    uint16_t lowestTrackStartHeight;
    uint8_t spare13A2[6];
    char playerName[64];
    uint32_t saveFormatVersion;
    int32_t scenarioCompletedCompanyValue;
    uint8_t spare13F0[4];
    uint16_t ridesInUse;
    uint8_t spare13F6[2];
};

#pragma pack(pop)

// 5112 is 0x13F8: ridesInUse at 0x13F4, its two bytes and two spare bytes.
static_assert(sizeof(ParkRecord) == 5112);
static_assert(offsetof(ParkRecord, cash) == 0x008);
static_assert(offsetof(ParkRecord, loan) == 0x00C);
static_assert(offsetof(ParkRecord, flags) == 0x010);
static_assert(offsetof(ParkRecord, entranceFee) == 0x014);
static_assert(offsetof(ParkRecord, entranceX) == 0x016);
static_assert(offsetof(ParkRecord, entranceDirection) == 0x01C);
static_assert(offsetof(ParkRecord, arrivalPoints) == 0x01E);
static_assert(offsetof(ParkRecord, guestTrend) == 0x02A);
static_assert(offsetof(ParkRecord, researchFundingLevel) == 0x02B);
static_assert(offsetof(ParkRecord, rideTypesInvented) == 0x030);
static_assert(offsetof(ParkRecord, vehicleTypesInvented) == 0x050);
static_assert(offsetof(ParkRecord, trackFeatureAvailability) == 0x070);
static_assert(offsetof(ParkRecord, guestsInPark) == 0x470);
static_assert(offsetof(ParkRecord, expenditureTable) == 0x474);
static_assert(offsetof(ParkRecord, guestsAtLastWeeklyUpdate) == 0x7F4);
static_assert(offsetof(ParkRecord, staffUniformColours) == 0x7F9);
static_assert(offsetof(ParkRecord, sceneryItemsInvented) == 0x7FC);
static_assert(offsetof(ParkRecord, parkRating) == 0x8DC);
static_assert(offsetof(ParkRecord, parkRatingHistory) == 0x8DE);
static_assert(offsetof(ParkRecord, guestCountHistory) == 0x8FE);
static_assert(offsetof(ParkRecord, researchPriorities) == 0x91E);
static_assert(offsetof(ParkRecord, lastItemInvented) == 0x920);
static_assert(offsetof(ParkRecord, researchItemList) == 0x924);
static_assert(offsetof(ParkRecord, researchItemInProgress) == 0xD0C);
static_assert(offsetof(ParkRecord, researchExpectedDay) == 0xD13);
static_assert(offsetof(ParkRecord, guestStartingHappiness) == 0xD15);
static_assert(offsetof(ParkRecord, parkSize) == 0xD16);
static_assert(offsetof(ParkRecord, maximumLoan) == 0xD1C);
static_assert(offsetof(ParkRecord, guestStartingCash) == 0xD20);
static_assert(offsetof(ParkRecord, objectiveType) == 0xD24);
static_assert(offsetof(ParkRecord, objectiveParkValue) == 0xD28);
static_assert(offsetof(ParkRecord, objectiveGuests) == 0xD2C);
static_assert(offsetof(ParkRecord, marketingCampaignWeeks) == 0xD2E);
static_assert(offsetof(ParkRecord, marketingCampaignSubject) == 0xD42);
static_assert(offsetof(ParkRecord, cashHistory) == 0xD58);
static_assert(offsetof(ParkRecord, todaysProfit) == 0xF58);
static_assert(offsetof(ParkRecord, weeklyEstimateCount) == 0xF64);
static_assert(offsetof(ParkRecord, weeklyProfitHistory) == 0xF68);
static_assert(offsetof(ParkRecord, parkValue) == 0x1168);
static_assert(offsetof(ParkRecord, parkValueHistory) == 0x116C);
static_assert(offsetof(ParkRecord, objectiveOutcome) == 0x136C);
static_assert(offsetof(ParkRecord, companyValue) == 0x1378);
static_assert(offsetof(ParkRecord, complaintCooldowns) == 0x137C);
static_assert(offsetof(ParkRecord, awardSlots) == 0x138C);
static_assert(offsetof(ParkRecord, landPrice) == 0x139C);
static_assert(offsetof(ParkRecord, lowestTrackStartHeight) == 0x13A0);
static_assert(offsetof(ParkRecord, playerName) == 0x13A8);
static_assert(offsetof(ParkRecord, saveFormatVersion) == 0x13E8);
static_assert(offsetof(ParkRecord, scenarioCompletedCompanyValue) == 0x13EC);
static_assert(offsetof(ParkRecord, ridesInUse) == 0x13F4);
