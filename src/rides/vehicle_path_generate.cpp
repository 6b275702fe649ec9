#include "rides/vehicle_path_generate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "rides/track_pieces.h"
#include "rides/vehicle_physics_tables.h"

// Every list is drawn from the piece's shape in direction 0: where it starts and ends (the join
// points of its start and end directions), the slopes and banks its ends carry, and for loops the
// height and place of its top block. A smooth curve through them is sampled densely and rounded
// to whole units; a gap between two rounded samples is filled one unit at a time.
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansToDegrees = 180.0 / Pi;

struct Vec2 {
    double x;
    double y;
};
struct Vec3 {
    double x;
    double y;
    double z;
};

Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
Vec2 operator*(Vec2 a, double s) {
    return {a.x * s, a.y * s};
}
double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
double Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
Vec2 Normalised(Vec2 a) {
    const double length = Length(a);
    return length > 1e-12 ? a * (1.0 / length) : Vec2{0, 0};
}
// The right-hand side of a heading: heading -x (direction 0) has its right towards +y.
Vec2 RightOf(Vec2 heading) {
    return {heading.y, -heading.x};
}
Vec2 Plan(Vec3 a) {
    return {a.x, a.y};
}

double Smoothstep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// A point the car passes and its roll (degrees, positive to the left).
struct Sample {
    Vec3 at;
    double roll;
};
using Samples = std::vector<Sample>;

struct Cubic {
    Vec2 p0, p1, p2, p3;
    Vec2 At(double t) const {
        const double s = 1.0 - t;
        return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
    }
};

// The heading of a piece direction: 0..3 along the axes, 4 + d between d and d + 1.
Vec2 HeadingOf(uint8_t direction) {
    const auto a = track_shape::DirectionStep[direction & 3];
    if (!(direction & TrackDirectionSameTile)) return {double(a.x), double(a.y)};
    const auto b = track_shape::DirectionStep[(direction + 1) & 3];
    return Normalised({double(a.x + b.x), double(a.y + b.y)});
}

// A point turned from direction 0 to `direction` about the centre of the origin tile, which keeps
// whole units whole.
Vec2 TurnAboutTile(Vec2 at, uint8_t direction) {
    switch (direction & 3) {
    case 0:
        return at;
    case 1:
        return {at.y, 31.0 - at.x};
    case 2:
        return {31.0 - at.x, 31.0 - at.y};
    default:
        return {31.0 - at.y, at.x};
    }
}

// Where the record before a piece's first one lies, in the tile the piece starts on: at the
// middle of the edge it comes in by, or at the tile's centre for diagonal track.
Vec2 JoinPoint(uint8_t direction) {
    const Vec2 local = (direction & TrackDirectionSameTile) ? Vec2{16, 16} : Vec2{32, 16};
    return TurnAboutTile(local, direction);
}

struct PieceEnds {
    Vec3 start;
    Vec3 end;
    Vec2 startHeading;
    Vec2 endHeading;
};

PieceEnds EndsOf(uint8_t piece) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    const Vec2 start = JoinPoint(shape.startDirection);
    Vec2 endTile{shape.endTileX * 32.0, shape.endTileY * 32.0};
    if (!(shape.endDirection & TrackDirectionSameTile)) {
        const auto step = track_shape::DirectionStep[shape.endDirection & 3];
        endTile = endTile + Vec2{step.x * 32.0, step.y * 32.0};
    }
    const Vec2 end = endTile + JoinPoint(shape.endDirection);
    return {{start.x, start.y, double(shape.startZ)},
            {end.x, end.y, double(shape.endZ)},
            HeadingOf(shape.startDirection),
            HeadingOf(shape.endDirection)};
}

// Slope of a slope code, degrees in world units (z as long as x and y).
double SlopeAngle(uint8_t slope) {
    switch (slope) {
    case TrackSlopeUp25:
        return std::atan(0.5) * RadiansToDegrees;
    case TrackSlopeUp60:
        return std::atan(2.0) * RadiansToDegrees;
    case TrackSlopeDown25:
        return -std::atan(0.5) * RadiansToDegrees;
    case TrackSlopeDown60:
        return -std::atan(2.0) * RadiansToDegrees;
    case TrackSlopeUp90:
        return 90.0;
    case TrackSlopeDown90:
        return -90.0;
    default:
        return 0.0;
    }
}

