// The end areas of random roads against an overlay of the same polygons, worked out with another library. The
// takeoff measures columns; here each material, dig and fill is a region of the section, and its area and centroid
// are those of the region, so that a change of the takeoff that moves any area shows at once.

#include <geos_c.h>

#include <memory>
#include <random>

#include "lib/project/design_roles.h"
#include "programs/klcoor/klcoor.h"
#include "tests/programs/klcoor/matchers.h"
#include "tests/programs/klcoor/test_road.h"

namespace vorentis::klcoor {
namespace {

GEOSContextHandle_t geos() {
    static const GEOSContextHandle_t handle = [] {
        const GEOSContextHandle_t made = GEOS_init_r();
        GEOSContext_setErrorMessageHandler_r(
            made, [](const char* message, void*) { ADD_FAILURE() << message; }, nullptr);
        return made;
    }();
    return handle;
}

/// Overlays snap every point to this grid, so that where two boundaries run together they are one.
constexpr double grid = 1e-7;

struct Destroy {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(geos(), geometry); }
};

/// A part of the section's plane, perhaps in several pieces, perhaps empty.
class Region {
public:
    Region() : geometry_(GEOSGeom_createEmptyPolygon_r(geos())) {}
    /// Only the pieces with an area: where the grid closes a sliver it leaves a line or a point.
    explicit Region(GEOSGeometry* geometry) : geometry_(geometry) {
        if (!geometry) throw std::runtime_error("overlay failed");
        if (GEOSGeomTypeId_r(geos(), geometry) == GEOS_POLYGON) return;
        std::vector<GEOSGeometry*> pieces;
        for (int i = 0; i < GEOSGetNumGeometries_r(geos(), geometry); ++i) {
            const GEOSGeometry* piece = GEOSGetGeometryN_r(geos(), geometry, i);
            if (GEOSGeomTypeId_r(geos(), piece) == GEOS_POLYGON) pieces.push_back(GEOSGeom_clone_r(geos(), piece));
        }
        geometry_.reset(GEOSGeom_createCollection_r(geos(), GEOS_MULTIPOLYGON, pieces.data(), pieces.size()));
    }
    Region(const Region& other) : Region(GEOSGeom_clone_r(geos(), other.get())) {}
    Region(Region&&) = default;
    Region& operator=(Region&&) = default;
    Region& operator=(const Region& other) { return *this = Region(other); }
    ~Region() = default;

