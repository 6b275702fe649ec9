// The handlers of the guest states, run when a guest's movement accumulator carries.
#include <algorithm>

#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "park/finance.h"
#include "park/news.h"
#include "people/guest.h"
#include "people/guest_ride.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/staff_work.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/window_invalidate.h"

namespace {

constexpr uint16_t TextHasDrowned = 2367;
// GuestSitting tests both: an umbrella rules out every act on the bench, a balloon only the acts
// of a guest that isn't eating.
constexpr uint8_t SpriteTypeBalloon = 16;
constexpr uint8_t SpriteTypeUmbrella = 18;
constexpr uint8_t IdleActions[] = {PersonActionWave, PersonActionTakePhoto, PersonActionDance};
// Runs parallel to IdleActions: the flag at an index permits the action at the same index, so both
// arrays must keep the same order and length.
constexpr uint16_t IdleActFlags[] = {GuestFlagIdleActA, GuestFlagIdleActB, GuestFlagIdleActC};

// Bench seats from the tile corner, by (seat << 2 | side).
struct SeatOffset {
    int16_t x;
    int16_t y;
};
// Seat 1 on side 2 gives index 1 << 2 | 2 = 6, so {25, 12}. The two seats of a side are 8 units
// apart along it.
constexpr SeatOffset BenchSeatOffsets[8] = {
    {7, 12}, {12, 25}, {25, 20}, {20, 7}, {7, 20}, {20, 25}, {25, 12}, {12, 7},
};

// The footing has no land bits while the guest stands on a path; GuestFalling then stores the
// path's low three slope bits there instead.
bool OnPath(const PersonRecord& fields) {
    return (fields.footing & PersonFootingLandMask) == 0;
}

// Scatters the litter by -3 to 4 units on each axis, with one of 32 directions. An item whose kind
// is ShopItemNone leaves nothing behind, yet the callers still take it from the guest.
void LitterDrop(Entity& guest, uint8_t item) {
    const uint8_t kind = ShopItemLitterKind[item];
    if (kind == ShopItemNone) return;
    const int32_t dx = int32_t(RandomNext() & 7) - 3;
    const int32_t dy = int32_t(RandomNext() & 7) - 3;
    LitterCreate(guest.x + dx, guest.y + dy, guest.z, uint8_t(RandomNext() & 0x1f), kind);
}

// The items must include at least one litter bit, because __builtin_ctz is undefined for 0; both
// callers test this first. Litter bits 3 and 6 give item 3.
uint8_t LowestLitterItem(uint16_t items) {
    return uint8_t(__builtin_ctz(items & ShopItemsLitter));
}

void GuestLittering(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (!OnPath(fields) || !(fields.items & ShopItemsLitter)) return;
    // Spreads the work by index: guest 5 gets a turn only when the counter stands at 5, 517, 1029
    // and so on. The random draw is made only on that turn, and then lets few drops through.
    if ((guest.index & 0x1ff) != (GameState.stepCounter & 0x1ff) || Random16() > 0x1000) return;
    const uint8_t item = LowestLitterItem(fields.items);
    LitterDrop(guest, item);
    fields.items &= uint16_t(~ShopItemBit(item));
    fields.windowRefresh |= PersonRefreshItems;
    GuestUpdateAppearance(guest);
}

// Food in hand is a reason to sit only if hunger or happiness is below 128. Nausea above 170 or
// energy of 50 or less is enough with or without food.
bool WantsBench(const PersonRecord& fields) {
    if ((fields.items & ShopItemsFoodOrDrink) && (fields.hunger < 128 || fields.happiness < 128)) return true;
    return fields.nausea > 170 || fields.energy <= 50;
}

// Which seats of a bench side are taken by people sitting on this tile.
uint8_t SeatsTaken(const Entity& guest, uint8_t side) {
    const PersonRecord& fields = PersonOf(guest);
    uint8_t taken = 0;
    EntitiesAtForEach(guest.x, guest.y, [&](Entity& other) {
        if (other.type != EntityTypePerson || &other == &guest) return;
        const PersonRecord& sitter = PersonOf(other);
        // The state is already PersonStateSitting while someone still walks to the bench, so a
        // seat counts as taken from the moment GuestTryBench chooses it.
        if (sitter.state != PersonStateSitting || sitter.tileHeight != fields.tileHeight) return;
        if ((sitter.phase & 3) != side) return;
        // Bit 0 stands for seat 0 and bit 1 for seat 1, so 3 means the side is full.
        taken |= uint8_t(1u << ((sitter.phase >> 2) & 1));
    });
    return taken;
}

// Picks one side without a path edge and one free seat on it, then starts the sitting state. If
// that side is full the guest gives up, without trying another.
bool GuestTryBench(Entity& guest, const MapElement& path) {
    PersonRecord& fields = PersonOf(guest);
    // Bit 2 is one of the slope bits that GuestFalling copies from the path; with it or either of
    // the next two bits set, the guest doesn't sit.
    if ((fields.footing & 0x1c) != 0) return false;
    const uint8_t addition = path.PathAddition();
    if (addition >= FootpathAdditionKindCount || !(FootpathAdditionFlags[addition] & FootpathAdditionBench))
        return false;
    const uint8_t freeSides = uint8_t(~path.PathEdges() & 0x0f);
    if (freeSides == 0) return false;
    uint8_t side = uint8_t(RandomNext() & 3);
    // Ends only because freeSides is not 0. With edges on sides 0 and 2, freeSides is 0b1010, and
    // a draw of 2 moves on to side 3.
    while (!(freeSides & (1u << side)))
        side = (side + 1) & 3;
    const uint8_t taken = SeatsTaken(guest, side);
    if (taken == 3) return false;
    // An empty side gets a random seat; otherwise the guest takes the one left over: taken 1 gives
    // seat 1, taken 2 gives seat 0.
    uint8_t seat = taken == 0 ? uint8_t(RandomNext() & 1) : uint8_t(taken == 1 ? 1 : 0);
    fields.phase = uint8_t(seat << 2 | side);
    PersonStateSet(guest, PersonStateSitting, 0);
    const SeatOffset offset = BenchSeatOffsets[fields.phase & 7];
    DestinationSet(fields, fields.tileX + offset.x, fields.tileY + offset.y, 3);
    return true;
}

// Tries all four sides from a random start, passing over those with a path edge or a full bin. The
// chosen side goes into the phase, where GuestUsingBin reads it back.
bool GuestTryBin(Entity& guest, const MapElement& path) {
    PersonRecord& fields = PersonOf(guest);
    if (!(fields.items & ShopItemsLitter)) return false;
    if (!FootpathAdditionIsLitterBin(path.PathAddition())) return false;
    const uint8_t freeSides = uint8_t(~path.PathEdges() & 0x0f);
    uint8_t side = uint8_t(RandomNext() & 3);
    for (int tries = 0; tries < 4; tries++, side = (side + 1) & 3) {
        if (!(freeSides & (1u << side)) || path.PathLitterBinLevel(side) == LitterBinFull) continue;
        fields.phase = side;
        PersonStateSet(guest, PersonStateUsingBin, 0);
        const LitterBinStandPoint stand = LitterBinStandPoints[side];
        DestinationSet(fields, fields.tileX + stand.x, fields.tileY + stand.y, 3);
        return true;
    }
    return false;
}

void GuestTryVandalism(Entity& guest, MapElement& path) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.happiness >= 48 || fields.energy < 85) return;
    // Either history will do, but both of its top bits must be set: 0xc5 qualifies, 0x80 does not.
    if ((fields.litterHistory & 0xc0) != 0xc0 && (fields.vomitHistory & 0xc0) != 0xc0) return;
    if (Random16() > 0xccc) return;
    const uint8_t addition = path.PathAddition();
    if (addition >= FootpathAdditionKindCount ||
        !(FootpathAdditionFlags[addition] & FootpathAdditionBreakable))
        return;
    // Looked up last, once mood, chance and a breakable addition have all allowed the act.
    if (SecurityGuardNear(guest)) return;
    path.SetPathAddition(FootpathAdditionBroken[addition]);
    fields.angryCounter = 16;
}