// Pieces that roll the car over: their roll at start and end in half turns, positive to the left.
// A second half carries on the way its first half turned, so it starts from the other side.
struct RollOver {
    uint8_t piece;
    int8_t start;
    int8_t end;
};
constexpr RollOver RollOvers[] = {{52, 0, 1}, {53, 0, -1}, {54, 1, 0}, {55, -1, 0},
                                  {58, 0, 1}, {59, 0, -1}, {60, 1, 0}, {61, -1, 0}};

double RollOfBank(uint8_t bank, uint8_t piece, bool atStart) {
    if (bank == TrackBankLeft) return VehicleBankAngleTable[2] / 10.0;
    if (bank == TrackBankRight) return VehicleBankAngleTable[4] / 10.0;
    if (bank != TrackBankUpsideDown) return 0.0;
    for (const RollOver& over : RollOvers)
        if (over.piece == piece) return 180.0 * (atStart ? over.start : over.end);
    return 0.0; // loops turn over by pitch, not by roll
}

// How a piece's line is drawn.
enum class PathForm : uint8_t {
    Track,         // a plan curve with a height profile
    Loop,          // up and over a vertical loop and down onto the next lane
    HalfLoopUp,    // up to the top of a loop, upside down
    HalfLoopDown,  // from the top of a loop down
    StandsInPlace, // flat-ride bases and stalls: the car stands at the middle
};

PathForm FormOf(uint8_t piece) {
    switch (piece) {
    case TrackPieceLeftVerticalLoop:
    case TrackPieceRightVerticalLoop:
        return PathForm::Loop;
    case VehiclePathHalfLoopUpPiece:
        return PathForm::HalfLoopUp;
    case VehiclePathHalfLoopDownPiece:
        return PathForm::HalfLoopDown;
    default:
        return TrackElementDefinitionTable[piece].endCurve == TrackCurveNeverConnects
                   ? PathForm::StandsInPlace
                   : PathForm::Track;
    }
}

// The plan of a piece: one or two cubic curves, with a table of arc lengths.
class PlanCurve {
  public:
    PlanCurve(Vec2 from, Vec2 h0, Vec2 to, Vec2 h1) {
        const Vec2 d = to - from;
        const double turn = std::atan2(Cross(h0, h1), Dot(h0, h1)) * RadiansToDegrees;
        if (std::fabs(turn) < 1.0) {
            const double along = Dot(d, h0);
            if (std::fabs(Cross(h0, d)) < 0.5 || along < 1.0)
                Add({from, from + d * (1.0 / 3), from + d * (2.0 / 3), to});
            else // an 'S' bend
                Add({from, from + h0 * (along / 2), to - h0 * (along / 2), to});
        } else if (std::fabs(turn) < 179.0) {
            Add(Arc(from, h0, to, h1));
        } else {
            const double across = Cross(h0, d);
            if (std::fabs(across) < 2.0) {
                // Track standing in place (vertical pieces): the plan is a short straight line.
                Add({from, from + d * (1.0 / 3), from + d * (2.0 / 3), to});
            } else {
                // Half a turn: two quarter turns through the point farthest along the way in.
                const Vec2 middle = (from + to) * 0.5 + h0 * (std::fabs(across) / 2);
                const Vec2 hm = Normalised(d - h0 * Dot(d, h0));
                Add(Arc(from, h0, middle, hm));
                Add(Arc(middle, hm, to, h1));
            }
        }
        Measure();
    }

    double TotalLength() const { return lengths_.back(); }

    // The point `u` along the curve.
    Vec2 At(double u) const {
        if (u <= 0) return points_.front();
        if (u >= TotalLength()) return points_.back();
        size_t low = 0, high = lengths_.size() - 1;
        while (high - low > 1) {
            const size_t mid = (low + high) / 2;
            (lengths_[mid] <= u ? low : high) = mid;
        }
        const double span = lengths_[high] - lengths_[low];
        const double f = span > 0 ? (u - lengths_[low]) / span : 0.0;
        return points_[low] + (points_[high] - points_[low]) * f;
    }

