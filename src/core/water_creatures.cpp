// Water creatures: flocks that fly in from the map edge in the first months, settle on a lake,
// paddle about and fly off again.
#include <algorithm>
#include <cstdlib>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/random.h"
#include "paint/land_height.h"

namespace {

// The spawn tile is drawn from the central 64 x 64 tiles.
constexpr int SpawnAreaFirst = 32;
// The mask draws 0..63, so with SpawnAreaFirst added the tile index runs 32..95.
constexpr int SpawnAreaMask = 63;
constexpr int LakeRadius = 3;         // the 7 x 7 tiles around the spawn tile
constexpr int LakeTilesNeeded = 25;   // of them with water at the spawn tile's level
constexpr int32_t FlockSpread = 64;   // creatures land up to this far from the tile centre
constexpr int32_t MapEdgeSpread = 63; // where along the edge they come from
constexpr int32_t WorldEdge = MapWorldLimit;

constexpr int FlightFrameCount = 6;
constexpr int32_t FlightStep = 2; // world units per step, and height change per step
constexpr int32_t LandingTolerance = 4;
constexpr uint16_t AnimationChance = 0x666;
// Compared with the same 16 bits as AnimationChance, after that test has returned. A turn
// therefore needs a draw of 0x666..0xaaa, 1093 values in 65536.
constexpr uint16_t TurnChance = 0xaaa;
constexpr uint16_t AutumnLeaveChance = 0xda; // high 16 bits of a draw below this leave
constexpr uint16_t AutumnMonthFirst = 6;     // the last two months of the season

// Indexed by Heading. WaterCreatureCreate picks its starting edge to match this order, so the two
// must change together.
constexpr WorldDelta UnitStep[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Zero means the target has no water, which Arrive takes as a failed landing.
int32_t TargetWaterZ(const EffectFields& effect) {
    return LandHeightAt(effect.target.x, effect.target.y).water;
}

// The offset staggers the work: Swim passes the entity index, so neighbouring indices act on
// different steps.
bool EveryFourthStep(uint32_t offset) {
    return ((GameState.stepCounter + offset) & 3) == 0;
}

void FlightFrameAdvance(EffectFields& effect) {
    if (EveryFourthStep(0)) effect.phase = uint16_t((effect.phase + 1) % FlightFrameCount);
}

// direction holds the heading times 8, so 0, 8, 16 and 24 give 0..3.
uint8_t Heading(const Entity& entity) {
    return (entity.direction >> 3) & 3;
}

// Flies straight along the heading while each step still brings the target nearer. The first step
// that would not, or would leave the map, ends the approach and decides between landing and flying
// off. The water height is read again on every call, so a level changed during the flight is
// followed.
void Arrive(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    FlightFrameAdvance(effect);
    const WorldDelta step = UnitStep[Heading(entity)];
    const int32_t targetX = effect.target.x;
    const int32_t targetY = effect.target.y;
    const int32_t x = entity.x + step.x * FlightStep;
    const int32_t y = entity.y + step.y * FlightStep;
    const int32_t distance = std::abs(entity.x - targetX) + std::abs(entity.y - targetY);
    const int32_t remaining = std::abs(x - targetX) + std::abs(y - targetY);
    const int32_t waterZ = TargetWaterZ(effect);
    if (remaining < distance && WorldInMap(x, y)) {
        int32_t z = entity.z;
        // Height changes only once the gap exceeds the distance left, which gives a slope of one
        // down for one along. With water at 100 and a creature at 150, descent starts with 48
        // units left, at 148, and reaches 100 as the distance reaches 0. Setting the phase to 1
        // holds one frame on the way down.
        if (std::abs(z - waterZ) > remaining) {
            z += z < waterZ ? FlightStep : -FlightStep;
            effect.phase = 1;
        }
        EntityMove(entity, int16_t(x), int16_t(y), int16_t(z));
        return;
    }
    effect.phase = 0;
    // A target that has dried out, or a height still more than the tolerance away, sends the
    // creature off again without touching down.
    const bool landed = waterZ != 0 && std::abs(entity.z - waterZ) <= LandingTolerance;
    effect.state = landed ? WaterCreatureOnWater : WaterCreatureLeaving;
}

// One random draw serves every decision here: the low 16 bits choose animation or turn, the high
// 16 bits choose leaving in autumn or the new heading, and the top bit picks which animation.
void Swim(Entity& entity) {
    if (!EveryFourthStep(entity.index)) return;
    EffectFields& effect = EffectOf(entity);
    const uint32_t r = RandomNext();
    const uint16_t chance = uint16_t(r & 0xffff);
    if (chance < AnimationChance) {
        effect.state = (r & 0x80000000u) ? WaterCreatureAnimationB : WaterCreatureAnimationA;
        effect.phase = 0;
        return;
    }
    if ((GameState.dateMonth & 7) >= AutumnMonthFirst && (r >> 16) < AutumnLeaveChance) {
        effect.state = WaterCreatureLeaving;
        return;
    }
    // Water may have been lowered or removed, or land raised, under the creature since its last
    // move; it then flies off.
    const LandHeight here = LandHeightAt(entity.x, entity.y);
    if (here.z >= entity.z || here.water == 0) {
        effect.state = WaterCreatureLeaving;
        return;
    }
    // Moving in place to the current water height keeps the creature afloat when the level has
    // changed. The step below reuses this height through entity.z.
    EntityMove(entity, entity.x, entity.y, int16_t(here.water));
    // The mask leaves 0, 8, 16 or 24, the values Heading expects. The draw may repeat the old
    // heading.
    if (chance <= TurnChance) entity.direction = uint8_t((r >> 16) & 0x18);
    const WorldDelta step = UnitStep[Heading(entity)];
    const int32_t x = entity.x + step.x;
    const int32_t y = entity.y + step.y;
    const LandHeight ahead = LandHeightAt(x, y);
    // Steps only onto water of the same level with land beneath it. At a shore the creature waits
    // in place until a later draw turns it.
    if (WorldInMap(x, y) && ahead.water == here.water && ahead.z < ahead.water)
        EntityMove(entity, int16_t(x), int16_t(y), entity.z);
}

// Advances one phase per call, without the four-step gate of swimming. Past the end it returns to
// the water state and runs Swim in the same update.
void Animate(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    const int length = effect.state == WaterCreatureAnimationA ? int(sizeof WaterCreatureFramesA)
                                                               : int(sizeof WaterCreatureFramesB);
    effect.phase++;
    if (effect.phase < length) return;
    effect.state = WaterCreatureOnWater;
    effect.phase = 0;
    Swim(entity);
}

// Keeps the last heading and climbs by FlightStep until the flight height. The step that would
// cross the map edge frees the entity, so a caller must not use it afterwards.
void Leave(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    FlightFrameAdvance(effect);
    const WorldDelta step = UnitStep[Heading(entity)];
    const int32_t x = entity.x + step.x * FlightStep;
    const int32_t y = entity.y + step.y * FlightStep;
    if (!WorldInMap(x, y)) {
        EntityFree(entity);
        return;
    }
    int32_t z = entity.z;
    if (z < WaterCreatureFlightHeight) z = std::min(z + FlightStep, int32_t{WaterCreatureFlightHeight});
    EntityMove(entity, int16_t(x), int16_t(y), int16_t(z));
}

// Counts the centre tile as well, so 25 of 49 tiles must share the level. Water at another level
// does not count, and positions without a tile are skipped.
bool LakeAround(int tileX, int tileY, uint8_t level) {
    int wet = 0;
    for (int dy = -LakeRadius; dy <= LakeRadius; dy++) {
        for (int dx = -LakeRadius; dx <= LakeRadius; dx++) {
            const MapElement* surface = MapTileFirst(tileX + dx, tileY + dy);
            if (surface != nullptr && surface->SurfaceWaterLevel() == level) wet++;
        }
    }
    return wet >= LakeTilesNeeded;
}

int32_t ClampToMap(int32_t value) {
    return value < 0 ? 0 : value > WorldEdge ? WorldEdge : value;
}

} // namespace

// Makes a single attempt per call: a random tile that is unowned, dry or without enough lake
// around it returns false, and no other tile is tried.
bool WaterCreaturesSpawn() {
    const uint32_t r = RandomNext();
    const int tileX = int((r >> 16) & SpawnAreaMask) + SpawnAreaFirst;
    const int tileY = int(r & SpawnAreaMask) + SpawnAreaFirst;
    const MapElement* surface = MapTileFirst(tileX, tileY);
    if (surface == nullptr || !(surface->SurfaceOwnership() & OwnershipLandOwned)) return false;
    const uint8_t level = surface->SurfaceWaterLevel();
    if (level == 0 || !LakeAround(tileX, tileY, level)) return false;
    // Gives 2 to 5 creatures.
    const int count = 2 + int(RandomNext() & 3);
    const int32_t centreX = tileX * TileSize + TileSize / 2;
    const int32_t centreY = tileY * TileSize + TileSize / 2;
    for (int i = 0; i < count; i++) {
        // Two separate 7-bit fields of one draw scatter x and y independently, each by -64..63.
        const uint32_t offset = RandomNext();
        WaterCreatureCreate(centreX + int32_t(offset & 0x7f) - FlockSpread,
                            centreY + int32_t((offset >> 8) & 0x7f) - FlockSpread);
    }
    return true;
}

// Creates the creature near its landing point, then moves it to the edge it flies in from. When no
// effect can be created, nothing happens and the caller is not told.
void WaterCreatureCreate(int32_t x, int32_t y) {
    Entity* entity =
        EffectCreate(EffectKindWaterCreature, ClampToMap(x), ClampToMap(y), WaterCreatureFlightHeight);
    if (entity == nullptr) return;
    const uint32_t r = RandomNext();
    // An even shift of 0..30, added to both axes alike.
    const int32_t spread = int32_t((r >> 8) & 0x1e);
    const int32_t targetX = ClampToMap(x + spread);
    const int32_t targetY = ClampToMap(y + spread);
    const int32_t along = int32_t((r >> 16) & MapEdgeSpread);
    const uint8_t direction = r & 3;
    int32_t startX = targetX;
    int32_t startY = targetY;
    // The start lies on the side the heading points away from and keeps the target's other
    // coordinate, so a straight flight passes over the target. Heading 0 moves towards lower x and
    // so starts near the high x edge. The offset moves the start inwards by 0..63, which spreads
    // out the arrivals of a flock.
    switch (direction) {
    case 0:
        startX = WorldEdge - along;
        break;
    case 1:
        startY = along;
        break;
    case 2:
        startX = along;
        break;
    default:
        startY = WorldEdge - along;
        break;
    }
    EntityMove(*entity, int16_t(startX), int16_t(startY), WaterCreatureFlightHeight);
    entity->direction = uint8_t(direction * 8);
    EffectOf(*entity).target = {uint16_t(targetX), uint16_t(targetY), 0};
    EffectOf(*entity).state = WaterCreatureArriving;
}

// Runs the handler of the current state; a state changed by a handler takes effect on the next
// call, except that Animate goes straight on to Swim. The entity may be gone on return, because
// Leave can free it.
void WaterCreatureUpdate(Entity& entity) {
    switch (EffectOf(entity).state) {
    case WaterCreatureArriving:
        Arrive(entity);
        break;
    case WaterCreatureOnWater:
        Swim(entity);
        break;
    case WaterCreatureAnimationA:
    case WaterCreatureAnimationB:
        Animate(entity);
        break;
    default:
        // Leaving, and any state a file may hold that no creature reaches.
        Leave(entity);
        break;
    }
}

// The effects list holds other kinds too, so the kind is tested before freeing.
void WaterCreaturesRemove() {
    EntityListForEach(EntityListEffects, [](Entity& entity) {
        if (entity.kind == EffectKindWaterCreature) EntityFree(entity);
    });
}