void GuestWalking(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (!PersonCheckFooting(guest)) return;
    // An action below PersonActionIdle is still playing, so no new one may start over it. At most
    // one act starts in a run, and earlier entries get the first chance.
    if (fields.action >= PersonActionIdle) {
        for (int act = 0; act < 3; act++) {
            if ((fields.guestFlags & IdleActFlags[act]) && Random16() <= 0x3a8) {
                PersonActionStart(guest, IdleActions[act]);
                break;
            }
        }
    }
    GuestLittering(guest);
    PersonPathStep(guest);
    // Benches, bins and vandalism are considered only on arrival. The state is checked again
    // because PersonPathStep can move the guest on to another state, which must not be overwritten
    // here.
    if (!(PathStepResult & PathStepArrived) || fields.state != PersonStateWalking) return;
    if ((fields.footing & PersonFootingLandMask) == PersonFootingLand) {
        PersonWaterFallCheck(guest);
        return;
    }
    MapElement* path = PersonPathElement(fields);
    if (path == nullptr) return;
    // The order matters: sitting down or using a bin changes the state, so each ends the run
    // before the next choice is tried.
    if (WantsBench(fields) && GuestTryBench(guest, *path)) return;
    if (GuestTryBin(guest, *path)) return;
    GuestTryVandalism(guest, *path);
}