  private:
    // A turn between two headings as near a circle as a cubic comes.
    static Cubic Arc(Vec2 from, Vec2 h0, Vec2 to, Vec2 h1) {
        const Vec2 d = to - from;
        const double denominator = Cross(h0, h1);
        const double s = Cross(d, h1) / denominator;
        const double r = Cross(h0, d) / denominator;
        const double chord = Length(d);
        if (!(s > 0 && r > 0)) return {from, from + h0 * (chord / 3), to - h1 * (chord / 3), to};
        const double angle = std::atan2(std::fabs(denominator), Dot(h0, h1));
        const double k = 4.0 / 3.0 * std::tan(angle / 4) / std::tan(angle / 2);
        return {from, from + h0 * (k * s), to - h1 * (k * r), to};
    }

    void Add(const Cubic& part) { parts_[partCount_++] = part; }

    void Measure() {
        int steps[2] = {0, 0};
        for (int p = 0; p < partCount_; p++) {
            const Cubic& part = parts_[p];
            const double rough =
                Length(part.p1 - part.p0) + Length(part.p2 - part.p1) + Length(part.p3 - part.p2);
            steps[p] = int(rough * 4) + 8;
        }
        points_.reserve(size_t(steps[0] + steps[1]) + 1);
        lengths_.reserve(size_t(steps[0] + steps[1]) + 1);
        points_.push_back(parts_[0].p0);
        lengths_.push_back(0.0);
        for (int p = 0; p < partCount_; p++) {
            for (int i = 1; i <= steps[p]; i++) {
                const Vec2 at = parts_[p].At(double(i) / steps[p]);
                lengths_.push_back(lengths_.back() + ::Length(at - points_.back()));
                points_.push_back(at);
            }
        }
    }

    Cubic parts_[2];
    int partCount_ = 0;
    std::vector<Vec2> points_;
    std::vector<double> lengths_;
};

// World z per unit of plan on which the first slope image's gravity is worth the height climbed,
// with steps costed as the motion costs them.
const double HelixGrade = [] {
    const double x = VehicleStepCostTable[1];
    const double xz = VehicleStepCostTable[5];
    const double z = VehicleStepCostTable[4];
    const double gravity = -VehiclePitchGravityTable[1];
    const double upright = -VehiclePitchGravityTable[10];
    return gravity * x / (upright * z - gravity * (xz - x));
}();

// The centre line of a piece drawn as a plan curve and a height profile, with the right-hand
// side of the plan at each sample for the lines beside it.
struct TrackLine {
    Samples centre;
    std::vector<Vec2> right;
};

TrackLine TrackLineOf(uint8_t piece) {
    const PieceEnds ends = EndsOf(piece);
    const TrackElementDefinition& definition = TrackElementDefinitionTable[piece];
    const PlanCurve plan(Plan(ends.start), ends.startHeading, Plan(ends.end), ends.endHeading);
    const double planLength = plan.TotalLength();

    // The height profile: z against the distance along the plan, leaving and arriving at the slopes
    // of the piece's ends.
    const double a0 = SlopeAngle(definition.startSlope) / RadiansToDegrees;
    const double a1 = SlopeAngle(definition.endSlope) / RadiansToDegrees;
    const Vec2 e0{0, ends.start.z};
    const Vec2 e3{planLength, ends.end.z};
    const double chord = Length(e3 - e0);
    const Cubic profile{e0, e0 + Vec2{std::cos(a0), std::sin(a0)} * (chord / 3),
                        e3 - Vec2{std::cos(a1), std::sin(a1)} * (chord / 3), e3};

    const double roll0 = RollOfBank(definition.startBank, piece, true);
    const double roll1 = RollOfBank(definition.endBank, piece, false);
    const int count = int((planLength + std::fabs(ends.end.z - ends.start.z)) * 3) + 32;
    TrackLine line;
    line.centre.reserve(size_t(count) + 1);
    line.right.reserve(size_t(count) + 1);
    // Level at both ends yet climbing (helices): level, then a steady climb at the grade whose
    // gravity the first slope image gives, then level again.
    const double rise = ends.end.z - ends.start.z;
    const double climb = std::fabs(rise) / HelixGrade;
    const bool steady = definition.startSlope == TrackSlopeFlat && definition.endSlope == TrackSlopeFlat &&
                        rise != 0.0 && climb <= 0.9 * planLength;
    const double climbFrom = (planLength - climb) / 2;
    for (int i = 0; i <= count; i++) {
        const double t = double(i) / count;
        Vec2 height = profile.At(t);
        if (steady) {
            const double u = t * planLength;
            height = {u, ends.start.z + rise * std::fmin(std::fmax((u - climbFrom) / climb, 0.0), 1.0)};
        }
        const double u = std::fmin(std::fmax(height.x, 0.0), planLength);
        const Vec2 at = plan.At(u);
        line.centre.push_back({{at.x, at.y, height.y}, roll0 + (roll1 - roll0) * Smoothstep(t)});
        // The ends take the exact headings so that neighbouring pieces meet at the same point.
        Vec2 heading = ends.startHeading;
        if (i == count)
            heading = ends.endHeading;
        else if (i > 0)
            heading = Normalised(plan.At(u + 0.25) - plan.At(u - 0.25));
        line.right.push_back(RightOf(heading));
    }
    return line;
}

