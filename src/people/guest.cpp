/*
 * Advances the people in the park by one game step and keeps the guests' needs, moods, belongings
 * and looks up to date. GuestsStep walks the people list in batches; each person gets a periodic
 * update once in 128 steps, and its state handler runs on the steps when its energy has filled the
 * movement accumulator. In GuestUpdate, events push the target values for happiness, energy and
 * nausea, and the shown values then creep toward them. Random draws sit behind conditions and in a
 * fixed order, so reordering tests or calls changes the random sequence for everything that
 * follows.
 */
#include "people/guest.h"

#include <algorithm>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/staff_work.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/sound.h"
#include "ui/window_invalidate.h"

namespace {

constexpr uint16_t RefusedRideForgetSteps = 720;
constexpr uint8_t EnergyLowest = 32;
constexpr uint8_t EnergyHighest = 128;
constexpr uint8_t SpriteTypeBalloon = 16;

bool CarriesFoodOrDrink(const PersonRecord& fields) {
    return (fields.items & ShopItemsFoodOrDrink) != 0;
}

// Sprite types by what is carried and how the guest feels, first match wins.
struct CarriedSprite {
    uint8_t item;
    uint8_t spriteType;
};
// The order is a priority: a guest with both a drink and a balloon is drawn with the drink, and
// the balloon shows only when nothing above it is carried.
constexpr CarriedSprite CarriedSprites[] = {
    {ShopItemIceCream, 12}, {ShopItemFries, 13},
    {ShopItemPizza, 19},    {ShopItemBurger, 14},
    {ShopItemDrink, 15},    {ShopItemCottonCandy, 17},
    {ShopItemPopcorn, 21},  {ShopItemBalloon, SpriteTypeBalloon},
};

uint8_t GuestSpriteTypeChoose(const PersonRecord& fields) {
    const bool raining = GameState.weatherState.currentRainLevel != 0;
    if (raining && (fields.items & ShopItemBit(ShopItemUmbrella))) return 18;
    for (const CarriedSprite& carried : CarriedSprites)
        if (fields.items & ShopItemBit(carried.item)) return carried.spriteType;
    // The stricter limit comes first, since a nausea of 180 passes both tests; energy works the
    // same way, with 60 giving 23 and 75 giving 22 for an unhappy guest.
    if (fields.nausea > 170) return 25;
    if (fields.nausea > 140) return 24;
    if (fields.energy <= 64 && fields.happiness < 128) return 23;
    if (fields.energy <= 80 && fields.happiness < 128) return 22;
    if (fields.bathroom > 220) return 26;
    return 0;
}

// Thoughts raised in a 1024 turn; the hunger, thirst and bathroom ones send the guest looking.
void GuestNeedThought(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    uint8_t candidates[4];
    int count = 0;
    if (fields.guestFlags & GuestFlagLeavingPark) {
        candidates[count++] = ThoughtGoHome;
    } else {
        if (fields.energy <= 70 && fields.happiness < 128) candidates[count++] = ThoughtTired;
        if (fields.hunger <= 10 && !CarriesFoodOrDrink(fields)) candidates[count++] = ThoughtHungry;
        if (fields.thirst <= 25 && !CarriesFoodOrDrink(fields)) candidates[count++] = ThoughtThirsty;
        if (fields.bathroom >= 160) candidates[count++] = ThoughtBathroom;
    }
    if (count == 0) return;
    // Scales a random byte to an index: with three candidates, 200 gives 600 >> 8 = 2. The largest
    // byte, 255, still stays below count.
    const uint8_t thought = candidates[((RandomNext() & 0xff) * count) >> 8];
    PersonInsertThought(guest, thought, ThoughtArgumentNone);
    if (thought == ThoughtHungry) GuestSeekFacility(guest, RideTypeFlagSellsFood);
    if (thought == ThoughtThirsty) GuestSeekFacility(guest, RideTypeFlagSellsDrink);
    if (thought == ThoughtBathroom) GuestSeekFacility(guest, RideTypeFlagBathroom);
}

// Turns hunger into energy and bathroom need. The guard keeps the unsigned subtraction from
// wrapping, so hunger stops at 1 or 2 and a starved guest gains no more energy.
void GuestDigest(PersonRecord& fields) {
    if (fields.hunger < 3) return;
    fields.hunger -= 2;
    fields.energyTarget = AddCapped(fields.energyTarget, 2);
    fields.bathroom = AddCapped(fields.bathroom, 1);
}

} // namespace

