#pragma once

#include <vector>

#include "programs/kldtmp/terrain_model.h"

namespace vorentis::kldtmp {

/// Cuts a terrain model along section lines.
class ModelCutter {
public:
    ModelCutter(TerrainModel model, double tolerance);

    /// Where the line crosses the edges of the triangles, in order along it, out to the model's boundary on both
    /// sides; nothing when it misses the model. A line that meets the model more than once, as beside a hairpin,
    /// gives the stretch that holds its centre or else the one nearest to it.
    Polyline cut(const SectionLine& line) const;

private:
    class Knife;

    /// A circle around some consecutive triangles, which lets a search pass them all at once.
    struct Patch {
        int first;
        int last;
        PlanPoint centre;
        double radius;
    };

    Patch patch_around(int first, int last) const;
    int TINWALK(const Knife& knife) const;
    Polyline TINTRACE(const Knife& knife) const;
    bool follow(const Knife& knife, int start, int edge, Polyline& crossings) const;

    TerrainModel model_;
    double tolerance_;
    std::vector<Patch> patches_;
};

}  // namespace vorentis::kldtmp