// A lateral offset from the centre line along a piece: from `start` to `end` world units to the
// right.
struct Offset {
    double start;
    double end;
};

// Appends the line `offset` to the right of the centre, run backwards when `backwards`; a
// stretch after another leaves out its first sample, where the one before ended.
void AppendOffsetted(Samples& to, const TrackLine& line, Offset offset, bool backwards) {
    const size_t last = line.centre.size() - 1;
    for (size_t k = to.empty() ? 0 : 1; k <= last; k++) {
        const size_t i = backwards ? last - k : k;
        const double lateral = offset.start + (offset.end - offset.start) * Smoothstep(double(i) / last);
        Sample sample = line.centre[i];
        sample.at.x += line.right[i].x * lateral;
        sample.at.y += line.right[i].y * lateral;
        if (backwards) sample.roll = -sample.roll;
        to.push_back(sample);
    }
}

// Half a loop: from `bottom`, heading `heading` at `slope` degrees, up a side that stands upright
// `radius` beyond the top, and over to the top point heading back, upside down. `handle` shapes
// the run-up from the bottom to the upright side.
void AppendHalfLoop(Samples& to, Vec3 bottom, Vec2 heading, double slope, Vec3 top, double radius,
                    double handle, bool backwards) {
    const Vec2 d = Plan(top) - Plan(bottom);
    const double topAlong = Dot(d, heading);
    const double topAcross = Dot(d, RightOf(heading));
    const double rise = top.z - bottom.z;
    const Vec2 q0{0, 0};
    const Vec2 q3{topAlong + radius, rise - radius};
    const double chord = Length(q3 - q0);
    const double a = slope / RadiansToDegrees;
    const Cubic runUp{q0, Vec2{std::cos(a), std::sin(a)} * (handle * chord), q3 - Vec2{0, handle * chord},
                      q3};
    const double arc = 4.0 / 3.0 * std::tan(Pi / 8) * radius;
    const Cubic over{q3, q3 + Vec2{0, arc}, Vec2{topAlong + arc, rise}, Vec2{topAlong, rise}};

    const int count = int((chord + radius * 2) * 4) + 32;
    const int total = 2 * count;
    for (int k = to.empty() ? 0 : 1; k <= total; k++) {
        const int i = backwards ? total - k : k;
        const int part = i > count ? 1 : 0;
        const double t = double(i - part * count) / count;
        const Vec2 q = (part == 0 ? runUp : over).At(t);
        const double across = topAcross * Smoothstep((part + t) / 2);
        const Vec2 at = Plan(bottom) + heading * q.x + RightOf(heading) * across;
        to.push_back({{at.x, at.y, bottom.z + q.y}, 0.0});
    }
}