// Starts the guest's departure, or repeats the reminder when it is already leaving.
// GuestNeedsUpdate calls this again on later turns, so it has to bear repeated calls.
void GuestDecideToGoHome(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    fields.targetRide = PersonRideNone;
    if (fields.guestFlags & GuestFlagLeavingPark) {
        // A guest already leaving whose countdown has fallen below 60 gets no new thought and
        // keeps its dead-end counter, though its target ride has been cleared.
        if (fields.lostCountdown < 60) return;
    } else {
        fields.lostCountdown = 254;
        fields.guestFlags |= GuestFlagLeavingPark;
    }
    PersonInsertThought(guest, ThoughtGoHome, ThoughtArgumentNone);
    WindowInvalidateByClass(WindowClassPerson, guest.index);
    fields.deadEndCounter = 0;
}

namespace {

bool StateWalksAbout(const PersonRecord& fields) {
    switch (fields.state) {
    case PersonStateWalking:
    case PersonStateEnteringPark:
    case PersonStateLeavingPark:
        return true;
    case PersonStateEnteringRide:
        return fields.subState == 15 || fields.subState == 17;
    default:
        return false;
    }
}

// The needs of the 512 turn, by state; other states have none.
void GuestNeedsUpdate(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (StateWalksAbout(fields)) {
        // Each subtraction here has a lower limit large enough that the byte can't wrap: 33
        // becomes 31, and thirst stops at 4.
        if (fields.energyTarget >= 33) fields.energyTarget -= 2;
        if (GameState.weatherState.currentTemperature >= 21 && fields.thirst >= 5) fields.thirst--;
        if (PersonIsInsidePark(guest)) {
            if (fields.guestFlags & GuestFlagLeavingPark) {
                // A leaving guest skips the random test; for the others the draw is made only when
                // energy, happiness or cash is low, and 3277 of 65536 values, about 5 %, send it
                // home.
                GuestDecideToGoHome(guest);
            } else if ((fields.energy < 55 || fields.happiness < 45 || fields.cash < 50) &&
                       Random16() <= 0xccc) {
                GuestDecideToGoHome(guest);
            }
        }
        GuestDigest(fields);
        return;
    }
    if (fields.state == PersonStateQueuing) {
        if (fields.queueTime >= 2000) fields.happinessTarget = AddCapped(fields.happinessTarget, -4);
        GuestDigest(fields);
        return;
    }
    if (fields.state == PersonStateSitting) {
        if (fields.energyTarget <= 135) fields.energyTarget = AddCapped(fields.energyTarget, 5);
        if (fields.thirst >= 5) {
            fields.thirst -= 4;
            fields.bathroom = AddCapped(fields.bathroom, 3);
        }
        // Digestion continues on a seat only while the nausea target is still at 50 or more; a
        // settled guest's hunger holds still.
        if (fields.nauseaTarget >= 50) {
            fields.nauseaTarget -= 6;
            GuestDigest(fields);
        }
    }
}

void GuestMoodDrift(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    // Pulls the happiness target toward the middle, where it swings between 127 and 128; the needs
    // below then drag it down, and several can apply at once.
    fields.happinessTarget = AddCapped(fields.happinessTarget, fields.happinessTarget >= 128 ? -1 : 1);
    fields.nauseaTarget = AddCapped(fields.nauseaTarget, -2);
    if (fields.energy <= 50) fields.happinessTarget = AddCapped(fields.happinessTarget, -2);
    if (fields.hunger <= 10) fields.happinessTarget = AddCapped(fields.happinessTarget, -1);
    if (fields.thirst <= 10) fields.happinessTarget = AddCapped(fields.happinessTarget, -1);
    if (fields.bathroom >= 195) fields.happinessTarget = AddCapped(fields.happinessTarget, -1);
    // The random test is last, so a number is drawn only for a guest who could be sick now. At a
    // nausea target of 228 the limit is 50, and 51 of 256 bytes, about 20 %, pass.
    if (fields.state == PersonStateWalking && fields.nauseaTarget >= 128 &&
        fields.action >= PersonActionIdle &&
        (RandomNext() & 0xff) <= uint32_t((fields.nauseaTarget - 128) / 2)) {
        PersonActionStart(guest, PersonActionThrowUp);
    }
}

// Runs at every periodic update rather than only on the 512 turn. Time falls by 3 and stops at 0,
// so 7 goes 4, 1, 0 and feeds the guest three times before the item is used up.
void GuestEating(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    if (fields.eatingTime == 0 || fields.state == PersonStateOnRide) return;
    fields.eatingTime = uint8_t(std::max(0, fields.eatingTime - 3));
    // Any food decides the effect, even when a drink is held too; only without food does thirst
    // recover.
    if (fields.items & ShopItemsFood) {
        fields.hunger = AddCapped(fields.hunger, 7);
        fields.thirst = AddCapped(fields.thirst, -3);
        fields.bathroom = AddCapped(fields.bathroom, 2);
    } else {
        fields.thirst = AddCapped(fields.thirst, 7);
    }
    if (fields.eatingTime != 0) return;
    const uint16_t held = fields.items & ShopItemsFoodOrDrink;
    // Nothing in hand: nothing to finish.
    if (held == 0) return;
    // Takes the lowest set bit, so one item is finished and any others stay in hand. The zero test
    // above is required, as __builtin_ctz is undefined for 0.
    const uint8_t item = uint8_t(__builtin_ctz(held));
    fields.items &= uint16_t(~ShopItemBit(item));
    if (ShopItemLeftover[item] != ShopItemNone) fields.items |= ShopItemBit(ShopItemLeftover[item]);
    fields.windowRefresh |= PersonRefreshItems;
    // The sprite may still show the item just removed, so it is chosen again here instead of at
    // the next 512 turn.
    GuestUpdateAppearance(guest);
}

// Moves by at most the given amount without overshooting: from 100 toward 97 with a step of 4 it
// stops at 97. The sums are done in int, so they can't wrap as bytes would.
uint8_t TowardTarget(uint8_t value, uint8_t target, int down, int up) {
    if (value > target) return uint8_t(std::max(int(target), value - down));
    if (value < target) return uint8_t(std::min(int(target), value + up));
    return value;
}

void GuestMoodsApproach(PersonRecord& fields) {
    // Energy falls by 2 but rises by 4, and is held between 32 and 128 even when its target lies
    // outside. The lower limit keeps the movement accumulator filling, so that a tired guest still
    // moves.
    const uint8_t energy =
        std::clamp(TowardTarget(fields.energy, fields.energyTarget, 2, 4), EnergyLowest, EnergyHighest);
    if (energy != fields.energy) fields.windowRefresh |= PersonRefreshEnergy;
    fields.energy = energy;
    const uint8_t happiness = TowardTarget(fields.happiness, fields.happinessTarget, 4, 4);
    const uint8_t nausea = TowardTarget(fields.nausea, fields.nauseaTarget, 4, 4);
    if (happiness != fields.happiness || nausea != fields.nausea) fields.windowRefresh |= PersonRefreshMood;
    fields.happiness = happiness;
    fields.nausea = nausea;
}

} // namespace

