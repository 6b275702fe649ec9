#pragma once
// Checks of a game state image read from a file, before it takes the place of the live game.
#include <cstdint>

struct GameStateImage;
struct NewsItem;
struct ParkRecord;
struct RideRecord;

inline constexpr int NewsTypeCount = 9; // 0 marks an empty slot
inline constexpr int AwardTypeCount = 7;
inline constexpr int ObjectiveTypeCount = 5;
inline constexpr int GuestTrendCount = 3;
inline constexpr int ViewZoomLevelCount = 3;
inline constexpr int ViewRotationCount = 4;

// A record's name: 0, a game text or a user string id.
bool NameTextIdValid(uint16_t textId);
bool RideRecordValid(const RideRecord& ride);
bool ParkRecordValid(const ParkRecord& park);
bool NewsItemValid(const NewsItem& item);
// Every table of the image that a loaded byte selects from, every link and count, every string
// terminated within its field: true when the game may run on it.
bool SavedGameImageValid(const GameStateImage& image);
