#include "programs/klcoor/catch_point.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "programs/klcoor/ground_side.h"

namespace vorentis::klcoor {
namespace {

SectionPoint moved(SectionPoint point, double across, double up) {
    return {point.offset + across, point.elevation + up};
}

/// How the table's slopes fared on one try at a side.
struct Reach {
    bool caught = false;
    /// Slope control acts once on a side, even when the side is tried again as a cut.
    bool limit_acted = false;
};

/// The search on one side: as `CUTFILL` finds it, and then, for a fill that meets no ground, as a cut.
class CatchSearch {
public:
    CatchSearch(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
                const std::optional<RightOfWayLimit>& limit, double TOL, DESERRS& errors)
        : design_(design),
          side_(side),
          originals_(originals),
          ground_(originals.front(), side, TOL),
          limit_(limit),
          toe_(design.TOE[side]),
          TOL_(TOL),
          errors_(errors) {}

    /// A fill that meets no ground is tried as a cut, and when that fails too, as a fill once more. Slope control has
    /// had its say by then, so the last try runs the template's slopes as they stand and may end beyond the line.
    /// Without slope control it would run as the first did, and is left out. The first try is made in `caught`.
    void run(CaughtSide& caught) const {
        const Earthwork kind = CUTFILL();
        const Reach first = attempt(kind, true, caught);
        if (first.caught) return;
        if (kind == Earthwork::fill) {
            // The first try is what is left when all fail, so the others are made beside it.
            CaughtSide other;
            Reach reach = attempt(Earthwork::cut, !first.limit_acted, other);
            if (!reach.caught && (first.limit_acted || reach.limit_acted))
                reach = attempt(Earthwork::fill, false, other);
            if (reach.caught) {
                caught = std::move(other);
                return;
            }
        }
        given_up(caught);
    }

private:
    const Polyline& cut_detail() const { return design_.earthwork_line(Detail::cut, side_); }
    bool is_outward(double offset, double of) const { return outward(side_) * (offset - of) > TOL_; }
    bool controlled_by(RightOfWayControl control) const { return limit_ && limit_->control == control; }
    bool ends_beyond_limit(const Polyline& line) const {
        return limit_ && is_outward(line.back().offset, limit_->offset);
    }

    /// The cut detail decides, since it holds the ditch.
    Earthwork CUTFILL() const {
        if (ground_.covers(cut_detail().back())) return Earthwork::cut;
        return toe_ && ground_.covers(cut_detail()[*toe_]) ? Earthwork::shallow_cut : Earthwork::fill;
    }

    /// One try at the side, as a cut or as a fill, made in a side whose room is used again.
    Reach attempt(Earthwork kind, bool limit_may_act, CaughtSide& side) const {
        const Polyline& own = design_.earthwork_line(kind == Earthwork::fill ? Detail::fill : Detail::cut, side_);
        side.kind = kind;
        side.hinge = own.size() - 1;
        // Room for what the search adds to the template: a slope up through each lower layer, and the catching slope.
        side.line.reserve(own.size() + design_.special_slopes[side_].size() + 1);
        side.line.assign(own.begin(), own.end());
        const SlopeTable& slopes = design_.side_slopes[side.detail()][side_];
        Reach reach;
        switch (kind) {
        case Earthwork::fill: reach = catch_fill(side.line, slopes, limit_may_act); break;
        case Earthwork::cut: reach = catch_cut(side.line, slopes, limit_may_act); break;
        case Earthwork::shallow_cut: reach = {catch_shallow_cut(side.line)}; break;
        }
        if (reach.caught) reach.caught = ROWCHECK(side);
        return reach;
    }

    Reach catch_fill(Polyline& line, const SlopeTable& slopes, bool limit_may_act) const {
        Reach reach = catch_on_slopes(line, slopes, limit_may_act);
        // The template itself may run into the ground, but must not be cut short under the pavement.
        const double pavement_edge =
            design_.earthwork > 0 ? design_.layers[design_.earthwork - 1][Detail::fill][side_].back().offset : 0;
        if (!reach.caught) reach.caught = catch_on_own_segments(line, pavement_edge);
        if (reach.caught && design_.fill_ditches && toe_ && !limit_) add_fill_ditch(line);
        return reach;
    }

    Reach catch_cut(Polyline& line, const SlopeTable& slopes, bool limit_may_act) const {
        if (!pass_lower_layers(line)) return {};
        return catch_on_slopes(line, slopes, limit_may_act);
    }

    /// Only the ditch is in the ground, so the catch point lies on the template's own segments.
    bool catch_shallow_cut(Polyline& line) const {
        return ground_.cut_at_crossing(line) || catch_on_own_segments(line, cut_detail()[*toe_].offset);
    }

