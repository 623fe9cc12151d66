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

/// The search on one side. While it lasts, the last segment of the line is the slope being tried.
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

    CaughtSide run() {
        const Earthwork kind = CUTFILL();
        if (!(kind == Earthwork::fill ? catch_fill_or_else_cut() : catch_cut(kind))) {
            errors_.mark(DesignError::no_catch_point, side_);
            ground_.cut_at_end_of_survey(line());
        }
        return std::move(result_);
    }

private:
    Polyline& line() { return result_.line; }
    SectionPoint slope_start() const { return result_.line[result_.line.size() - 2]; }
    const Polyline& cut_detail() const { return design_.earthwork_line(Detail::cut, side_); }
    const SlopeTable& slopes() const { return design_.side_slopes[result_.detail()][side_]; }
    bool is_outward(double offset, double of) const { return outward(side_) * (offset - of) > TOL_; }
    bool controlled_by(RightOfWayControl control) const { return limit_ && limit_->control == control; }
    bool ends_beyond_limit() const { return limit_ && is_outward(result_.line.back().offset, limit_->offset); }

    /// The cut detail decides, since it holds the ditch.
    Earthwork CUTFILL() const {
        if (ground_.covers(cut_detail().back())) return Earthwork::cut;
        return toe_ && ground_.covers(cut_detail()[*toe_]) ? Earthwork::shallow_cut : Earthwork::fill;
    }

    void start_as(Earthwork kind) {
        result_.kind = kind;
        line() = design_.earthwork_line(result_.detail(), side_);
        result_.hinge = line().size() - 1;
    }

    void add_slope(double angle) { line().push_back(ray_end(line().back(), angle, side_)); }
    void change_slope(double angle) { line().back() = ray_end(slope_start(), angle, side_); }

    bool catch_fill_or_else_cut() {
        if (catch_fill()) return true;
        CaughtSide failed_fill = result_;
        if (catch_cut(Earthwork::cut)) return true;
        result_ = std::move(failed_fill);
        return false;
    }

    bool catch_fill() {
        start_as(Earthwork::fill);
        // The template itself may run into the ground, but must not be cut short under the pavement.
        const double pavement_edge =
            design_.earthwork > 0 ? design_.layers[design_.earthwork - 1][Detail::fill][side_].back().offset : 0;
        if (!catch_side_slope() && !catch_on_own_segments(pavement_edge)) return false;
        if (design_.fill_ditches && toe_ && !limit_) add_fill_ditch();
        return ROWCHECK();
    }

    bool catch_cut(Earthwork kind) {
        start_as(kind);
        if (kind == Earthwork::cut) return pass_lower_layers() && catch_side_slope() && ROWCHECK();
        return toe_ && (ground_.cut_at_crossing(line()) || catch_on_own_segments(cut_detail()[*toe_].offset)) &&
               ROWCHECK();
    }

    /// Takes the cut up through each layer that has a slope of its own, the lowest first.
    bool pass_lower_layers() {
        const std::vector<double>& angles = design_.special_slopes[side_];
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const Polyline& top = originals_[originals_.size() - 1 - i];
            const GroundSide layer(top, side_, TOL_);
            if (top.size() < 2 || !layer.spans(line().back().offset) || !layer.covers(line().back())) continue;
            add_slope(angles[i]);
            if (!layer.cut_at_crossing(line())) return false;
        }
        return true;
    }

    bool catch_side_slope() {
        const bool caught = try_slopes();
        return may_steepen() ? steepen_to_limit() : caught;
    }

    bool may_steepen() const { return controlled_by(RightOfWayControl::slope) && !steepened_ && ends_beyond_limit(); }

    bool try_slopes() {
        const SectionPoint start = line().back();
        line().push_back(start);
        for (const SIDESLOPE& slope : slopes()) {
            change_slope(slope.angle);
            if (ground_.cut_at_crossing(line())) {
                // Deep cuts and fills move on to the next, steeper slope; the last one has no limit.
                const double depth = std::abs(line().back().elevation - start.elevation);
                if (&slope == &slopes().back() || depth <= slope.max_depth) return true;
            } else if (may_steepen()) {
                break;
            }
        }
        return false;
    }

    /// Slope control: the slope runs to the ground at the limit, unless that is steeper than the last of the table.
    bool steepen_to_limit() {
        steepened_ = true;
        const bool survey_too_short = is_outward(limit_->offset, ground_.outer_end().offset);
        const SectionPoint target =
            survey_too_short ? ground_.outer_end() : SectionPoint{limit_->offset, ground_.FNGROUND(limit_->offset)};
        const double needed = std::atan2(target.elevation - slope_start().elevation,
                                         outward(side_) * (target.offset - slope_start().offset));
        const double steepest = slopes().back().angle;
        constexpr double stored_angle_error = 1e-6;
        if (needed * steepest >= 0 && std::abs(needed) <= std::abs(steepest) + stored_angle_error) {
            line().back() = target;
            return true;
        }
        if (survey_too_short) {
            errors_.mark(DesignError::no_catch_point, side_);
            line().pop_back();
            return true;
        }
        errors_.mark(DesignError::right_of_way_exceeded, side_);
        change_slope(steepest);
        return ground_.cut_at_crossing(line());
    }

    /// Steps back along the line, as far as an offset, for a segment that crosses the ground.
    bool catch_on_own_segments(double innermost) {
        Polyline shorter = line();
        while (shorter.size() > 2 && is_outward(shorter[shorter.size() - 2].offset, innermost)) {
            shorter.pop_back();
            if (!ground_.cut_at_crossing(shorter)) continue;
            line() = std::move(shorter);
            return true;
        }
        return false;
    }

    /// Slides the ditch of the cut detail down the fill slope until its outer edge lies on the ground.
    void add_fill_ditch() {
        const SectionPoint toe = cut_detail()[*toe_];
        const double width = cut_detail().back().offset - toe.offset;
        const double depth = cut_detail().back().elevation - toe.elevation;
        const SectionPoint top = slope_start();
        const double fall = top.elevation - line().back().elevation;
        const SectionPoint highest_edge = moved(top, width, depth);
        if (fall < TOL_ || ground_.covers(highest_edge)) return;

        const double angle = std::atan2(-fall, std::abs(line().back().offset - top.offset));
        const auto edge = ground_.crossing(highest_edge, ray_end(highest_edge, angle, side_));
        if (!edge) return;
        line().pop_back();
        for (std::size_t i = *toe_; i < cut_detail().size(); ++i) {
            line().push_back(moved(cut_detail()[i], edge->offset - cut_detail().back().offset,
                                   edge->elevation - cut_detail().back().elevation));
        }
    }

    /// What is left of right-of-way control once the catch point is found. False when it is lost again.
    bool ROWCHECK() {
        const bool ditch_control = controlled_by(RightOfWayControl::ditch_width) && toe_;
        const bool no_slope_to_steepen =
            controlled_by(RightOfWayControl::slope) && result_.kind == Earthwork::shallow_cut;
        if (ends_beyond_limit()) {
            if (ditch_control || no_slope_to_steepen) errors_.mark(DesignError::right_of_way_exceeded, side_);
            return true;
        }
        return !ditch_control || result_.kind == Earthwork::fill || widen_ditch_to_limit();
    }

    /// Ditch control: the bottom of the ditch widens until the back slope meets the ground at the limit.
    bool widen_ditch_to_limit() {
        if (is_outward(limit_->offset, ground_.outer_end().offset)) {
            errors_.mark(DesignError::no_catch_point, side_);
            return true;
        }
        const SectionPoint target{limit_->offset, ground_.FNGROUND(limit_->offset)};
        std::size_t bottom = std::min(*toe_, line().size() - 2);
        for (std::size_t i = bottom; i + 1 < line().size(); ++i) {
            if (line()[i].elevation <= line()[bottom].elevation) bottom = i;
        }
        if (line()[bottom].elevation < target.elevation) {
            set_back_slope_at(target, bottom);
            return true;
        }
        // The ground at the limit is lower than the ditch, which therefore runs out level.
        line().resize(bottom + 1);
        result_.hinge = bottom;
        add_slope(0);
        return ground_.cut_at_crossing(line());
    }

    void set_back_slope_at(SectionPoint target, std::size_t bottom) {
        std::size_t foot = line().size() - 2;
        while (line()[foot].elevation >= target.elevation) --foot;
        const Polyline before = line();
        const double rise = before[foot + 1].elevation - before[foot].elevation;
        if (rise < TOL_) return;
        const double run_per_rise = (before[foot + 1].offset - before[foot].offset) / rise;
        const double new_foot = target.offset - run_per_rise * (target.elevation - before[foot].elevation);
        // Ground that rises faster than the back slope would ask for a ditch of negative width.
        if (!is_outward(new_foot, before[foot].offset)) return;

        line().resize(bottom + 1);
        for (std::size_t i = bottom; i <= foot; ++i) {
            line().push_back(moved(before[i], new_foot - before[foot].offset, 0));
        }
        line().push_back(target);
        result_.hinge = std::min(result_.hinge, foot) + 1;
    }

    const StationTemplate& design_;
    Side side_;
    const std::vector<Polyline>& originals_;
    GroundSide ground_;
    std::optional<RightOfWayLimit> limit_;
    std::optional<std::size_t> toe_;
    double TOL_;
    DESERRS& errors_;
    CaughtSide result_;
    /// Slope control acts once on a side, even when the side is tried again as a cut.
    bool steepened_ = false;
};

}  // namespace

CaughtSide CATCHPT(const StationTemplate& design, Side side, const std::vector<Polyline>& originals,
                   const std::optional<RightOfWayLimit>& limit, double TOL, DESERRS& errors) {
    if (originals.front().size() < 2) {
        errors.mark(DesignError::no_catch_point, side);
        return {Earthwork::fill, design.earthwork_line(Detail::fill, side)};
    }
    return CatchSearch(design, side, originals, limit, TOL, errors).run();
}

}  // namespace vorentis::klcoor
