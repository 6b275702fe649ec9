// Fountain jets: arcs of water that run along a tile edge from one corner to the next and pass on
// to neighbouring fountains by their pattern's rules.
#include <initializer_list>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"

namespace {

// Pattern flags (EffectFields::jetFlags).
constexpr uint8_t JetSpawnEarly = 0x01;   // the follow-on leaves at frame 11, not 16
constexpr uint8_t JetGoStraight = 0x02;   // on to the fountain straight ahead when there is one
constexpr uint8_t JetFanOut = 0x04;       // to every fountain around but the one behind
constexpr uint8_t JetStop = 0x08;         // no follow-on
constexpr uint8_t JetBounce = 0x10;       // back where it came from
constexpr uint8_t JetNegativeSide = 0x80; // the jet's tile lies on the negative side of its edge

constexpr uint16_t JetPhaseStep = 0xa0;
constexpr uint8_t JetFrames = 16;
constexpr uint8_t JetSpawnFrameEarly = 11;
constexpr uint16_t JetBounceGenerations = 8;
constexpr uint16_t JetFanOutGenerations = 3;
constexpr uint16_t JetGoStraightChance = 0x3333; // low 16 bits of a draw at least this go on
constexpr uint16_t JetWanderChance = 0x2000;

constexpr int PatternCount = 8;
constexpr uint8_t PatternFlags[PatternCount] = {8, 3, 16, 5, 2, 7, 0, 1};

struct StartPoint {
    WorldDelta corner;
    uint8_t direction;
};
constexpr StartPoint StartPoints[8] = {
    {{32, 0}, 0},  {{0, 0}, 1},  {{0, 32}, 2}, {{32, 32}, 3},
    {{32, 32}, 0}, {{32, 0}, 1}, {{0, 0}, 2},  {{0, 32}, 3},
};

// The tile a jet crosses, from the corner it starts at, by its direction and side (flag bit 7).
constexpr WorldDelta JetTileOffsets[4][2] = {
    {{-32, 0}, {-32, -32}},
    {{0, 0}, {-32, 0}},
    {{0, 0}, {0, -32}},
    {{0, -32}, {-32, -32}},
};

constexpr int LandingPointCount = 8;

bool FountainAt(int32_t x, int32_t y, int32_t z) {
    MapElement* element = MapTileFirstAt(x, y);
    for (int walked = 0; element != nullptr && walked < MapElementCount; walked++, element++) {
        if (element->Type() == MapElementTypePath && !element->IsMarked() &&
            element->PathAddition() == PathAdditionFountain && element->baseHeight * HeightUnitWorldZ == z)
            return true;
        if (element->IsLastForTile()) break;
    }
    return false;
}

struct FollowOn {
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t flags;
    uint16_t generation;
    bool available[LandingPointCount];
};

void JetTo(const FollowOn& jet, int point, uint16_t generation) {
    const uint8_t side = (point & 1) ? JetNegativeSide : 0;
    FountainJetCreate(jet.x, jet.y, jet.z, uint8_t(point / 2), uint8_t((jet.flags & ~JetNegativeSide) | side),
                      generation);
}

// The first of two landing points that holds a fountain, if either does.
bool JetToEither(const FollowOn& jet, int first, uint16_t generation) {
    for (int point : {first, first + 1}) {
        if (jet.available[point]) {
            JetTo(jet, point, generation);
            return true;
        }
    }
    return false;
}

void JetToFirstFrom(const FollowOn& jet, int start) {
    for (int i = 0; i < LandingPointCount; i++) {
        const int point = (start + i) % LandingPointCount;
        if (jet.available[point]) {
            JetTo(jet, point, jet.generation);
            return;
        }
    }
}

// Each fan generation counts, so that a field of fountains cannot fan out without end.
void JetFanOutFrom(const FollowOn& jet, int behind) {
    if (jet.generation >= JetFanOutGenerations) return;
    for (int point = 0; point < LandingPointCount; point++) {
        if (point / 2 != behind && jet.available[point]) JetTo(jet, point, uint16_t(jet.generation + 1));
    }
}

void FollowOnCreate(Entity& entity) {
    const EffectFields& effect = EffectOf(entity);
    const uint8_t direction = (entity.direction >> 3) & 3;
    const uint8_t behind = direction ^ 2;
    FollowOn jet{entity.x + DirectionDeltaTable[direction].x,
                 entity.y + DirectionDeltaTable[direction].y,
                 entity.z,
                 effect.jetFlags,
                 effect.generation,
                 {}};
    for (int point = 0; point < LandingPointCount; point++) {
        const WorldDelta offset = JetTileOffsets[point / 2][point & 1];
        jet.available[point] = FountainAt(jet.x + offset.x, jet.y + offset.y, jet.z);
    }

    const uint32_t r = RandomNext();
    const uint16_t chance = uint16_t(r & 0xffff);
    const int start = int(r & 7);
    if (jet.flags & JetStop) return;
    if (jet.flags & JetGoStraight) {
        if (JetToEither(jet, 2 * direction, jet.generation)) return;
        if (chance < JetGoStraightChance) return;
        if (jet.flags & JetFanOut)
            JetFanOutFrom(jet, behind);
        else
            JetToFirstFrom(jet, start);
    } else if (jet.flags & JetBounce) {
        const uint16_t generation = uint16_t(jet.generation + 1);
        if (generation < JetBounceGenerations) JetToEither(jet, 2 * behind, generation);
    } else if (jet.flags & JetFanOut) {
        JetFanOutFrom(jet, behind);
    } else if (chance >= JetWanderChance) {
        JetToFirstFrom(jet, start);
    }
}

} // namespace

void FountainJetCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags,
                       uint16_t generation) {
    Entity* entity = EffectCreate(EffectKindFountainJet, x, y, z);
    if (entity == nullptr) return;
    entity->direction = uint8_t((direction & 3) * 8);
    EffectFields& effect = EffectOf(*entity);
    effect.jetFlags = flags;
    effect.generation = generation;
}

void FountainJetsStart(int32_t x, int32_t y, uint8_t baseHeight) {
    const int pattern = (GameState.stepCounter >> 11) & 7;
    int points[4];
    int count = 0;
    switch (pattern) {
    case 0:
        for (int s = 0; s < 4; s++)
            points[count++] = s;
        break;
    case 2: {
        const int k = int(RandomNext() & 1);
        points[count++] = k;
        points[count++] = k + 2;
        break;
    }
    case 4: {
        const int k = int(RandomNext() & 3);
        points[count++] = k;
        points[count++] = k + 4;
        break;
    }
    default:
        points[count++] = int(RandomNext() & 7);
        break;
    }
    const int32_t tileX = x & ~(TileSize - 1);
    const int32_t tileY = y & ~(TileSize - 1);
    for (int i = 0; i < count; i++) {
        const StartPoint start = StartPoints[points[i]];
        const uint8_t side = (points[i] >= 2 && points[i] <= 5) ? JetNegativeSide : 0;
        FountainJetCreate(tileX + start.corner.x, tileY + start.corner.y, baseHeight * HeightUnitWorldZ,
                          start.direction, uint8_t(PatternFlags[pattern] | side), 0);
    }
}

void FountainJetUpdate(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    const uint8_t before = uint8_t(effect.phase >> 8);
    effect.phase = uint16_t(effect.phase + JetPhaseStep);
    const uint8_t frame = uint8_t(effect.phase >> 8);
    const uint8_t spawnFrame = (effect.jetFlags & JetSpawnEarly) ? JetSpawnFrameEarly : JetFrames;
    if (before < spawnFrame && frame >= spawnFrame) FollowOnCreate(entity);
    if (frame >= JetFrames) EntityFree(entity);
}