// Sub-state 0 walks to the seat chosen by GuestTryBench; sub-state 1 sits until sittingTime runs
// out. The phase holds seat and side throughout and must not change meanwhile, since SeatsTaken
// reads it for other guests.
void GuestSitting(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.subState == 0) {
        if (!PersonCheckFooting(guest)) return;
        int16_t x, y;
        if (PersonMoveStep(guest, x, y)) {
            EntityMove(guest, x, y, guest.z);
            return;
        }
        // The walk ends within a tolerance of 3, so the guest is set exactly on the seat.
        const SeatOffset offset = BenchSeatOffsets[fields.phase & 7];
        EntityMove(guest, int16_t(fields.tileX + offset.x), int16_t(fields.tileY + offset.y), guest.z);
        // Faces away from the side it sits on: side 0 gives (0 + 2) * 8 = 16, half of the 32
        // directions.
        guest.direction = uint8_t((((fields.phase & 3) + 2) & 3) * 8);
        PersonUseIdleSprite(guest, PersonActionSpriteSit);
        fields.subState = 1;
        // The lower the energy, the longer the rest: energy 50 gives 79 * 16 + 50 = 1314 runs,
        // energy 120 gives 194.
        fields.sittingTime = uint16_t((129 - fields.energy) * 16 + 50);
        return;
    }
    if (fields.action < PersonActionIdle) {
        int16_t x, y;
        PersonMoveStep(guest, x, y);
        // When the action has just ended, the sitting sprite must be put back.
        if (fields.action == PersonActionNone) PersonUseIdleSprite(guest, PersonActionSpriteSit);
        return;
    }
    const bool eating = (fields.items & ShopItemsFoodOrDrink) != 0;
    if (fields.spriteType != SpriteTypeUmbrella) {
        if (!eating && fields.spriteType != SpriteTypeBalloon && Random16() <= 0x83) {
            const uint32_t r = RandomNext();
            // The top two random bits choose: right half of the time, the other two a quarter
            // each.
            PersonActionStart(guest, (r & 0x80000000u)   ? PersonActionSittingLookRight
                                     : (r & 0x40000000u) ? PersonActionSittingEat
                                                         : PersonActionSittingLookLeft);
        } else if (eating && Random16() <= 0x51e) {
            PersonActionStart(guest, PersonActionSittingEat);
        }
    }
    // The countdown stands still while the guest holds food or drink, and also during an action,
    // which returns earlier. The rest can therefore last longer than sittingTime.
    if (eating) return;
    if (fields.sittingTime > 0) fields.sittingTime--;
    if (fields.sittingTime != 0) return;
    PersonStateSet(guest, PersonStateWalking, 0);
    DestinationSet(fields, TileCentre(guest.x), TileCentre(guest.y), 5);
}

