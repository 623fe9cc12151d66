#pragma once

// Cross-sections on their way into or out of the project.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "programs/kltran/format_template.h"

namespace vorentis::kltran {

struct Shot {
    double offset = 0;
    double height = 0;  ///< of the instrument; 0 = the shot was entered as an elevation
    double elevation = 0;
    bool operator==(const Shot&) const = default;
};

struct ShotSection {
    double station = 0;
    std::vector<Shot> shots;
    bool operator==(const ShotSection&) const = default;
};

using ShotSections = std::vector<ShotSection>;

/// Why a file cannot be read or written, in words for the user. Nothing has been changed when it is thrown.
class Untranslatable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static Untranslatable at_line(int line, std::string_view reason);
    static Untranslatable at_station(double station, std::string_view reason);
};

/// Gathers what a reader finds, and refuses what the project could not hold. It takes numbers as the file gives them
/// and keeps them in the project's units, so that a limit is that of the project, not of the file's digits.
class SectionCollector {
public:
    explicit SectionCollector(std::size_t most_sections, FileUnits units = {})
        : most_sections_(most_sections), units_(units) {}

    void start(int line, double station);
    /// Starts a section unless the present one has this station.
    void move_to(int line, double station);
    void add(int line, Shot shot);

    bool empty() const { return sections_.empty(); }
    bool is_at(double station) const { return !empty() && sections_.back().station == station / units_.station; }
    ShotSections take() { return std::move(sections_); }

private:
    std::size_t most_sections_;
    FileUnits units_;
    ShotSections sections_;
};

/// The decimal number that a stored 4-byte real stands for: 812.35, not 812.3499756.
double as_typed(double stored);

}  // namespace vorentis::kltran