void GuestUpdateAppearance(Entity& guest) {
    PersonRecord& fields = PersonOf(guest);
    // Only a guest drawn with the balloon can lose it, with 328 chances in 65536, or about 0.5 %,
    // per call. A fifth of the lost balloons burst and the others rise.
    if (fields.spriteType == SpriteTypeBalloon && Random16() <= 0x147) {
        const bool pops = Random16() <= 0x3333;
        if (pops) SoundPlay(SoundBalloonPop, SoundWhereMapPosition, guest.x, guest.y, guest.z);
        if (guest.x != EntityOffMap)
            MiscEffectCreateKind7(guest.x, guest.y, guest.z + 9, fields.tshirtColour,
                                  pops ? BalloonBursting : BalloonRising);
        // The bit is cleared before the sprite is chosen below, so the balloon disappears from the
        // guest in the same call.
        fields.items &= uint16_t(~ShopItemBit(ShopItemBalloon));
        fields.windowRefresh |= PersonRefreshItems;
    }
    const uint8_t spriteType = GuestSpriteTypeChoose(fields);
    if (spriteType == fields.spriteType) return;
    PersonSpriteTypeSet(guest, spriteType);
    // A new sprite type alone would not restore the sitting pose, so it is set again for a guest
    // in this sub-state.
    if (fields.state == PersonStateSitting && fields.subState == 1)
        PersonUseIdleSprite(guest, PersonActionSpriteSit);
}

