/*
 * Fills in the subsurface layers of the sections that lie between control sections. GENSUBS runs a
 * Generator inside one rework of the field book; it goes through the neighbouring pairs of control
 * sections and erases the layers outside the first and the last. For each pair, the layers are
 * first interpolated one by one into a Span in memory, and only then cut to each other and stored,
 * section by section. A layer of more than MNOP points ends the run with false, which GENSUBS
 * turns into a message.
 */
#include "programs/klfdat/generation.h"

#include <algorithm>

#include "lib/sections/geometry.h"
#include "programs/klfdat/layer_interpolation.h"
#include "programs/klfdat/messages.h"

namespace vorentis::klfdat {
namespace {

constexpr int first_layer = ground_surface + 1;

/// The sections strictly between two neighbouring control sections, with their original surfaces from the ground down.
struct Span {
    int previous;
    int next;
    std::vector<std::vector<Polyline>> surfaces;

    // Takes the index of a section in the project: with controls at 4 and 8, sections 5 to 7 have
    // places 0 to 2. The controls themselves have no place here and must not be asked for.
    std::vector<Polyline>& at(int index) { return surfaces[index - previous - 1]; }
};

class Generator {
public:
    Generator(Frame& frame, ProjectUpdate& update, Project& project, std::vector<double> running_stations)
        : frame_(frame),
          update_(update),
          project_(project),
          store_(update, project),
          stations_(std::move(running_stations)),
          TOL_(frame.state.TOL()) {}

    /// False when a layer did not fit. The sections finished until then stay; the others are as they were.
    bool run() {
        std::vector<int> controls;
        for (int index = 0; index < project_.NX(); ++index) {
            if (project_.sections[index].control()) controls.push_back(index);
        }
        // With no control there is nothing to interpolate from, so whole surfaces are erased. The
        // return also keeps front and back below from being called on an empty list.
        if (controls.empty()) {
            for (int layer = first_layer; layer <= project_.NO; ++layer) erase_surface(update_, project_, layer);
            return true;
        }
        erase_layers(0, controls.front());
        for (std::size_t next = 1; next < controls.size(); ++next) {
            if (!generate_between(controls[next - 1], controls[next])) return false;
        }
        erase_layers(controls.back() + 1, project_.NX());
        return true;
    }

private:
    void erase_layers(int first, int end) {
        for (int index = first; index < end; ++index) {
            for (int layer = first_layer; layer <= project_.NO; ++layer)
                project_.free_record(project_.sections[index], layer);
        }
    }

    Polyline points(int index, int surface) { return store_.points(project_.sections[index], surface); }
    bool fits(const Polyline& layer) const { return std::ssize(layer) <= project_.MNOP; }

    bool generate_between(int previous, int next) {
        Span span{previous, next, {}};
        for (int index = previous + 1; index < next; ++index) {
            // Each section gets NO lines, and only its ground is read. A layer that is not
            // interpolated later keeps its empty line, and that is what gets written in the end.
            span.surfaces.emplace_back(project_.NO).front() = points(index, ground_surface);
        }
        show_heading(30, "GENERATING SUBSURFACES");
        frame_.say(15, 30, "SURFACE:");
        frame_.say(16, 30, "STATION:");
        for (int layer = first_layer; layer <= project_.NO; ++layer) {
            if (!interpolate(span, layer)) return false;
        }
        show_heading(29, "  RESOLVING CONFLICTS   ");
        frame_.say(15, 29, "  STATION:");
        for (int index = previous + 1; index < next; ++index) {
            show_station(15, 40, index);
            if (!resolve_and_store(project_.sections[index], span.at(index))) return false;
        }
        return true;
    }

    bool interpolate(Span& span, int layer) {
        const SURFROW& material = project_.surface(layer);
        // Padded to 14 columns from the left, so that a short name wipes out a longer one shown
        // before it.
        frame_.stress(15, 39, blanks(14 - static_cast<int>(material.name.size())) + material.name);
        const ControlLayer previous{points(span.previous, ground_surface), points(span.previous, layer)};
        const ControlLayer next{points(span.next, ground_surface), points(span.next, layer)};
        // A strip needs both lines at both controls. A layer that lacks one stays empty across the
        // span, but this counts as success, so that the other layers are still worked out.
        if (previous.ground.empty() || previous.layer.empty() || next.ground.empty() || next.layer.empty()) return true;

        const LayerStrip strip(previous, next, material.absolute, TOL_);
        for (int index = span.previous + 1; index < span.next; ++index) {
            show_station(16, 43, index);
            const Polyline& ground = span.at(index).front();
            if (ground.empty()) continue;
            const Polyline cut = strip.cut(share_of_way(span, index), ground);
            // The limit is checked before thinning, so a cut that is too long stops the run even
            // if thinning would have shortened it enough.
            if (!fits(cut)) return false;
            span.at(index)[layer - 1] = strip.thinned(cut, ground);
        }
        return true;
    }

    /// A station out of order takes the layer of the nearer control: nothing is known beyond them.
    double share_of_way(const Span& span, int index) const {
        // With controls at 100 and 300, a section at 150 gets 50 / 200 = 0.25. Controls at one and
        // the same station give 0, the previous control's shape, instead of a division by zero.
        const double length = stations_[span.next] - stations_[span.previous];
        return length == 0 ? 0 : std::clamp((stations_[index] - stations_[span.previous]) / length, 0.0, 1.0);
    }

    /// Cuts each layer down to the one above it.
    bool resolve_and_store(XSECROW& section, std::vector<Polyline>& surfaces) {
        const Polyline* cover = &surfaces.front();
        for (int layer = first_layer; layer <= project_.NO; ++layer) {
            Polyline& line = surfaces[layer - 1];
            line = CLIPSURF(line, *cover, Keep::below, TOL_).points;
            if (!fits(line)) return false;
            // An empty layer does not become the cover: if layer 2 has no points, layer 3 is cut
            // to the ground.
            if (!line.empty()) cover = &line;
        }
        // Writing waits until every layer of the section has passed the limit, so a section is
        // never stored with only some of its new layers.
        for (int layer = first_layer; layer <= project_.NO; ++layer) store_.write(section, layer, surfaces[layer - 1]);
        return true;
    }

    // Blanks the rows of both stages first, because the second stage has no surface row and would
    // leave the old texts standing.
    void show_heading(int column, std::string_view heading) {
        for (const int row : {13, 15, 16}) frame_.say(row, 29, blanks(26));
        frame_.stress(13, column, heading);
    }

    void show_station(int row, int column, int index) {
        frame_.stress(row, column, masked(frame_.state.STAFMT, project_.sections[index].station));
    }

    Frame& frame_;
    ProjectUpdate& update_;
    Project& project_;
    SectionStore store_;
    std::vector<double> stations_;
    double TOL_;
};

}  // namespace

void GENSUBS(Frame& frame, FieldBook& book) {
    bool complete = false;
    book.rework_layers([&](ProjectUpdate& update, Project& project) {
        complete = Generator(frame, update, project, book.running_stations()).run();
    });
    // The message waits until the rework has returned. An overflow is no exception to the rework,
    // which ends in the normal way with the sections stored so far.
    if (!complete) report_overflow(frame, 17);
}

}  // namespace vorentis::klfdat
