#pragma once

// The shape of a layer at a station between two control sections.

#include <vector>

#include "lib/klulib/records.h"

namespace vorentis::klfdat {

/// A layer as it was measured at a control section. Neither line is empty.
struct ControlLayer {
    Polyline ground;
    Polyline layer;
};

/// Links the points of a layer at two control sections into a strip, across which any station can be cut.
class LayerStrip {
public:
    /// An absolute layer is interpolated in elevation; a parallel one in its depth below the ground.
    LayerStrip(const ControlLayer& previous, const ControlLayer& next, bool absolute, double TOL);

    /// The layer under a section's ground and just as wide, `share` of the way from the previous to the next control.
    Polyline cut(double share, const Polyline& ground) const;

    /// The cut without the points at which the slope changes by less than a quarter. A parallel layer keeps all its
    /// points under those of the ground, because its thickness hangs on them.
    Polyline thinned(const Polyline& cut, const Polyline& ground) const;

private:
    struct Node {
        double offset;
        double level;     ///< elevation or depth
        bool is_feature;  ///< a break of the layer's own, not the mere echo of one in the ground
    };
    struct Link {
        Node previous;
        Node next;
    };

    std::vector<Node> nodes_of(const ControlLayer& control) const;
    Polyline follow_ground(const Polyline& depths, const Polyline& features, const Polyline& ground) const;

    bool absolute_;
    double TOL_;
    std::vector<Link> links_;
};

}  // namespace vorentis::klfdat
