#include "programs/klcoor/catch_point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "programs/klcoor/ground_side.h"

namespace vorentis::klcoor {
namespace {

SectionPoint moved(SectionPoint point, double across, double up) {
    return {point.offset + across, point.elevation + up};
}

/// How one try at a side ended.
enum class Outcome {
    missed,  ///< no ground: another try may do better
    caught,
    stuck,  ///< a slope does not come out of its layer: the side ends there, and is marked
};

/// One try at a side, and the marks it made, which count only if the try is kept.
struct Reach {
    Outcome outcome = Outcome::missed;
    /// Slope control acts once on a side, even when the side is tried again as a cut.
    bool limit_acted = false;
    DESERRS marks;

    bool kept() const { return outcome != Outcome::missed; }
};

/// The search on one side: as `CUTFILL` finds it, and then, for a fill that meets no ground, as a cut.
class CatchSearch {
public:
    CatchSearch(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
                const std::optional<RightOfWayLimit>& limit, double TOL)
        : design_(design),
          side_(side),
          originals_(originals),
          ground_(originals.front(), side, TOL),
          limit_(limit),
          toe_(design.TOE[side]),
          TOL_(TOL) {}

    /// A fill that meets no ground is tried as a cut, and when that fails too, as a fill once more. Slope control has
    /// had its say by then, so the last try runs the template's slopes as they stand and may end beyond the line.
    /// Without slope control it would run as the first did, and is left out. The first try is made in `caught`.
    /// Only the marks of the try that is kept reach `errors`.
    void run(CaughtSide& caught, DESERRS& errors) {
        const Earthwork kind = CUTFILL();
        const Reach first = attempt(kind, true, caught);
        if (first.kept()) return errors.add(first.marks);
        if (kind == Earthwork::fill) {
            // The first try is what is left when all fail, so the others are made beside it.
            CaughtSide other;
            Reach reach = attempt(Earthwork::cut, !first.limit_acted, other);
            if (!reach.kept() && (first.limit_acted || reach.limit_acted))
                reach = attempt(Earthwork::fill, false, other);
            if (reach.kept()) {
                caught = std::move(other);
                return errors.add(reach.marks);
            }
        }
        errors.add(first.marks);
        given_up(caught, errors);
    }

private:
    const Polyline& cut_detail() const { return design_.earthwork_line(Detail::cut, side_); }
    bool is_outward(double offset, double of) const { return outward(side_) * (offset - of) > TOL_; }
    bool controlled_by(RightOfWayControl control) const { return limit_ && limit_->control == control; }
    bool ends_beyond_limit(const Polyline& line) const {
        return limit_ && is_outward(line.back().offset, limit_->offset);
    }
    void mark(DesignError error) { marks_.mark(error, side_); }

    /// The cut detail decides, since it holds the ditch.
    Earthwork CUTFILL() const {
        if (ground_.covers(cut_detail().back())) return Earthwork::cut;
        return toe_ && ground_.covers(cut_detail()[*toe_]) ? Earthwork::shallow_cut : Earthwork::fill;
    }

    /// One try at the side, as a cut or as a fill, made in a side whose room is used again.
    Reach attempt(Earthwork kind, bool limit_may_act, CaughtSide& side) {
        const Polyline& own = design_.earthwork_line(kind == Earthwork::fill ? Detail::fill : Detail::cut, side_);
        side.kind = kind;
        side.hinge = own.size() - 1;
        // Room for what the search adds to the template: a slope up through each lower layer, and the catching slope.
        side.line.reserve(own.size() + design_.special_slopes[side_].size() + 1);
        side.line.assign(own.begin(), own.end());
        const SlopeTable& slopes = design_.side_slopes[side.detail()][side_];
        marks_ = {};
        Reach reach;
        switch (kind) {
        case Earthwork::fill: reach = catch_fill(side.line, slopes, limit_may_act); break;
        case Earthwork::cut: reach = catch_cut(side.line, slopes, limit_may_act); break;
        case Earthwork::shallow_cut: reach.outcome = outcome(catch_shallow_cut(side.line)); break;
        }
        if (reach.outcome == Outcome::caught && !ROWCHECK(side)) reach.outcome = Outcome::missed;
        reach.marks = marks_;
        return reach;
    }