// Round a chairlift's wheel: half a circle about `centre` from the right of `heading` to its
// left, by way of the point ahead. Cables keep to the right both ways.
void AppendWheel(Samples& to, Vec3 centre, Vec2 heading, double radius) {
    constexpr int Count = 64;
    const Vec2 right = RightOf(heading);
    for (int i = to.empty() ? 0 : 1; i <= Count; i++) {
        const double angle = Pi * i / Count;
        const Vec2 at =
            Plan(centre) + right * (radius * std::cos(angle)) + heading * (radius * std::sin(angle));
        to.push_back({{at.x, at.y, centre.z}, 0.0});
    }
}

// The image direction, pitch and bank of a record.
struct Images {
    uint8_t direction;
    uint8_t pitch;
    uint8_t bank;
};

// Both angles within a turn of 0.
double AngleBetween(double a, double b) {
    double d = std::fabs(a - b);
    while (d > 180.0)
        d = std::fabs(d - 360.0);
    return d;
}

// The slope and loop images, or on diagonal track the diagonal slope images (50-55) up to their
// steepest.
uint8_t NearestPitch(double angle, bool diagonal) {
    uint8_t best = 0;
    double bestDistance = 1e9;
    auto consider = [&](int pitch) {
        const double distance = AngleBetween(angle, VehiclePitchAngleTable[pitch] / 10.0);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(pitch);
        }
    };
    if (diagonal && std::fabs(angle) < 60.0) {
        consider(0);
        for (int pitch = 50; pitch <= 55; pitch++)
            consider(pitch);
    } else {
        for (int pitch = 0; pitch < 24; pitch++)
            consider(pitch);
    }
    return best;
}

uint8_t NearestBank(double roll) {
    uint8_t best = 0;
    if (std::fabs(roll) < 1.0) return best;
    for (int bank = 1; bank < VehicleBankImageCount; bank++)
        if (std::fabs(roll - VehicleBankAngleTable[bank] / 10.0) <
            std::fabs(roll - VehicleBankAngleTable[best] / 10.0))
            best = uint8_t(bank);
    return best;
}

// The heading is carried along and only follows the plan of the line while the line runs mostly
// level and not back on itself; over a loop it is held, so that the car keeps facing the way it
// came in and its pitch runs on past 90 degrees.
class ImageTracker {
  public:
    ImageTracker(Vec2 heading, bool headingFixed) : heading_(heading), headingFixed_(headingFixed) {}

    // Carries the heading on past sample i.
    void Follow(const Samples& samples, size_t i) {
        Tangent(samples, i);
        if (!headingFixed_ && planLength_ > 0.2 * std::sqrt(planLength_ * planLength_ + rise_ * rise_) &&
            planLength_ > 1e-9) {
            const Vec2 along = plan_ * (1.0 / planLength_);
            if (Dot(along, heading_) > 0.25) heading_ = along;
        }
    }

    // The images at sample i, once followed.
    Images At(const Samples& samples, size_t i) const {
        double pitch = std::atan2(rise_, Dot(plan_, heading_)) * RadiansToDegrees;
        double roll = samples[i].roll;
        double facing = std::atan2(heading_.y, -heading_.x) * RadiansToDegrees;
        if (std::fabs(roll) > 165.0) {
            // Rolled upside down: the same as pitched over the top, facing back.
            pitch = 180.0 - pitch;
            facing += 180.0;
            roll = 0.0;
        }
        const int direction = int(std::lround(facing * 32.0 / 360.0)) & 31;
        return {uint8_t(direction), NearestPitch(pitch, direction % 8 == 4), NearestBank(roll)};
    }

  private:
    void Tangent(const Samples& samples, size_t i) {
        const Vec3 ahead = samples[i + 1 < samples.size() ? i + 1 : i].at;
        const Vec3 behind = samples[i > 0 ? i - 1 : i].at;
        plan_ = {ahead.x - behind.x, ahead.y - behind.y};
        rise_ = (ahead.z - behind.z) * VehicleZUnitLength;
        planLength_ = Length(plan_);
    }

    Vec2 heading_;
    bool headingFixed_;
    Vec2 plan_{0, 0};
    double rise_ = 0;
    double planLength_ = 0;
};

int RoundUnit(double value) {
    return int(std::floor(value + 0.5));
}