    /// Takes a cut up through each layer that has a slope of its own, the lowest first, from the layer where the
    /// template ends. False when a slope does not come out of its layer.
    bool pass_lower_layers(Polyline& line) const {
        const std::vector<double>& angles = design_.special_slopes[side_];
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const std::size_t layer = originals_.size() - 1 - i;
            if (!lies_in(layer, line.back())) continue;
            line.push_back(ray_end(line.back(), angles[i], side_));
            const auto top = way_out(layer, line[line.size() - 2], line.back());
            if (!top) return false;
            line.back() = *top;
        }
        return true;
    }

    // A layer surveyed above the ground, or above a layer over it, lies on it, as it does where the end areas are
    // measured. So a point lies in a layer when it is under the layer's top and under every surface above that
    // reaches so far, and a slope comes out of the layer where it first meets any of them.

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
        const auto distance = [&](SectionPoint point) {
            return std::abs(point.offset - from.offset) + std::abs(point.elevation - from.elevation);
        };
        std::optional<SectionPoint> nearest;
        for (std::size_t k = 0; k <= layer; ++k) {
            if (originals_[k].size() < 2) continue;
            const auto hit = GroundSide(originals_[k], side_, TOL_).crossing(from, to);
            if (hit && (!nearest || distance(*hit) < distance(*nearest))) nearest = hit;
        }
        return nearest;
    }

    /// Runs the table's slopes in turn from the end of the line until one meets the ground. Deep cuts and fills move
    /// on to the next, steeper slope; the last one has no limit. Slope control takes over from the first slope that
    /// misses the ground, or that meets it beyond the right of way.
    Reach catch_on_slopes(Polyline& line, const SlopeTable& slopes, bool limit_may_act) const {
        const SectionPoint start = line.back();
        line.push_back(start);
        for (const SIDESLOPE& slope : slopes) {
            line.back() = ray_end(start, slope.angle, side_);
            const bool met = ground_.cut_at_crossing(line);
            const double depth = std::abs(line.back().elevation - start.elevation);
            if (met && &slope != &slopes.back() && depth > slope.max_depth) continue;
            if (limit_may_act && controlled_by(RightOfWayControl::slope) && ends_beyond_limit(line)) {
                return {steepen_to_limit(line, slopes.back().angle), true};
            }
            if (met) return {true};
        }
        return {};
    }

    /// Slope control: the slope runs to the ground at the right of way, unless that is steeper than the last of the
    /// table, which then runs instead. Where the survey stops short of the line the catch point is unknown.
    bool steepen_to_limit(Polyline& line, double steepest) const {
        if (is_outward(limit_->offset, ground_.outer_end().offset)) {
            errors_.mark(DesignError::no_catch_point, side_);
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
        errors_.mark(DesignError::right_of_way_exceeded, side_);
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

    /// Slides the ditch of the cut detail down the fill slope until its outer edge lies on the ground.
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
        if (!edge) return;
        line.pop_back();
        for (std::size_t i = *toe_; i < cut_detail().size(); ++i) {
            line.push_back(moved(cut_detail()[i], edge->offset - cut_detail().back().offset,
                                 edge->elevation - cut_detail().back().elevation));
        }
    }

    /// What is left of right-of-way control once the catch point is found. False when it is lost again.
    bool ROWCHECK(CaughtSide& side) const {
        const bool ditch_control = controlled_by(RightOfWayControl::ditch_width) && toe_;
        if (ends_beyond_limit(side.line)) {
            // Slope control has had its say while the slopes ran; a shallow cut has no slope to steepen.
            const bool no_slope_to_steepen =
                controlled_by(RightOfWayControl::slope) && side.kind == Earthwork::shallow_cut;
            if (ditch_control || no_slope_to_steepen) errors_.mark(DesignError::right_of_way_exceeded, side_);
            return true;
        }
        return !ditch_control || side.kind == Earthwork::fill || widen_ditch_to_limit(side);
    }

    /// Ditch control: the bottom of the ditch widens until the back slope meets the ground at the limit.
    bool widen_ditch_to_limit(CaughtSide& side) const {
        if (is_outward(limit_->offset, ground_.outer_end().offset)) {
            errors_.mark(DesignError::no_catch_point, side_);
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
    void given_up(CaughtSide& side) const {
        errors_.mark(DesignError::no_catch_point, side_);
        ground_.cut_at_end_of_survey(side.line);
    }

    const StationTemplate& design_;
    Side side_;
    const std::vector<Polyline>& originals_;
    GroundSide ground_;
    std::optional<RightOfWayLimit> limit_;
    std::optional<std::size_t> toe_;
    double TOL_;
    DESERRS& errors_;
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
    CatchSearch(design, side, originals, limit, TOL, errors).run(caught);
}

}  // namespace vorentis::klcoor
