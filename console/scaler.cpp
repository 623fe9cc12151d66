/*
 * Stretches a picture in two passes, first each line to the new width, then pairs of lines to the
 * new height. The widened lines and the last picture are kept between calls, so that update can
 * skip lines that stayed equal. A change of height makes all lines count as changed.
 */
#include "console/scaler.h"

#include <algorithm>

namespace vorentis::console {
namespace {

constexpr int old_width = ScreenMemory::width;

// Red and blue are mixed together, since eight free bits above each hold the product. With share
// 64, guns of 255 and 0 give 255 * 192 >> 8 = 191.
Rgb blend(Rgb first, Rgb second, unsigned share) {
    const auto mixed = [&](Rgb guns) { return ((first & guns) * (256 - share) + (second & guns) * share) >> 8 & guns; };
    return first == second ? first : mixed(0xFF00FF) | mixed(0x00FF00);
}

bool same_line(const Picture& one, const Picture& other, int y) {
    const auto start = one.pixels.begin() + y * old_width;
    return one.height == other.height && std::equal(start, start + old_width, other.pixels.begin() + y * old_width);
}

}  // namespace

Scaler::Scaler(int width, int height) : columns_(width), height_(height), enlarged_(width * height) {
    for (int x = 0; x < width; ++x) columns_[x] = cover(x, old_width, width);
}

// From 640 to 1000, pixel 1 starts in old pixel 0 and overhangs it by 2 * 640 - 1000 = 280, so the
// share is 256 * 280 / 640 = 112. Two neighbours suffice while new_count is at least old_count.
Scaler::Cover Scaler::cover(int index, int old_count, int new_count) {
    const int first = index * old_count / new_count;
    const int overhang = std::max((index + 1) * old_count - (first + 1) * new_count, 0);
    return {first, std::min(first + 1, old_count - 1), static_cast<unsigned>(256 * overhang / old_count)};
}

void Scaler::widen(const Picture& picture, int y) {
    const Rgb* from = &picture.pixels[y * old_width];
    Rgb* to = &widened_[y * columns_.size()];
    for (const Cover& column : columns_) *to++ = blend(from[column.first], from[column.second], column.share);
}

Scaler::Band Scaler::update(Picture picture) {
    const std::size_t width = columns_.size();
    widened_.resize(picture.height * width);
    std::vector<bool> changed(picture.height);
    for (int y = 0; y < picture.height; ++y) {
        changed[y] = !same_line(picture, last_, y);
        if (changed[y]) widen(picture, y);
    }

    Band band;
    for (int y = 0; y < height_; ++y) {
        const Cover row = cover(y, picture.height, height_);
        if (!changed[row.first] && !changed[row.second]) continue;
        const Rgb* upper = &widened_[row.first * width];
        std::transform(upper, upper + width, &widened_[row.second * width], &enlarged_[y * width],
                       [&](Rgb first, Rgb second) { return blend(first, second, row.share); });
        band = {band.end == 0 ? y : band.first, y + 1};
    }
    last_ = std::move(picture);
    return band;
}

}  // namespace vorentis::console