// Rounds the samples to records: a record each time the line has gone one unit from the record
// before on some axis, and one unit at a time over any gap. The first sample is where the record
// before the list lies and is not written; the last is always reached. Without `records` only
// counts.
int Emit(const Samples& samples, Vec2 heading, bool headingFixed, VehiclePositionRecord* records) {
    ImageTracker tracker(heading, headingFixed);
    int count = 0;
    int last[3] = {RoundUnit(samples[0].at.x), RoundUnit(samples[0].at.y), RoundUnit(samples[0].at.z)};
    for (size_t i = 1; i < samples.size(); i++) {
        const Vec3 at = samples[i].at;
        if (records != nullptr) tracker.Follow(samples, i);
        const double reach = std::fmax(std::fabs(at.x - last[0]),
                                       std::fmax(std::fabs(at.y - last[1]), std::fabs(at.z - last[2])));
        if (reach < 1.0 && i + 1 < samples.size()) continue;
        const int next[3] = {RoundUnit(at.x), RoundUnit(at.y), RoundUnit(at.z)};
        const int d[3] = {next[0] - last[0], next[1] - last[1], next[2] - last[2]};
        const int steps = std::max(std::abs(d[0]), std::max(std::abs(d[1]), std::abs(d[2])));
        const Images images = records != nullptr ? tracker.At(samples, i) : Images{0, 0, 0};
        for (int s = 1; s <= steps && count < VehiclePathLongest; s++) {
            if (records != nullptr) {
                VehiclePositionRecord& record = records[count];
                record.x = int16_t(last[0] + RoundUnit(double(d[0]) * s / steps));
                record.y = int16_t(last[1] + RoundUnit(double(d[1]) * s / steps));
                record.z = int16_t(last[2] + RoundUnit(double(d[2]) * s / steps));
                record.direction = images.direction;
                record.pitch = images.pitch;
                record.bank = images.bank;
                record.spare = 0;
            }
            count++;
        }
        for (int axis = 0; axis < 3; axis++)
            last[axis] = next[axis];
    }
    return count;
}

// The point the loop pieces go over: above the middle of their highest blocks, as high above
// them as the half loop's end is above its top block.
Vec3 LoopTop(uint8_t piece) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    int highest = 0;
    for (int i = 0; i < shape.blockCount; i++)
        highest = std::max(highest, int(shape.blocks[i].z));
    Vec2 sum{0, 0};
    int blocks = 0;
    for (int i = 0; i < shape.blockCount; i++)
        if (shape.blocks[i].z == highest) {
            sum = sum + Vec2{shape.blocks[i].tileX * 32.0 + 16, shape.blocks[i].tileY * 32.0 + 16};
            blocks++;
        }
    const TrackPieceShape& half = TrackPieceShapeTable.shapes[VehiclePathHalfLoopUpPiece];
    const int overTop = half.endZ - half.blocks[half.blockCount - 1].z;
    return {sum.x / blocks, sum.y / blocks, double(highest + overTop)};
}

struct LoopShape {
    double radius;
    double handle;
};

// The half loop that takes exactly as many records as the motion counts to the top.
LoopShape LoopShapeFitted(Vec3 bottom, Vec2 heading, double slope, Vec3 top, Samples& scratch) {
    constexpr int Wanted = VehiclePathLoopTopProgress + 1;
    const auto count = [&](int radius, double handle) {
        scratch.clear();
        AppendHalfLoop(scratch, bottom, heading, slope, top, radius, handle, false);
        return Emit(scratch, heading, true, nullptr);
    };
    // A wider top makes a longer half loop: walk the radius from a middling one towards the
    // length wanted, then try the other run-ups.
    LoopShape best{32, 0.4};
    int bestMiss = 1 << 30;
    for (double handle = 0.4; handle > 0.15; handle -= 0.05) {
        int radius = 32;
        int length = count(radius, handle);
        const int step = length < Wanted ? 1 : -1;
        while (true) {
            const int miss = std::abs(length - Wanted);
            if (miss < bestMiss) {
                bestMiss = miss;
                best = {double(radius), handle};
            }
            if (miss == 0) return best;
            if ((length < Wanted) != (step > 0) || radius + step < 12 || radius + step > 60) break;
            radius += step;
            length = count(radius, handle);
        }
    }
    return best;
}