bool GuestSpriteTypeEats(uint8_t spriteType) {
    for (const CarriedSprite& carried : CarriedSprites)
        if (carried.spriteType == spriteType && (ShopItemBit(carried.item) & ShopItemsFoodOrDrink))
            return true;
    return false;
}

// Called once in 128 steps with the guest's place on the people list, which spreads the work over
// time. A guest at position 5 is updated at steps 5, 133, 261 and so on; the 512 turn falls on
// steps 5 and 517, the 1024 turn on 5 and 1029.
void GuestUpdate(Entity& guest, uint32_t position) {
    PersonRecord& fields = PersonOf(guest);
    const uint32_t step = GameState.stepCounter;
    const bool turn512 = (position & 0x1ff) == (step & 0x1ff);
    const bool turn1024 = (position & 0x3ff) == (step & 0x3ff);
    if (turn512) {
        if (fields.angryCounter != 0) fields.angryCounter--;
        if (fields.state == PersonStateWalking || fields.state == PersonStateSitting) {
            if (++fields.surroundingsCounter >= 18) {
                fields.surroundingsCounter = 0;
                if (guest.x != EntityOffMap) {
                    // Clearing the low five bits gives the corner of the tile: 100 becomes 96. The
                    // result is one-based, with 0 for nothing found, hence the - 1 for the
                    // thought.
                    const uint8_t found = GuestScenicCheck(guest.x & ~31, guest.y & ~31, guest.z);
                    if (found != 0) {
                        fields.happinessTarget = AddCapped(fields.happinessTarget, 45);
                        PersonInsertThought(guest, uint8_t(ThoughtScenery + found - 1), ThoughtArgumentNone);
                    }
                }
            }
        }
        GuestUpdateAppearance(guest);
        if (fields.state == PersonStateOnRide || fields.state == PersonStateEnteringRide) {
            // Counts 512 turns, not steps, and stops at 255 so that a long stay doesn't wrap to 0
            // and silence the complaints below.
            if (fields.timeOnRide < 255) fields.timeOnRide++;
            if (fields.guestFlags & GuestFlagWow) PersonInsertThought(guest, ThoughtWow, ThoughtArgumentNone);
            if (fields.timeOnRide >= 15) fields.happinessTarget = AddCapped(fields.happinessTarget, -5);
            if (fields.timeOnRide >= 22) {
                const RideRecord* ride = RideGet(fields.currentRide);
                const bool in = ride != nullptr && (RideTypeInfo[ride->type].flags & RideTypeFlagGuestIsIn);
                PersonInsertThought(guest, in ? ThoughtGetOut : ThoughtGetOff, fields.currentRide);
            }
        }
        bool goesHome = false;
        // A guest who has ridden nothing and has no target is left alone for five spans of 2048
        // ticks, 10240 in all, and then must find a ride or go home. While waiting it doesn't take
        // the random branch below either.
        if (PersonIsInsidePark(guest) && fields.state == PersonStateWalking &&
            !(fields.guestFlags & GuestFlagLeavingPark) && fields.targetRide == PersonRideNone &&
            fields.ridesRiddenCount == 0) {
            if (((GameState.worldTicks - uint32_t(fields.parkEntryTicks)) >> 11) >= 5) {
                GuestPickRide(guest);
                if (fields.targetRide == PersonRideNone) {
                    fields.happinessTarget = AddCapped(fields.happinessTarget, -128);
                    goesHome = true;
                }
            }
        } else if (Random16() <= 0x3f0) {
            GuestPickRide(guest);
        }
        if (goesHome) GuestDecideToGoHome(guest);
        // A 1024 turn is also a 512 turn, so the two kinds of thought alternate: needs on one 512
        // turn, sickness on the next.
        if (turn1024) {
            if (PersonIsInsidePark(guest) &&
                (fields.state == PersonStateWalking || fields.state == PersonStateSitting))
                GuestNeedThought(guest);
        } else if (fields.nausea >= 200) {
            PersonInsertThought(guest, ThoughtVerySick, ThoughtArgumentNone);
        } else if (fields.nausea >= 140) {
            PersonInsertThought(guest, ThoughtSick, ThoughtArgumentNone);
        }
        GuestNeedsUpdate(guest);
        GuestMoodDrift(guest);
    }
    GuestEating(guest);
    // Comes last so that the targets changed above already move the shown values in this update.
    GuestMoodsApproach(fields);
}