    /// The polygon within a closed ring of points; empty when the ring has no width.
    static Region within(const std::vector<SectionPoint>& ring) {
        if (ring.size() < 3) return {};
        GEOSCoordSequence* points = GEOSCoordSeq_create_r(geos(), ring.size() + 1, 2);
        for (std::size_t i = 0; i <= ring.size(); ++i) {
            const SectionPoint point = ring[i % ring.size()];
            GEOSCoordSeq_setXY_r(geos(), points, i, point.offset, point.elevation);
        }
        return Region(GEOSGeom_createPolygon_r(geos(), GEOSGeom_createLinearRing_r(geos(), points), nullptr, 0));
    }
    static Region box(double left, double right, double bottom, double top) {
        if (right <= left) return {};
        return within({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
    }

    Region operator&(const Region& other) const {
        return Region(GEOSIntersectionPrec_r(geos(), get(), other.get(), grid));
    }
    Region operator|(const Region& other) const { return Region(GEOSUnionPrec_r(geos(), get(), other.get(), grid)); }
    Region operator-(const Region& other) const {
        return Region(GEOSDifferencePrec_r(geos(), get(), other.get(), grid));
    }

    EndArea measure() const {
        double area = 0;
        GEOSArea_r(geos(), get(), &area);
        if (area <= 0) return {};
        const std::unique_ptr<GEOSGeometry, Destroy> centre(GEOSGetCentroid_r(geos(), get()));
        double x = 0;
        GEOSGeomGetX_r(geos(), centre.get(), &x);
        return {area, x};
    }

    /// The offsets over which some piece has an area: each piece is connected, and so is its shadow. A sliver that
    /// two overlays of one boundary leave between them is no piece: it is worn away first.
    std::vector<std::pair<double, double>> shadow() const {
        constexpr double wear = 1e-6;
        const Region worn(GEOSBuffer_r(geos(), get(), -wear, 1));
        std::vector<std::pair<double, double>> spans;
        for (int i = 0; i < GEOSGetNumGeometries_r(geos(), worn.get()); ++i) {
            const GEOSGeometry* piece = GEOSGetGeometryN_r(geos(), worn.get(), i);
            if (GEOSisEmpty_r(geos(), piece)) continue;
            double left = 0;
            double right = 0;
            GEOSGeom_getXMin_r(geos(), piece, &left);
            GEOSGeom_getXMax_r(geos(), piece, &right);
            spans.emplace_back(left - wear, right + wear);
        }
        return spans;
    }

private:
    const GEOSGeometry* get() const { return geometry_.get(); }
    std::unique_ptr<GEOSGeometry, Destroy> geometry_;
};

constexpr double bottom = -1000;
constexpr double top = 1000;

using Spans = std::vector<std::pair<double, double>>;

Region strips(const Spans& spans) {
    Region all;
    for (const auto& [left, right] : spans) all = all | Region::box(left, right, bottom, top);
    return all;
}

Spans span_of(const Polyline& line) {
    if (line.size() < 2) return {};
    return {{line.front().offset, line.back().offset}};
}

/// The region under a surface, as far as it reaches; above it likewise.
Region under(const Polyline& line) {
    if (line.size() < 2) return {};
    Polyline ring = line;
    ring.push_back({line.back().offset, bottom});
    ring.push_back({line.front().offset, bottom});
    return Region::within(ring);
}
Region over(const Polyline& line) { return strips(span_of(line)) - under(line); }

/// What the takeoff should find for the design at one section.
struct Expected {
    std::vector<EndArea> cuts;
    EndArea fill;
};

/// The materials of a section as regions. A layer lies nowhere above those over it; where one is missing, the
/// material above reaches down to the next.
class Strata {
public:
    Strata(const Project& project, const std::vector<Polyline>& originals) {
        for (std::size_t k = 0; k < originals.size(); ++k) {
            stripped_.push_back(project.surfaces[k].stripped);
            spans_.push_back(span_of(originals[k]));
        }
        for (std::size_t k = 0; k < originals.size(); ++k) {
            Region below = under(originals[k]);
            for (std::size_t above = 0; above < k; ++above) {
                if (spans_[above].empty()) continue;
                below = below & (tops_[above] | (strips({{-1e6, 1e6}}) - strips(spans_[above])));
            }
            tops_.push_back(std::move(below));
        }
        find_materials();
    }

    /// After an actual surface, the ground is that surface where it reaches, and each layer stays where it was
    /// under it and under what the surface left where it dug; what it filled in over that is no stripped material.
    Strata after(const Polyline& actual) const {
        Strata next = *this;
        const Region columns = strips(span_of(actual)) & strips(spans_[0]);
        next.undisturbed_ = undisturbed_ & ((tops_[0] - dig(actual)) | (strips({{-1e6, 1e6}}) - columns));
        next.tops_[0] = (tops_[0] - strips(span_of(actual))) | under(actual);
        next.spans_[0] = {
            {std::min(spans_[0][0].first, actual.front().offset), std::max(spans_[0][0].second, actual.back().offset)}};
        for (std::size_t k = 1; k < tops_.size(); ++k) next.tops_[k] = tops_[k] & next.tops_[0] & next.undisturbed_;
        next.find_materials();
        return next;
    }

    /// What a surface digs: down to itself, and where it lies above the bottom of a stripped layer that has
    /// thickness there, down to that bottom.
    Region dig(const Polyline& surface) const {
        const Region columns = strips(span_of(surface)) & strips(spans_[0]);
        const Region ground = tops_[0] & columns;
        Region dug = over(surface) & ground;
        for (std::size_t m = 0; m + 1 < spans_.size(); ++m) {
            std::size_t next = m + 1;
            while (next < spans_.size() && spans_[next].empty()) ++next;
            if (!stripped_[m] || next == spans_.size() || spans_[m].empty()) continue;
            const Region there = strips(spans_[next]);
            const Region bed = there - tops_[next];
            const Spans thick = (materials_[m] & there & undisturbed_).shadow();
            const Spans lifted = (under(surface) & bed).shadow();
            dug = dug | (strips(common(thick, lifted)) & ground & bed);
        }
        return dug;
    }

    Expected graded(const Polyline& surface) const { return graded_within(surface, strips({{-1e6, 1e6}})); }

    /// What an actual surface counts inside the overbreak line: all that it digs and fills between the hinges and
    /// behind a side that is not cut. Behind a cut slope, as far as the line reaches, the same where the actual lies
    /// at or above the line or the ground; where it was dug below both, only the ground above the line.
    Expected inside(const Polyline& actual, const PerSide<Polyline>& line) const {
        Region graded_part = strips({{-1e6, 1e6}});
        Region dug_below;
        for (const Side side : both_sides) {
            if (line[side].size() < 2) continue;
            const double hinge = side == Side::left ? line[side].back().offset : line[side].front().offset;
            const Spans beyond = side == Side::left ? Spans{{-1e6, hinge}} : Spans{{hinge, 1e6}};
            const Region behind = strips(span_of(line[side]));
            const Region below_both = strips((over(actual) & under(line[side]) & tops_[0] & behind).shadow());
            graded_part = (graded_part - strips(beyond)) | (behind - below_both);
            dug_below = dug_below | (below_both & tops_[0] & over(line[side]));
        }
        Expected counted = graded_within(actual, graded_part);
        const std::vector<EndArea> above_line = cuts_in(dug_below);
        for (std::size_t k = 0; k < counted.cuts.size(); ++k) counted.cuts[k] = sum(counted.cuts[k], above_line[k]);
        return counted;
    }

    /// An undercut takes out what lies above it and below what the earthwork surface left.
    Expected undercut(const Polyline& undercut, const Polyline& earthwork) const {
        const Region columns = strips(span_of(undercut)) & strips(spans_[0]);
        const Region left = (tops_[0] & columns) - dig(earthwork);
        return {cuts_in(over(undercut) & left), {}};
    }

private:
    /// What a surface digs and fills, in the columns of a region only.
    Expected graded_within(const Polyline& surface, const Region& part) const {
        const Region dug = dig(surface) & part;
        const Region columns = strips(span_of(surface)) & strips(spans_[0]) & part;
        const Region left = (tops_[0] & columns) - dug;
        return {cuts_in(dug), (under(surface) & (columns - left)).measure()};
    }

    static EndArea sum(EndArea one, EndArea other) {
        const double area = one.area + other.area;
        return {area, area > 0 ? (one.area * one.centroid + other.area * other.centroid) / area : 0};
    }

    std::vector<EndArea> cuts_in(const Region& dug) const {
        std::vector<EndArea> cuts;
        for (const Region& material : materials_) cuts.push_back((material & dug).measure());
        return cuts;
    }

    static Spans common(const Spans& one, const Spans& other) {
        Spans both;
        for (const auto& [a, b] : one) {
            for (const auto& [c, d] : other) {
                if (std::max(a, c) < std::min(b, d)) both.emplace_back(std::max(a, c), std::min(b, d));
            }
        }
        return both;
    }

    void find_materials() {
        materials_.clear();
        for (std::size_t k = 0; k < tops_.size(); ++k) {
            Region material = tops_[k];
            for (std::size_t deeper = k + 1; deeper < tops_.size(); ++deeper) material = material - tops_[deeper];
            materials_.push_back(std::move(material));
        }
    }

    std::vector<bool> stripped_;
    /// For each surface, the offsets that it covers, and the region below its top.
    std::vector<Spans> spans_;
    std::vector<Region> tops_;
    std::vector<Region> materials_;
    /// What no stage has dug or filled: below every ground that a stage left.
    Region undisturbed_ = strips({{-1e6, 1e6}});
};

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
    bool chance(double p) { return between(0, 1) < p; }

private:
    std::mt19937 engine_;
};

/// Irregular ground 300 wide, and layers below it that thin out, stop, or were surveyed above the one over them.
std::vector<Polyline> random_originals(Random& random, int materials, double grade) {
    const double centre = grade + random.between(-7, 7);
    const double tilt = random.between(-0.2, 0.2);
    const auto ground_at = [&](double offset) { return centre + tilt * offset + 1.5 * std::sin(offset / 7); };
    std::vector<Polyline> originals(materials);
    double depth = 0;
    for (int k = 0; k < materials; ++k) {
        const bool partial = k > 0 && random.chance(0.3);
        const double left = partial ? random.between(-60, 0) : -150;
        const double right = partial ? random.between(0, 60) : 150;
        if (k > 0 && random.chance(0.1)) continue;
        const int points = k == 0 ? 41 : 25;
        for (int n = 0; n < points; ++n) {
            const double offset =
                left + (right - left) * (n + random.between(-0.3, 0.3) * (n > 0 && n < points - 1)) / (points - 1);
            const double noise = k == 0 ? random.between(-0.6, 0.6) : random.between(-1.5, 1.5);
            originals[k].push_back({to_single(offset), to_single(ground_at(offset) - depth + noise)});
        }
        depth += random.between(0.5, 3);
    }
    return originals;
}

double elevation_on(const Polyline& line, double offset) {
    const auto next = std::ranges::find_if(line, [&](SectionPoint point) { return point.offset > offset; });
    const SectionPoint from = *(next - 1);
    return from.elevation + (next->elevation - from.elevation) * (offset - from.offset) / (next->offset - from.offset);
}

/// Stages of work on the ground: each fills and digs at random over part of the section.
std::vector<Polyline> random_stages(Random& random, const Polyline& ground, int stages) {
    std::vector<Polyline> actual(stages);
    for (Polyline& stage : actual) {
        const double left = random.between(-80, -20);
        const double right = random.between(20, 80);
        for (int n = 0; n <= 12; ++n) {
            const double offset = left + (right - left) * n / 12;
            stage.push_back({to_single(offset), to_single(elevation_on(ground, offset) + random.between(-4, 3))});
        }
    }
    return actual;
}

/// A template whose layers, ditch and slopes are drawn at random, with a toe where it has a ditch.
TEMPLATE random_template(Random& random, int pavement_layers, bool undercut) {
    std::vector<TemplateLine> surfaces;
    const double width = random.between(8, 16);
    for (int layer = 0; layer <= pavement_layers; ++layer) {
        const double depth = 0.75 * layer;
        surfaces.push_back({{0, -depth, 1}, {width, -depth - 0.02 * width, 2}, {width + 1 + layer, -depth - 0.5}});
    }
    const TemplateLine earthwork = surfaces.back();
    if (undercut) {
        const double below = earthwork[1].y - random.between(0.5, 3);
        surfaces.push_back({{0, below, 1}, {width - 2, below}, earthwork.back()});
    }
    TEMPLATE design = template_of(surfaces);
    if (random.chance(0.6)) {
        TemplateLine ditched = earthwork;
        const double hinge = earthwork.back().x;
        const double floor = earthwork.back().y - random.between(1, 3);
        ditched.push_back({hinge + 4, floor, control::toe_of_foreslope});
        ditched.push_back({hinge + 6, floor});
        design.surfaces[pavement_layers][Detail::cut] = mirrored(ditched);
    }
    const double depth = random.between(1, 5);
    const std::vector<SlopeTable> cuts{
        {{slope_of(2), 0}},
        {{slope_of(3), depth}, {slope_of(1.5), unlimited_depth}},
        {{slope_of(4), depth}, {slope_of(2), 2 * depth}, {slope_of(1), unlimited_depth}}};
    const std::vector<SlopeTable> fills{{{slope_of(-2), 0}}, {{slope_of(-4), depth}, {slope_of(-2), unlimited_depth}}};
    for (const Side side : both_sides) {
        design.side_slopes[Detail::cut][side] = cuts[static_cast<std::size_t>(random.between(0, 3))];
        design.side_slopes[Detail::fill][side] = fills[static_cast<std::size_t>(random.between(0, 2))];
    }
    return design;
}

/// Designs a road of random sections, and measures it again from the sections that the design stored.
void design_random_road(Random& random, const std::vector<SURFROW>& materials, const std::vector<std::string>& design,
                        const std::vector<std::string>& actual, int sections, Workspace& space) {
    TestRoad road(materials, design, actual);
    road.project.MNOP = 60;
    const bool overbreak = design.back().starts_with("OVERBREAK");
    const bool undercut = design[design.size() - 1 - overbreak].starts_with("UNDERCUT");
    const int pavement_layers = std::ssize(design) - 1 - undercut - overbreak;
    road.profile = {{0, 100}, {sections * 12.5, 100 + random.between(-6, 6), 200}, {sections * 25.0, 100}};
    road.templates.clear();
    road.locations.clear();
    for (int number = 1; number <= 3; ++number) {
        road.templates[number] = random_template(random, pavement_layers, undercut);
        if (overbreak) road.templates[number].overbreak = random.between(0, 2);
        road.locations.push_back({sections * 25.0 * (number - 1) / 3, number, 0});
    }
    for (int i = 0; i < sections; ++i) {
        const double station = 25.0 * i;
        std::vector<Polyline> surfaces = random_originals(random, std::ssize(materials), 100);
        const std::vector<Polyline> stages = random_stages(random, surfaces.front(), std::ssize(actual));
        surfaces.resize(materials.size() + design.size());
        surfaces.insert(surfaces.end(), stages.begin(), stages.end());
        road.add_section(station, surfaces);
    }
    road.store(space);
    EXPECT_EQ(space.run(KLCOOR, range_keys(0, 99999)).next, "KLMENU");
    space.put("SEC", "-1");
    EXPECT_EQ(space.run(KLCOOR).next, "KLMENU");
}

/// Areas are stored as singles, and one below the tolerance as none, whose centroid is of no account.
void expect_same(EndArea found, EndArea expected, const char* what) {
    EXPECT_NEAR(found.area, expected.area, 0.003 + 1e-6 * expected.area) << what;
    if (expected.area < 0.003) return;
    const double moment = expected.area * expected.centroid;
    EXPECT_NEAR(found.area * found.centroid, moment, 0.1 + 1e-5 * std::abs(moment)) << what;
}

TEST(EndAreaOverlay, HoldsForRandomRoads) {
    const struct {
        std::vector<SURFROW> materials;
        std::vector<std::string> design;
        std::vector<std::string> actual;
    } projects[] = {
        {{{"TOPSOIL", 0, true}, {"SOIL"}, {"ROCK"}}, {"SUBGRADE", "OVERBREAK"}, {"MAY", "JUNE"}},
        {{{"SAND"}, {"PEAT", 0, true}, {"CLAY"}}, {"TOP", "SUBGRADE", "UNDERCUT"}, {"MAY", "JUNE"}},
        {{{"TOPSOIL", 0, true}, {"SOIL"}, {"MUCK", 0, true}, {"ROCK"}},
         {"TOP", "BASE", "SUBGRADE", "UNDERCUT"},
         {"MAY", "JUNE", "JULY"}},
        {{{"EARTH"}, {"ROCK"}}, {"SUBGRADE", "UNDERCUT"}, {}},
    };
    Random random(2027);
    int measured = 0;
    for (const auto& [materials, design, actual] : projects) {
        Workspace space;
        design_random_road(random, materials, design, actual, 75, space);
        const Project project = read_project(space.files);
        const DesignRoles roles = design_roles(project);
        const std::optional<RecordFile> pavement =
            roles.NE > 1 ? std::optional(space.files.read_records(KLDPV, PAVEREC::length(roles.NT))) : std::nullopt;
        for (std::size_t i = 0; i < project.sections.size(); ++i) {
            SCOPED_TRACE(testing::Message() << design.size() << " design surfaces, section " << i);
            const int record = project.sections[i].record(ground_surface);
            std::vector<Polyline> originals;
            for (int k = 1; k <= project.NO; ++k) originals.push_back(stored_points(space, i, k));
            const auto surface = [&](int number) { return stored_points(space, i, project.design_surface(number)); };
            const Strata strata(project, originals);

            const Polyline earthwork = surface(roles.NE);
            const VOLREC found = stored_areas(space, KLTDV, record);
            const Expected expected = strata.graded(earthwork);
            for (int k = 0; k < project.NO; ++k) expect_same(found.materials[k], expected.cuts[k], "cut");
            expect_same(fill_of(found), expected.fill, "fill");
            if (roles.has_undercut()) {
                const VOLREC taken = stored_areas(space, KLUCV, record);
                const Expected below = strata.undercut(surface(roles.undercut()), earthwork);
                for (int k = 0; k < project.NO; ++k) expect_same(taken.materials[k], below.cuts[k], "undercut");
            }
            for (int layer = 1; layer < roles.NE; ++layer) {
                const Region between = under(surface(layer)) & over(surface(layer + 1));
                expect_same(read_pavement(*pavement, record, roles.NE - 1).layers[layer - 1], between.measure(),
                            "pavement");
            }
            // Each stage is measured against what the one before it left.
            Strata stage = strata;
            for (int a = 1; a <= project.NA; ++a) {
                SCOPED_TRACE(testing::Message() << "stage " << a);
                const Polyline worked = stored_points(space, i, project.NO + project.ND + a);
                const VOLREC dug = stored_areas(space, KLAV(a), record);
                const Expected left = stage.graded(worked);
                for (int k = 0; k < project.NO; ++k) expect_same(dug.materials[k], left.cuts[k], "stage cut");
                expect_same(fill_of(dug), left.fill, "stage fill");
                if (roles.has_overbreak && a == 1) {
                    // The first stage meets the overbreak line as designed; a later one meets it cut again at the
                    // ground that the stages before it left, and is only held to no more than all below.
                    const Polyline line = surface(roles.overbreak());
                    const auto centre = std::ranges::find_if(line, [](SectionPoint point) { return point.offset > 0; });
                    const Expected counted =
                        stage.inside(worked, {Polyline(line.begin(), centre), Polyline(centre, line.end())});
                    const VOLREC inside = stored_areas(space, KLOV(a), record);
                    for (int k = 0; k < project.NO; ++k)
                        expect_same(inside.materials[k], counted.cuts[k], "inside cut");
                    expect_same(fill_of(inside), counted.fill, "inside fill");
                }
                if (roles.has_overbreak) {
                    // What lies inside the overbreak line is part of all; the rest lies outside it.
                    const VOLREC inside = stored_areas(space, KLOV(a), record);
                    for (int k = 0; k < project.NO; ++k)
                        EXPECT_LE(inside.materials[k].area, dug.materials[k].area + 0.002);
                    EXPECT_LE(inside.second, dug.second + 0.002);
                }
                stage = stage.after(worked);
            }
            ++measured;
        }
    }
    EXPECT_EQ(measured, 300);
}

}  // namespace
}  // namespace vorentis::klcoor