// The loop pieces' line into `samples`; `heading` becomes the way their cars face.
void LoopSamples(uint8_t piece, Samples& samples, Vec2& heading) {
    const PieceEnds ends = EndsOf(piece);
    const TrackElementDefinition& definition = TrackElementDefinitionTable[piece];
    const double slopeIn = SlopeAngle(definition.startSlope);
    const double slopeOut = -SlopeAngle(definition.endSlope); // climbing when run backwards
    const Vec2 back = ends.endHeading * -1.0;
    switch (FormOf(piece)) {
    case PathForm::HalfLoopUp: {
        const LoopShape shape = LoopShapeFitted(ends.start, ends.startHeading, slopeIn, ends.end, samples);
        heading = ends.startHeading;
        samples.clear();
        AppendHalfLoop(samples, ends.start, ends.startHeading, slopeIn, ends.end, shape.radius, shape.handle,
                       false);
        break;
    }
    case PathForm::HalfLoopDown: {
        // The half loop up, run backwards: it faces the way it leaves.
        const LoopShape shape = LoopShapeFitted(ends.end, back, slopeOut, ends.start, samples);
        heading = ends.endHeading;
        samples.clear();
        AppendHalfLoop(samples, ends.end, back, slopeOut, ends.start, shape.radius, shape.handle, true);
        break;
    }
    default: {
        const Vec3 top = LoopTop(piece);
        const LoopShape shape = LoopShapeFitted(ends.start, ends.startHeading, slopeIn, top, samples);
        heading = ends.startHeading;
        samples.clear();
        AppendHalfLoop(samples, ends.start, ends.startHeading, slopeIn, top, shape.radius, shape.handle,
                       false);
        AppendHalfLoop(samples, ends.end, back, slopeOut, top, shape.radius, shape.handle, true);
        break;
    }
    }
}

int StandInPlace(uint8_t piece, VehiclePositionRecord (&records)[VehiclePathLongest]) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    Vec2 sum{0, 0};
    for (int i = 0; i < shape.blockCount; i++)
        sum = sum + Vec2{shape.blocks[i].tileX * 32.0 + 16, shape.blocks[i].tileY * 32.0 + 16};
    const Vec2 middle = sum * (1.0 / shape.blockCount);
    records[0] = {int16_t(RoundUnit(middle.x)), int16_t(RoundUnit(middle.y)), 0, 0, 0, 0, 0};
    return 1;
}

} // namespace

bool VehiclePathOffsetsApply(uint8_t piece) {
    if (!TrackPieceValid(piece) || FormOf(piece) != PathForm::Track) return false;
    const TrackElementDefinition& definition = TrackElementDefinitionTable[piece];
    for (uint8_t slope : {definition.startSlope, definition.endSlope})
        if (slope == TrackSlopeUp90 || slope == TrackSlopeDown90) return false;
    if (definition.startBank == TrackBankUpsideDown || definition.endBank == TrackBankUpsideDown)
        return false;
    return true;
}

