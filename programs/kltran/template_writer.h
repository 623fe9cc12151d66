#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/alignment/alignment.h"
#include "programs/kltran/format_template.h"
#include "programs/kltran/shots.h"

namespace vorentis::kltran {

struct TemplateOptions {
    int first_point_number = 1;
    /// On the earthwork surface the descriptor names the catch points and the centre line, for staking.
    bool earthwork_surface = false;
    int DECIMALS = 2;
};

/// Writes sections by a template, numbering the points on from one to the next.
class TemplateWriter {
public:
    TemplateWriter(const Format& format, const TemplateOptions& options);

    /// The section's lines. Its position matters only to a template with coordinates.
    std::string text(const ShotSection& section, const StationPosition& position);
    /// The station as the template's first station field holds it; nothing without one, or when it cannot fit.
    std::optional<double> written_station(double station) const;

private:
    struct Point {
        const ShotSection& section;
        const StationPosition& position;
        std::size_t index;

        const Shot& shot() const { return section.shots[index]; }
    };

    std::string line_from(Point& point) const;
    bool next_joins_line(const Point& point) const;
    std::string field_text(const Run& run, const Point& point) const;
    std::string number_for(const Run& run, double value) const;
    double value(char letter, const Point& point) const;
    std::string descriptor(int width, const Point& point) const;

    Format format_;
    TemplateOptions options_;
    std::vector<Run> runs_;
    int first_number_;
};

/// A number in a field, with as many decimals as there is room for; longer than the field when it does not fit.
std::string number_in_width(double value, int width);

}  // namespace vorentis::kltran
