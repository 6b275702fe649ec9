#pragma once
// Awards, complaints and warnings.
#include <cstdint>

// Award names are the news texts AwardTextFirst + type.
enum AwardType : uint8_t {
    AwardMostUntidy = 0,
    AwardTidiest = 1,
    AwardBestRollerCoasters = 2,
    AwardBestValue = 3,
    AwardMostBeautiful = 4,
    AwardWorstValue = 5,
    AwardSafest = 6,
};
inline constexpr int AwardTypeCount = 7;
inline constexpr uint16_t AwardTextFirst = 2858;
inline constexpr uint16_t AwardMonthsHeld = 5;
// Checks left before a complaint of the same kind may be posted again.
inline constexpr uint8_t ComplaintCooldownChecks = 4;
// A thought at most this old counts as what the guest thinks now.
inline constexpr uint8_t ThoughtFreshAge = 5;

// Daily: every queuing guest has waited one more day (saturating).
void GuestsDailyCounter();
// Four times a month: recounts the rides and posts a warning for each widespread complaint.
void ParkComplaintsCheck();
// Monthly: may give the open park one award; every held award loses a month.
void AwardsCheck();
