#include "platform/tween/FrameSum.h"

#include <bit>
#include <cmath>

namespace Platform {

namespace {

// The stretch of frames in which the sum stays inside one power of two, where every double is a
// whole number of the same unit: from value = units · unit, with units in [2^52, 2^53).
struct Binade {
    int biased = 0;         // the value's biased exponent: unit = 2^(biased − 1075)
    int64_t units = 0;      // the value in units
    int64_t stepUnits = 0;  // what each frame adds, rounded to the grid
    int64_t frames = 0;     // frames that stay inside (the last may land on the next power exactly)
};

constexpr int64_t kTop = int64_t{1} << 53;
constexpr uint64_t kMantissa = (uint64_t{1} << 52) - 1;

// 2^power, for powers a double holds in full.
double Power(int power) { return std::bit_cast<double>(static_cast<uint64_t>(power + 1023) << 52); }

// False when a frame here has to be added the plain way: a zero or tiny value, a step too large
// for the grid, or an odd value and a step halfway between two grid points.
bool Enter(double value, double step, Binade& binade) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    binade.biased = static_cast<int>(bits >> 52);
    // Powers of two below 2^-960 or so (never a timeline's) go the plain way.
    if (value <= 0.0 || binade.biased < 64) return false;
    const double scaled = step * Power(1075 - binade.biased);
    if (scaled >= static_cast<double>(int64_t{1} << 52)) return false;
    const int64_t whole = static_cast<int64_t>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    binade.units = static_cast<int64_t>((bits & kMantissa) | (kMantissa + 1));
    binade.stepUnits = whole + (rest > 0.5 ? 1 : 0);
    if (rest == 0.5) {
        // Halfway, a sum rounds to the even unit: from an even value, by the even one of the two
        // steps each time.
        if ((binade.units & 1) != 0) return false;
        binade.stepUnits += binade.stepUnits & 1;
    }
    if (binade.stepUnits == 0) {
        binade.frames = INT64_MAX;  // every frame rounds back to the same value
        return true;
    }
    // Frame j (from 0) adds its step to units + j·stepUnits; it stays on this grid while the exact
    // sum is below the next power: (j + 1)·stepUnits + (scaled − stepUnits) < kTop − units.
    const int64_t room = kTop - binade.units - (scaled < static_cast<double>(binade.stepUnits) ? 0 : 1);
    binade.frames = room / binade.stepUnits;
    return true;
}

double ValueOf(const Binade& binade, int64_t units) { return static_cast<double>(units) * Power(binade.biased - 1075); }

}  // namespace

double FrameSum::AfterMany(double value, double step, uint64_t frames) {
    while (frames > 0) {
        Binade binade;
        if (!Enter(value, step, binade) || binade.frames == 0) {
            value = value + step;
            --frames;
            continue;
        }
        if (binade.stepUnits == 0) return value;
        const int64_t taken =
            frames < static_cast<uint64_t>(binade.frames) ? static_cast<int64_t>(frames) : binade.frames;
        value = ValueOf(binade, binade.units + taken * binade.stepUnits);
        frames -= static_cast<uint64_t>(taken);
    }
    return value;
}

uint64_t FrameSum::FramesBelow(double value, double step, double limit) {
    uint64_t frames = 0;
    while (frames < kNever) {
        Binade binade;
        if (!Enter(value, step, binade) || binade.frames == 0) {
            const double next = value + step;
            if (next >= limit) return frames;
            if (next == value) return kNever;
            value = next;
            ++frames;
            continue;
        }
        if (binade.stepUnits == 0) return value < limit ? kNever : frames;
        // The limit inside this stretch: the frames before the sum reaches it.
        const double end = ValueOf(binade, binade.units + binade.frames * binade.stepUnits);
        if (end >= limit) {
            const double limitUnits = limit * Power(1075 - binade.biased);
            const double gap = std::ceil(limitUnits) - static_cast<double>(binade.units);
            const int64_t below = gap <= 0.0 ? 0 : (static_cast<int64_t>(gap) - 1) / binade.stepUnits;
            return frames + static_cast<uint64_t>(below);
        }
        value = end;
        frames += static_cast<uint64_t>(binade.frames);
    }
    return kNever;
}

}  // namespace Platform