    static Outcome outcome(bool caught) { return caught ? Outcome::caught : Outcome::missed; }

    Reach catch_fill(Polyline& line, const SlopeTable& slopes, bool limit_may_act) {
        Reach reach = catch_on_slopes(line, slopes, limit_may_act);
        // The template itself may run into the ground, but must not be cut short under the pavement. A template of
        // one surface has no pavement to tell where the road ends, so it is not cut short at all.
        const double pavement_edge = design_.earthwork > 0
                                         ? design_.layers[design_.earthwork - 1][Detail::fill][side_].back().offset
                                         : design_.earthwork_line(Detail::fill, side_).back().offset;
        if (!reach.kept()) reach.outcome = outcome(catch_on_own_segments(line, pavement_edge));
        if (reach.kept() && design_.fill_ditches && toe_ && !limit_) add_fill_ditch(line);
        return reach;
    }

    Reach catch_cut(Polyline& line, const SlopeTable& slopes, bool limit_may_act) {
        if (!pass_lower_layers(line)) return {.outcome = Outcome::stuck};
        return catch_on_slopes(line, slopes, limit_may_act);
    }

    /// Only the ditch is in the ground, so the catch point lies on the template's own segments.
    bool catch_shallow_cut(Polyline& line) const {
        return ground_.cut_at_crossing(line) || catch_on_own_segments(line, cut_detail()[*toe_].offset);
    }

    /// Takes a cut up through each layer that has a slope of its own, the lowest first, from the layer where the
    /// template ends. A slope that does not come out of its layer where the layer is surveyed is marked, and the
    /// side ends where that survey does.
    bool pass_lower_layers(Polyline& line) {
        const std::vector<double>& angles = design_.special_slopes[side_];
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const std::size_t layer = originals_.size() - 1 - i;
            if (!lies_in(layer, line.back())) continue;
            line.push_back(ray_end(line.back(), angles[i], side_));
            if (const auto top = way_out(layer, line[line.size() - 2], line.back())) {
                line.back() = *top;
                continue;
            }
            mark(DesignError::no_catch_point);
            GroundSide(originals_[layer], side_, TOL_).cut_at_end_of_survey(line);
            return false;
        }
        return true;
    }

    // A layer surveyed above the ground, or above a layer over it, lies on it, as it does where the end areas are
    // measured. So a point lies in a layer when it is under the layer's top and under every surface above that
    // reaches so far, and a slope comes out of the layer where it first meets any of them over the layer's survey.
    // Beyond that survey the layer is not known, and what lies above it there is not its top.

    bool lies_in(std::size_t layer, SectionPoint point) const {
        if (originals_[layer].size() < 2 || !GroundSide(originals_[layer], side_, TOL_).spans(point.offset)) {
            return false;
        }
        for (std::size_t k = 0; k <= layer; ++k) {
            if (originals_[k].size() < 2) continue;
            const GroundSide surface(originals_[k], side_, TOL_);
            if (surface.spans(point.offset) && !surface.covers(point)) return false;
        }
        return true;
    }

    std::optional<SectionPoint> way_out(std::size_t layer, SectionPoint from, SectionPoint to) const {
        const GroundSide own(originals_[layer], side_, TOL_);
        const auto distance = [&](SectionPoint point) {
            return std::abs(point.offset - from.offset) + std::abs(point.elevation - from.elevation);
        };
        std::optional<SectionPoint> nearest;
        for (std::size_t k = 0; k <= layer; ++k) {
            if (originals_[k].size() < 2) continue;
            const auto hit = GroundSide(originals_[k], side_, TOL_).crossing(from, to);
            if (hit && own.spans(hit->offset) && (!nearest || distance(*hit) < distance(*nearest))) nearest = hit;
        }
        return nearest;
    }