namespace {

// The part of a person's step that reads and writes only its own record and draws no random
// number: a refused ride is forgotten in time, the thoughts age, and the energy fills the movement
// accumulator. True when the accumulator carried, so that the state's handler runs.
bool PersonStepOwnRecord(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    if (fields.personKind == PersonKindGuest) {
        if (fields.refusedRide != PersonRideNone && ++fields.refusedSteps >= RefusedRideForgetSteps)
            fields.refusedRide = PersonRideNone;
        PersonThoughtsAge(person);
    }
    // With energy 128 the sum carries every second step, with 32 every eighth, and the slow flag
    // halves the rate. From 200, adding 128 gives 328: 72 is stored and the handler runs.
    const uint8_t energy = (fields.guestFlags & GuestFlagSlow) ? fields.energy / 2 : fields.energy;
    const unsigned sum = unsigned(fields.movementAccumulator) + energy;
    fields.movementAccumulator = uint8_t(sum);
    return sum >= 256;
}

// People stepped together: the own-record part of each first, then the rest in list order. A
// batch starts at a multiple of its length on the list, so it holds at most one periodic update.
constexpr uint32_t PeopleStepBatch = 32;
constexpr uint32_t PeopleUpdatePeriod = 128;
// Batches begin at multiples of 32 and due positions lie 128 apart, so two can't share a batch;
// one updateSlot is enough only while this holds.
static_assert(PeopleUpdatePeriod % PeopleStepBatch == 0);

} // namespace

void PersonStateStep(Entity& person) {
    if (PersonStepOwnRecord(person)) GuestStateRun(person);
}

void GuestsStep() {
    // A batch of people has the own-record part of its step done first, while each record is being
    // read anyway and without a call whose need cannot be foreseen; then, in list order, the update
    // and the state handlers that are due. No update or handler reads or writes another person's
    // part of the first pass, and the first pass draws no random number, so every person's step
    // comes out as if the people were stepped one after the other.
    const uint32_t step = GameState.stepCounter;
    Entity* due[PeopleStepBatch];
    uint32_t dueCount = 0;
    uint32_t updateSlot = PeopleStepBatch; // the person whose periodic update is due, when below
    uint32_t updatePosition = 0;
    uint32_t position = 0;
    const auto runDue = [&] {
        for (uint32_t slot = 0; slot < dueCount; slot++) {
            Entity& person = *due[slot];
            // The others in due have had their first pass and carried, so only their handler
            // remains.
            if (slot != updateSlot) {
                GuestStateRun(person);
                continue;
            }
            if (PersonIsGuest(person))
                GuestUpdate(person, updatePosition);
            else
                StaffUpdate(person);
            // The first pass was put off for this person because the update can change the energy
            // and the refused ride it uses.
            PersonStateStep(person);
        }
        dueCount = 0;
        updateSlot = PeopleStepBatch;
    };
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type == EntityTypePerson) {
            due[dueCount] = &person;
            if (position % PeopleUpdatePeriod == step % PeopleUpdatePeriod) {
                // Queued whether or not it will move, since its update has to run in list order
                // among the handlers.
                updateSlot = dueCount++;
                updatePosition = position;
            } else {
                // The pointer is already stored, but its slot is kept only when the accumulator
                // carried; otherwise the next person overwrites it.
                dueCount += PersonStepOwnRecord(person);
            }
        }
        // Entries that are not people count too, so a batch covers 32 list entries and due can't
        // overflow.
        if (++position % PeopleStepBatch == 0) runDue();
    });
    // Handles the last batch when the list length is not a multiple of 32; after a full batch
    // dueCount is 0 and this does nothing.
    runDue();
}
