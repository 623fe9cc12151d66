#include "programs/klquan/balance.h"

#include <algorithm>
#include <cmath>

namespace vorentis::klquan {
namespace {

/// The cuts between two balance points.
struct Stretch {
    double bank = 0;
    double compacted = 0;

    void add(const IntervalEarth& interval, double share) {
        bank += interval.bank_cut * share;
        compacted += interval.compacted_cut * share;
    }
};

/// The stretch in which an interval starts, and how much of it lies there; the rest lies in the next.
struct Place {
    std::size_t stretch = 0;
    double share = 1;
};

struct Balance {
    std::vector<Stretch> stretches = std::vector<Stretch>(1);
    std::vector<Place> places;
};

Balance cut_at_balance_points(const std::vector<IntervalEarth>& intervals, double TOL) {
    Balance balance;
    double ordinate = 0;
    // An ordinate of 0 is on neither side of the balance line, so a crossing is judged by the last one that was.
    double side = 0;
    for (const IntervalEarth& interval : intervals) {
        const double next = ordinate + interval.compacted_cut - interval.fill;
        const bool crosses = side * next < 0;
        Place place{balance.stretches.size() - 1, 1};
        if (crosses) place.share = std::abs(next - ordinate) > TOL ? ordinate / (ordinate - next) : 0;
        balance.places.push_back(place);
        balance.stretches.back().add(interval, place.share);
        if (crosses) balance.stretches.emplace_back().add(interval, 1 - place.share);
        if (next != 0) side = std::copysign(1.0, next);
        ordinate = next;
    }
    return balance;
}

double factor_at(const Place& place, const std::vector<double>& of_stretch) {
    const double own = of_stretch[place.stretch];
    return place.share < 1 ? std::lerp(of_stretch[place.stretch + 1], own, place.share) : own;
}

/// A fill at the end of the road, with no cut of its own, is borrowed: it takes the first factor that is not 1.
double borrowed_factor(const Balance& balance, const std::vector<double>& of_stretch, double ground_factor) {
    for (const Place& place : balance.places) {
        const bool next_is_known = place.stretch + 2 < of_stretch.size();
        const double factor = next_is_known ? factor_at(place, of_stretch) : of_stretch[place.stretch];
        if (std::abs(factor - 1) > 1e-9) return factor;
    }
    return ground_factor;
}

}  // namespace

std::vector<double> fill_factors(const std::vector<IntervalEarth>& intervals, double ground_factor, double TOL) {
    const Balance balance = cut_at_balance_points(intervals, TOL);
    std::vector<double> of_stretch(balance.stretches.size());
    std::ranges::transform(balance.stretches, of_stretch.begin(), [&](const Stretch& stretch) {
        return stretch.compacted > TOL ? stretch.bank / stretch.compacted : 1;
    });
    if (balance.stretches.back().compacted <= TOL)
        of_stretch.back() = borrowed_factor(balance, of_stretch, ground_factor);

    std::vector<double> factors(intervals.size());
    std::ranges::transform(balance.places, factors.begin(),
                           [&](const Place& place) { return factor_at(place, of_stretch); });
    return factors;
}

}  // namespace vorentis::klquan