    /// Runs the table's slopes in turn from the end of the line until one meets the ground. The table chooses by
    /// depth first: deep cuts and fills move on to the next, steeper slope, and the last one has no limit. Slope
    /// control then acts on the slope chosen when it meets the ground beyond the right of way, or misses it. Where a
    /// slope misses the ground within the survey, its catch point would lie beyond, and at least as deep as the
    /// slope is where it leaves the survey.
    Reach catch_on_slopes(Polyline& line, const SlopeTable& slopes, bool limit_may_act) {
        const SectionPoint start = line.back();
        line.push_back(start);
        for (const SIDESLOPE& slope : slopes) {
            line.back() = ray_end(start, slope.angle, side_);
            const bool met = ground_.cut_at_crossing(line);
            const SectionPoint deepest = met ? line.back() : deepest_in_survey(start, line.back());
            if (&slope != &slopes.back() && deeper_than(slope.max_depth, start, deepest)) continue;
            if (limit_may_act && controlled_by(RightOfWayControl::slope) && ends_beyond_limit(line)) {
                return {.outcome = outcome(steepen_to_limit(line, slopes.back().angle)), .limit_acted = true};
            }
            if (met) return {.outcome = Outcome::caught};
        }
        return {};
    }

    /// A depth just that of the limit, as the grade and the ground give it in their stored singles, is within it.
    bool deeper_than(double limit, SectionPoint start, SectionPoint point) const {
        const double rounding = std::abs(start.elevation) * std::numeric_limits<float>::epsilon();
        return std::abs(point.elevation - start.elevation) > limit + TOL_ + rounding;
    }

    /// The point of a slope that found no ground where it leaves the survey; its start when it starts beyond.
    SectionPoint deepest_in_survey(SectionPoint start, SectionPoint end) const {
        if (const auto leaving = ground_.leaving_point(start, end)) return *leaving;
        return is_outward(start.offset, ground_.outer_end().offset) ? start : end;
    }

    /// Slope control: the slope runs to the ground at the right of way, unless that is steeper than the last of the
    /// table, which then runs instead. Where the survey stops short of the line the catch point is unknown.
    bool steepen_to_limit(Polyline& line, double steepest) {
        if (is_outward(limit_->offset, ground_.outer_end().offset)) {
            mark(DesignError::no_catch_point);
            ground_.cut_at_end_of_survey(line);
            return true;
        }
        const SectionPoint start = line[line.size() - 2];
        const SectionPoint target{limit_->offset, ground_.FNGROUND(limit_->offset)};
        const double needed =
            std::atan2(target.elevation - start.elevation, outward(side_) * (target.offset - start.offset));
        constexpr double stored_angle_error = 1e-6;
        if (needed * steepest >= 0 && std::abs(needed) <= std::abs(steepest) + stored_angle_error) {
            line.back() = target;
            return true;
        }
        mark(DesignError::right_of_way_exceeded);
        line.back() = ray_end(start, steepest, side_);
        return ground_.cut_at_crossing(line);
    }

    /// Steps back along the line, as far as an offset, for a segment that crosses the ground.
    bool catch_on_own_segments(Polyline& line, double innermost) const {
        Polyline shorter = line;
        while (shorter.size() > 2 && is_outward(shorter[shorter.size() - 2].offset, innermost)) {
            shorter.pop_back();
            if (!ground_.cut_at_crossing(shorter)) continue;
            line = std::move(shorter);
            return true;
        }
        return false;
    }

    /// Slides the ditch of the cut detail down the fill slope until its outer edge lies on the ground. Where the
    /// ground falls away so fast that the edge would meet it the ditch's depth or more below the catch point, the
    /// ditch would hang out beyond the fill, and there is none. Just that depth, within the tolerance, is as deep:
    /// rounding must not put a ditch on one side of a section and leave it off the other.
    void add_fill_ditch(Polyline& line) const {
        const SectionPoint toe = cut_detail()[*toe_];
        const double width = cut_detail().back().offset - toe.offset;
        const double depth = cut_detail().back().elevation - toe.elevation;
        const SectionPoint top = line[line.size() - 2];
        const double fall = top.elevation - line.back().elevation;
        const SectionPoint highest_edge = moved(top, width, depth);
        if (fall < TOL_ || ground_.covers(highest_edge)) return;

        const double angle = std::atan2(-fall, std::abs(line.back().offset - top.offset));
        const auto edge = ground_.crossing(highest_edge, ray_end(highest_edge, angle, side_));
        if (!edge || line.back().elevation - edge->elevation > depth - TOL_) return;
        line.pop_back();
        for (std::size_t i = *toe_; i < cut_detail().size(); ++i) {
            line.push_back(moved(cut_detail()[i], edge->offset - cut_detail().back().offset,
                                 edge->elevation - cut_detail().back().elevation));
        }
    }