// Sub-state 0 walks to the stand point; sub-state 1 waits for a running action to end, then
// empties the guest's hands in a single run and resets it.
void GuestUsingBin(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.subState == 0) {
        if (!PersonCheckFooting(guest)) return;
        PersonPathStep(guest);
        if (PathStepResult & PathStepArrived) fields.subState = 1;
        return;
    }
    if (fields.action < PersonActionIdle) {
        int16_t x, y;
        PersonMoveStep(guest, x, y);
        return;
    }
    MapElement* path = PersonPathElement(fields);
    // The addition is tested again because it may have changed during the walk; without a bin the
    // guest keeps its litter.
    if (path != nullptr && FootpathAdditionIsLitterBin(path->PathAddition())) {
        const uint8_t side = fields.phase & 3;
        uint8_t level = path->PathLitterBinLevel(side);
        // The level is the room left, and 0 drops the item on the ground. The step counter is
        // fixed during the loop: at step 16 with level 2, three items use up both levels and the
        // third is dropped; at step 17 all three go in and the level stays 2. Clearing an item's
        // bit each time ends the loop.
        while (fields.items & ShopItemsLitter) {
            const uint8_t item = LowestLitterItem(fields.items);
            if (level != 0) {
                if ((GameState.stepCounter & 7) == 0) level--;
            } else {
                LitterDrop(guest, item);
            }
            fields.items &= uint16_t(~ShopItemBit(item));
        }
        path->SetPathLitterBinLevel(side, level);
        fields.windowRefresh |= PersonRefreshItems;
        GuestUpdateAppearance(guest);
    }
    PersonStateSet(guest, PersonStateReset, 0);
    PersonSetPose(guest, PersonPoseNormal);
}

// Flipping 16 of 32 directions and 2 of 4 walking directions is a half turn in both: 8 becomes 24
// and 1 becomes 3. The two must turn together.
void GuestTurnRound(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    guest.direction ^= 16;
    fields.walkingDirection ^= 2;
    DestinationSet(fields, TileCentre(guest.x), TileCentre(guest.y), fields.destinationTolerance);
}

// The turn comes before the reset because PersonReset derives the walking direction from the
// guest's facing, which sends it back the way it came.
void GuestLeaveQueue(Entity& guest) {
    GuestTurnRound(guest);
    QueueRemovePerson(guest);
    PersonStateSet(guest, PersonStateReset, 0);
}

// Sub-state 10 is moving along the queue. In any other sub-state the guest goes to the front state
// if nobody is ahead, and otherwise leaves the queue.
void GuestQueuing(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (!PersonCheckFooting(guest)) {
        QueueRemovePerson(guest);
        return;
    }
    const RideRecord* ride = RideGet(fields.currentRide);
    if (ride == nullptr || ride->status != RideStatusOpen) {
        QueueRemovePerson(guest);
        PersonStateSet(guest, PersonStateReset, 0);
        return;
    }
    if (fields.subState != 10) {
        if (fields.personAhead == EntityNone) {
            fields.destinationTolerance = 0;
            PersonStateSet(guest, PersonStateQueuingFront, 0);
        } else {
            GuestLeaveQueue(guest);
        }
        return;
    }
    PersonPathStep(guest);
    // The step may have ended the queuing or left an action playing; either way the waiting
    // behaviour below is skipped.
    if (fields.state != PersonStateQueuing || fields.action < PersonActionIdle) return;
    if (fields.spriteType == 0) {
        if (fields.queueTime >= 2000 && Random16() <= 0x77) PersonActionStart(guest, PersonActionEatFood);
    } else if ((fields.queueTime & 0x3f) == 0 && GuestSpriteTypeEats(fields.spriteType)) {
        PersonActionStart(guest, PersonActionEatFood);
    }
    if (fields.queueTime >= 3500 && Random16() <= 0x5d)
        PersonInsertThought(guest, ThoughtQueuingAges, fields.currentRide);
    // Giving up takes a long wait, happiness of 65 or less and a lucky draw. It must stay last,
    // since it takes the guest out of the queue.
    if (fields.queueTime >= 4300 && fields.happiness <= 65 && Random16() < 0x888) GuestLeaveQueue(guest);
}