void VehiclePathGenerate(uint8_t piece, VehiclePathLists& lists) {
    for (int& count : lists.counts)
        count = 0;
    if (!TrackPieceValid(piece)) return;
    const PathForm form = FormOf(piece);
    if (form == PathForm::StandsInPlace) {
        lists.counts[VehiclePathCentre] = StandInPlace(piece, lists.records[VehiclePathCentre]);
        return;
    }
    const PieceEnds ends = EndsOf(piece);
    static Samples samples; // kept between pieces so that its room is found once
    if (form != PathForm::Track) {
        Vec2 heading = ends.startHeading;
        LoopSamples(piece, samples, heading);
        lists.counts[VehiclePathCentre] = Emit(samples, heading, true, lists.records[VehiclePathCentre]);
        return;
    }
    const TrackLine line = TrackLineOf(piece);
    const int kinds = VehiclePathOffsetsApply(piece) ? VehiclePathKindCount : 1;
    constexpr double Cable = VehiclePathCableOffset;
    constexpr double Lane = VehiclePathLaneOffset;
    for (int kind = 0; kind < kinds; kind++) {
        Vec2 heading = ends.startHeading;
        samples.clear();
        switch (kind) {
        case VehiclePathCentre:
            AppendOffsetted(samples, line, {0, 0}, false);
            break;
        case VehiclePathCableOut:
            AppendOffsetted(samples, line, {Cable, Cable}, false);
            break;
        case VehiclePathCableBack:
            AppendOffsetted(samples, line, {-Cable, -Cable}, true);
            heading = ends.endHeading * -1.0;
            break;
        case VehiclePathEndWheel:
            AppendOffsetted(samples, line, {Cable, Cable}, false);
            AppendWheel(samples, ends.end, ends.endHeading, Cable);
            AppendOffsetted(samples, line, {-Cable, -Cable}, true);
            break;
        case VehiclePathStartWheel:
            AppendOffsetted(samples, line, {-Cable, -Cable}, true);
            AppendWheel(samples, ends.start, ends.startHeading * -1.0, Cable);
            AppendOffsetted(samples, line, {Cable, Cable}, false);
            heading = ends.endHeading * -1.0;
            break;
        case VehiclePathLaneLeft:
            AppendOffsetted(samples, line, {-Lane, -Lane}, false);
            break;
        case VehiclePathLaneRight:
            AppendOffsetted(samples, line, {Lane, Lane}, false);
            break;
        case VehiclePathLaneToRight:
            AppendOffsetted(samples, line, {-Lane, Lane}, false);
            break;
        default:
            AppendOffsetted(samples, line, {Lane, -Lane}, false);
            break;
        }
        int& count = lists.counts[kind];
        count = Emit(samples, heading, false, lists.records[kind]);
        if (count == 0) {
            // A piece that begins and ends at one point still holds the car somewhere.
            lists.records[kind][0] = {int16_t(RoundUnit(ends.end.x)),
                                      int16_t(RoundUnit(ends.end.y)),
                                      int16_t(RoundUnit(ends.end.z)),
                                      0,
                                      0,
                                      0,
                                      0};
            count = 1;
        }
    }
}

bool VehiclePathsSameLine(uint8_t a, uint8_t b) {
    if (!TrackPieceValid(a) || !TrackPieceValid(b) || FormOf(a) != FormOf(b)) return false;
    const TrackElementDefinition& p = TrackElementDefinitionTable[a];
    const TrackElementDefinition& q = TrackElementDefinitionTable[b];
    if (p.startSlope != q.startSlope || p.endSlope != q.endSlope || p.startBank != q.startBank ||
        p.endBank != q.endBank)
        return false;
    if (RollOfBank(p.startBank, a, true) != RollOfBank(q.startBank, b, true) ||
        RollOfBank(p.endBank, a, false) != RollOfBank(q.endBank, b, false))
        return false;
    const TrackPieceShape& x = TrackPieceShapeTable.shapes[a];
    const TrackPieceShape& y = TrackPieceShapeTable.shapes[b];
    if (x.blockCount != y.blockCount || x.startDirection != y.startDirection ||
        x.endDirection != y.endDirection || x.startZ != y.startZ || x.endZ != y.endZ ||
        x.endTileX != y.endTileX || x.endTileY != y.endTileY)
        return false;
    for (int i = 0; i < x.blockCount; i++)
        if (x.blocks[i].tileX != y.blocks[i].tileX || x.blocks[i].tileY != y.blocks[i].tileY ||
            x.blocks[i].z != y.blocks[i].z)
            return false;
    return true;
}

VehiclePositionRecord VehiclePositionRotate(const VehiclePositionRecord& record, uint8_t direction) {
    const int16_t x = record.x;
    const int16_t y = record.y;
    VehiclePositionRecord turned = record;
    switch (direction & 3) {
    case 1:
        turned.x = y;
        turned.y = int16_t(31 - x);
        break;
    case 2:
        turned.x = int16_t(31 - x);
        turned.y = int16_t(31 - y);
        break;
    case 3:
        turned.x = int16_t(31 - y);
        turned.y = x;
        break;
    default:
        break;
    }
    turned.direction = uint8_t((record.direction + 8 * (direction & 3)) & 31);
    return turned;
}
