#pragma once

#include <vector>

#include "console/picture.h"

namespace vorentis::console {

/// Enlarges pictures to one size. A new pixel takes the mean of what it covers, so that strokes stay both sharp and
/// even. Only the lines that differ from the last picture are worked on.
class Scaler {
public:
    /// Lines of the enlarged picture, from `first` up to but not including `end`.
    struct Band {
        int first = 0;
        int end = 0;
    };

    Scaler(int width, int height);

    bool has_size(int width, int height) const { return std::ssize(columns_) == width && height_ == height; }

    /// Returns the lines that changed.
    Band update(Picture picture);
    const Rgb* line(int y) const { return &enlarged_[y * columns_.size()]; }

private:
    /// The two neighbours that a new pixel covers, and the second one's share of it in 256ths.
    struct Cover {
        int first, second;
        unsigned share;
    };

    static Cover cover(int index, int old_count, int new_count);
    void widen(const Picture& picture, int y);

    std::vector<Cover> columns_;
    int height_;
    Picture last_;
    /// The last picture at the new width, but still at its own height.
    std::vector<Rgb> widened_;
    std::vector<Rgb> enlarged_;
};

}  // namespace vorentis::console