// Sub-state 0 settles the purchase once; sub-state 1 waits for any action to finish, then turns
// the guest round and lets it walk off.
void GuestBuying(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (!PersonCheckFooting(guest)) return;
    RideRecord* shop = RideGet(fields.currentRide);
    if (shop == nullptr || shop->status != RideStatusOpen) {
        // Falling looks for the ground under the guest again and passes through the reset back to
        // walking.
        PersonStateSet(guest, PersonStateFalling, 0);
        return;
    }
    if (fields.subState == 0) {
        bool bought = false;
        if (fields.currentRide != fields.refusedRide && RideTypeValid(shop->type)) {
            const RideTypeShopItemsRecord& items = RideTypeShopItems[shop->type];
            // The second item is offered first, and the first item only if there is no second or
            // the guest refuses it. One visit therefore sells at most one item.
            if (items.secondItem != ShopItemNone &&
                !GuestBuyItemRefuses(guest, items.secondItem, fields.currentRide, shop->secondPrice)) {
                bought = true;
                shop->secondItemSales++;
            } else if (items.firstItem != ShopItemNone &&
                       !GuestBuyItemRefuses(guest, items.firstItem, fields.currentRide, shop->price)) {
                bought = true;
                shop->firstItemSales++;
            }
            if (bought) {
                RidePopularityRecord(fields.currentRide, 1);
                ThoughtRemoveSatisfied(guest, shop->type);
            }
        }
        if (!bought) {
            // Remembered so that, while it stands, another visit to the same shop skips the
            // offers; such a visit also counts as a refusal and restarts refusedSteps.
            fields.refusedRide = fields.currentRide;
            fields.refusedSteps = 0;
            RidePopularityRecord(fields.currentRide, 0);
        }
        fields.subState = 1;
        return;
    }
    if (fields.action < PersonActionIdle) {
        int16_t x, y;
        PersonMoveStep(guest, x, y);
        return;
    }
    guest.direction ^= 16;
    fields.walkingDirection ^= 2;
    DestinationSet(fields, TileCentre(guest.x), TileCentre(guest.y), fields.destinationTolerance);
    PersonStateSet(guest, PersonStateWalking, 0);
}

// In phase 0 the guest follows the path toward the park, and reaching the map border removes it.
// In any other phase it walks straight to its destination and is counted in on arrival.
void GuestEnteringPark(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.phase == 0) {
        PersonPathStep(guest);
        if (PathStepResult & PathStepMapBorder) {
            // Only if the path step has not already changed the state.
            if (fields.state == PersonStateEnteringPark) GuestRemoveCounted(guest);
        }
        return;
    }
    int16_t x, y;
    if (PersonMoveStep(guest, x, y)) {
        EntityMove(guest, x, y, guest.z);
        return;
    }
    ParkRecord& park = GameState.parkRecord;
    PersonStateSet(guest, PersonStateFalling, 0);
    fields.outsidePark = 0;
    fields.parkEntryTicks = int32_t(GameState.worldTicks);
    park.guestsInPark++;
    // Held at 0, so that the count can't wrap below it.
    if (park.guestsHeadingForPark > 0) park.guestsHeadingForPark--;
    WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
    WindowInvalidateByClass(WindowClassGuestList);
}

// Phase 0 walks to the destination and counts the guest out; phase 1 follows the path to the map
// border. Changing the phase ensures the count drops only once per guest.
void GuestLeavingPark(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.phase == 0) {
        int16_t x, y;
        if (PersonMoveStep(guest, x, y)) {
            EntityMove(guest, x, y, guest.z);
            return;
        }
        ParkRecord& park = GameState.parkRecord;
        fields.outsidePark = 1;
        fields.destinationTolerance = 5;
        if (park.guestsInPark > 0) park.guestsInPark--;
        WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
        fields.phase = 1;
        WindowInvalidateByClass(WindowClassGuestList);
        return;
    }
    PersonPathStep(guest);
    if (PathStepResult & PathStepMapBorder) PersonRemove(guest);
}