    /// What is left of right-of-way control once the catch point is found: a side that ends beyond the line, however
    /// slope control fared with it, is marked. Ditch control has a say only on a side with a ditch. False when the
    /// catch point is lost again.
    bool ROWCHECK(CaughtSide& side) {
        const bool ditch_control = controlled_by(RightOfWayControl::ditch_width) && toe_;
        if (ends_beyond_limit(side.line)) {
            if (ditch_control || controlled_by(RightOfWayControl::slope)) mark(DesignError::right_of_way_exceeded);
            return true;
        }
        return !ditch_control || side.kind == Earthwork::fill || widen_ditch_to_limit(side);
    }

    /// Ditch control: the bottom of the ditch widens until the back slope meets the ground at the limit.
    bool widen_ditch_to_limit(CaughtSide& side) {
        if (is_outward(limit_->offset, ground_.outer_end().offset)) {
            mark(DesignError::no_catch_point);
            return true;
        }
        const Polyline& line = side.line;
        const SectionPoint target{limit_->offset, ground_.FNGROUND(limit_->offset)};
        std::size_t bottom = std::min(*toe_, line.size() - 2);
        for (std::size_t i = bottom; i + 1 < line.size(); ++i) {
            if (line[i].elevation <= line[bottom].elevation) bottom = i;
        }
        if (line[bottom].elevation < target.elevation) {
            if (auto widened = with_back_slope_at(side, target, bottom)) side = std::move(*widened);
            return true;
        }
        // The ground at the limit is lower than the ditch, which therefore runs out level from its bottom.
        CaughtSide level{side.kind, Polyline(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(bottom) + 1),
                         bottom};
        level.line.push_back(ray_end(level.line.back(), 0, side_));
        side = std::move(level);
        return ground_.cut_at_crossing(side.line);
    }

    /// The ditch bottom widened so that the back slope, and the template's hinge on it, moves out to the ground at
    /// the limit. Nothing when the ground rises faster than the back slope, which would ask for a negative width.
    std::optional<CaughtSide> with_back_slope_at(const CaughtSide& side, SectionPoint target,
                                                 std::size_t bottom) const {
        const Polyline& before = side.line;
        std::size_t foot = before.size() - 2;
        while (before[foot].elevation >= target.elevation) --foot;
        const double rise = before[foot + 1].elevation - before[foot].elevation;
        if (rise < TOL_) return std::nullopt;
        const double run_per_rise = (before[foot + 1].offset - before[foot].offset) / rise;
        const double new_foot = target.offset - run_per_rise * (target.elevation - before[foot].elevation);
        if (!is_outward(new_foot, before[foot].offset)) return std::nullopt;

        CaughtSide widened{side.kind,
                           Polyline(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(bottom) + 1),
                           std::min(side.hinge, foot) + 1};
        for (std::size_t i = bottom; i <= foot; ++i) {
            widened.line.push_back(moved(before[i], new_foot - before[foot].offset, 0));
        }
        widened.line.push_back(target);
        return widened;
    }

    /// No ground was found: the side ends where the survey does.
    void given_up(CaughtSide& side, DESERRS& errors) const {
        errors.mark(DesignError::no_catch_point, side_);
        ground_.cut_at_end_of_survey(side.line);
    }

    const StationTemplate& design_;
    Side side_;
    const std::vector<Polyline>& originals_;
    GroundSide ground_;
    std::optional<RightOfWayLimit> limit_;
    std::optional<std::size_t> toe_;
    double TOL_;
    /// The marks of the try in hand.
    DESERRS marks_;
};

}  // namespace

CaughtSide CATCHPT(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
                   const std::optional<RightOfWayLimit>& limit, double TOL, DESERRS& errors) {
    CaughtSide caught;
    CATCHPT(design, side, originals, limit, TOL, errors, caught);
    return caught;
}

void CATCHPT(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
             const std::optional<RightOfWayLimit>& limit, double TOL, DESERRS& errors, CaughtSide& caught) {
    if (originals.front().size() < 2) {
        errors.mark(DesignError::no_catch_point, side);
        caught.kind = Earthwork::fill;
        caught.line = design.earthwork_line(Detail::fill, side);
        caught.hinge = 0;
        return;
    }
    CatchSearch(design, side, originals, limit, TOL).run(caught, errors);
}

}  // namespace vorentis::klcoor