using StateHandler = void (*)(Entity&);
// Indexed by state, so the order must match the state numbers. A null entry means nothing runs for
// a guest in that state. The ride states share one handler, which works by sub-state.
constexpr StateHandler GuestStateTable[PersonStateCount] = {
    GuestFalling,
    PersonReset,
    GuestRideSubStateRun,
    nullptr,
    GuestRideSubStateRun,
    GuestWalking,
    GuestQueuing,
    GuestRideSubStateRun,
    GuestSitting,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    GuestEnteringPark,
    GuestLeavingPark,
    nullptr,
    nullptr,
    GuestBuying,
    nullptr,
    nullptr,
    GuestUsingBin,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// Drops the guest 2 units a run until a path or land is within reach, water starts it drowning, or
// it reaches the bottom and is removed. Other states also use it to find their footing again.
void GuestFalling(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.action == PersonActionDrowning) {
        int16_t x, y;
        PersonMoveStep(guest, x, y);
        // The action has changed, so the drowning is over. The name and position must be used for
        // the news before the guest is removed.
        if (fields.action != PersonActionDrowning) {
            GuestNameArgumentsSet(guest);
            NewsAdd(NewsTypeLocation, TextHasDrowned,
                    uint32_t(uint16_t(guest.x)) | uint32_t(uint16_t(guest.y)) << 16);
            GuestRemoveCounted(guest);
        }
        return;
    }
    const int32_t z = guest.z;
    const MapElement* ground = nullptr;
    int32_t groundZ = 0;
    const MapElement* first = MapTileFirstAt(guest.x, guest.y);
    for (const MapElement* element = first; element != nullptr; element++) {
        if (element->Type() == MapElementTypePath) {
            const int32_t height = element->baseHeight * HeightUnitWorldZ +
                                   FootpathSlopeHeightAt(element->PathSlope(), guest.x, guest.y);
            // At z 50 a path from 49 to 54 catches the guest. The window is wider than the 2 units
            // of a fall, so a path isn't skipped between runs. A path ends the search, while land
            // is only noted and a later path can still replace it.
            if (height >= z - 1 && height <= z + 4) {
                ground = element;
                groundZ = height;
                break;
            }
        } else if (element->Type() == MapElementTypeSurface) {
            const uint8_t water = element->SurfaceWaterLevel();
            // Water level 5 has its surface at 80, and drowning begins at z 76 or lower; the guest
            // is then lifted to the surface.
            if (water != 0 && water * 16 - 4 >= z) {
                EntityMove(guest, guest.x, guest.y, int16_t(water * 16));
                PersonInsertThought(guest, ThoughtDrowning, ThoughtArgumentNone);
                PersonActionStart(guest, PersonActionDrowning);
                return;
            }
            const int32_t land = element->baseHeight * HeightUnitWorldZ;
            if (land >= z && land <= z + 4) {
                ground = element;
                groundZ = land;
            }
        }
        if (element->IsLastForTile()) break;
    }
    if (ground == nullptr) {
        if (z <= 1) {
            GuestRemoveCounted(guest);
            return;
        }
        EntityMove(guest, guest.x, guest.y, int16_t(z - 2));
        return;
    }
    EntityMove(guest, guest.x, guest.y, int16_t(groundZ));
    // Clears the low five bits to get the tile corner: x 100 becomes 96.
    fields.tileX = int16_t(guest.x & ~31);
    fields.tileY = int16_t(guest.y & ~31);
    fields.tileHeight = ground->baseHeight;
    // The footing records what was landed on: slope bits for a path, the land value otherwise.
    // OnPath and GuestWalking rely on this difference.
    fields.footing =
        ground->Type() == MapElementTypePath ? uint8_t(ground->PathSlope() & 7) : PersonFootingLand;
    PersonStateSet(guest, PersonStateReset, 0);
}

// Returns true if the person stood below the water surface and was switched to falling. At level
// 10 it is set to z 160; with no ground in reach, GuestFalling lowers a guest to 156 before the
// drowning starts.
bool PersonWaterFallCheck(Entity& person) {
    const MapElement* surface = MapSurfaceAt(person.x, person.y);
    if (surface == nullptr || surface->SurfaceWaterLevel() == 0 ||
        surface->SurfaceWaterLevel() * 16 <= person.z)
        return false;
    EntityMove(person, person.x, person.y, int16_t(surface->SurfaceWaterLevel() * 16));
    PersonStateSet(person, PersonStateFalling, 0);
    return true;
}

void PersonReset(Entity& person) {
    if (!PersonCheckFooting(person)) return;
    PersonRecord& fields = PersonOf(person);
    PersonStateSet(person, PersonIsGuest(person) ? PersonStateWalking : PersonStatePatrolling, 0);
    // The destination is the person's own position, so no earlier target survives the reset.
    DestinationSet(fields, person.x, person.y, 10);
    fields.stepFlags = 0;
    // Reduces 32 directions to 4: direction 24 gives 3.
    fields.walkingDirection = uint8_t(person.direction / 8) & 3;
}

void GuestStateRun(Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    // Must come before the table lookup, which has only PersonStateCount entries; it guards the
    // staff branch too.
    if (fields.state >= PersonStateCount) return; // a state from nowhere is never run
    if (fields.personKind != PersonKindGuest) {
        StaffStateRun(person);
        return;
    }
    if (StateHandler handler = GuestStateTable[fields.state]) handler(person);
}
