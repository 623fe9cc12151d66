#include "programs/kltran/export.h"

#include <cmath>
#include <optional>

#include "lib/alignment/alignment_files.h"
#include "lib/design/station_range.h"
#include "lib/frame/prompts.h"
#include "lib/project/design_roles.h"
#include "programs/kltran/card_formats.h"
#include "programs/kltran/template_writer.h"
#include "programs/kltran/value_formats.h"

namespace vorentis::kltran {
namespace {

/// Where each section lies. The second section of an equation lies where the first does, and is left out.
using Positions = std::vector<std::optional<StationPosition>>;

bool has_own_writer(const Format& format) {
    const BuiltIn kind = format.built_in();
    return kind == BuiltIn::exchange || kind == BuiltIn::qvt || kind == BuiltIn::ombrell || kind == BuiltIn::arndt;
}

bool written_with(const Format& format, char letter) {
    return !has_own_writer(format) && has_field(format.layout, letter);
}

Positions locate(const Project& project, const Alignment& alignment, const Equations& equations) {
    const std::vector<double> stations = section_stations(project);
    const std::vector<double> running = running_stations(equations, stations);
    const ElementTable table = ALIGNGEOM(alignment);

    Positions positions(stations.size());
    for (std::size_t index = 0; index < stations.size(); ++index) {
        const bool repeats = index > 0 && same_station(running[index], running[index - 1]) &&
                             !same_station(stations[index], stations[index - 1]);
        if (!repeats) positions[index] = STAPOS(table, running[index]);
    }
    return positions;
}

/// Nothing when the format has coordinates but the set has no alignment.
std::optional<Positions> positions_for(const DataFiles& files, const Job& job) {
    if (!written_with(job.format, field::northing) && !written_with(job.format, field::easting))
        return Positions(job.data.project.NX(), StationPosition{});
    const auto alignment = read_alignment_if_present(files, job.data.alignment_code());
    if (!alignment) return std::nullopt;
    return locate(job.data.project, *alignment, read_equations(files, job.data.equations_code()));
}

std::optional<int> ask_first_point_number(Frame& frame) {
    const WINBUF covered = MAKEWIND(frame.screen, {11, 20, 19, 61}, frame.state.HICOLOR, frame.state.BGCOLOR);
    frame.say(13, 23, "THE FORMAT YOU HAVE CHOSEN CONTAINS");
    frame.say(14, 23, "POINT NUMBERS.  ENTER THE NUMBER YOU");
    frame.say(15, 23, "WANT FOR THE FIRST POINT IN THE OUT-");
    frame.say(16, 23, "PUT FILE:");
    const Entry entry = INPT(frame.machine, Field::number(17, 38, 6, 0, 0, 999999).editing("1").also_ended_by({'E'}));
    KILLWIND(frame.screen, covered);
    if (entry.key == 'E') return std::nullopt;
    return static_cast<int>(entry.number());
}

ShotSection typed_values(ShotSection section) {
    for (Shot& shot : section.shots) shot = {as_typed(shot.offset), as_typed(shot.height), as_typed(shot.elevation)};
    return section;
}

/// Turns the sections of the surface into the format's text, one after another.
class AsciiWriter {
public:
    AsciiWriter(const Job& job, int first_point_number, int DECIMALS)
        : job_(job), by_template_(job.format, {first_point_number, on_earthwork_surface(job.data), DECIMALS}) {}

    /// Nothing for a section that lies where the one before it does and must not be staked twice.
    std::string text(const ShotSection& stored, const std::optional<StationPosition>& position,
                     std::string_view STAFMT) {
        const ShotSection section = typed_values(stored);
        std::string text = format_text(section, position, STAFMT);
        if (text.empty()) return text;
        const auto written = written_station(section.station);
        if (written && std::abs(*written - section.station) > hair) coarse_stations_.push_back(section.station);
        // Every reader of these formats takes a line with the station of the line before for more of that section.
        if (written && last_written_ && std::abs(*written - last_written_->written) < hair)
            throw Untranslatable::at_station(section.station,
                                             "WRITTEN " + trimmed(number_text(*written)) + ", THE SAME AS " +
                                                 trimmed(number_text(last_written_->station)) + " BEFORE IT");
        if (written) last_written_ = {section.station, *written};
        return text;
    }

    /// The stations of the sections written that the format could not write with all their digits.
    const std::vector<double>& coarse_stations() const { return coarse_stations_; }

private:
    std::string format_text(const ShotSection& section, const std::optional<StationPosition>& position,
                            std::string_view STAFMT) {
        switch (job_.format.built_in()) {
        case BuiltIn::exchange: return exchange_text(section, STAFMT);
        case BuiltIn::qvt: return qvt_text(section, job_.data.original());
        case BuiltIn::ombrell: return ombrell_text(section);
        case BuiltIn::arndt: return arndt_text(section);
        default: return position ? by_template_.text(section, *position) : "";
        }
    }

    /// The station as the file holds it; nothing when the format does not say a section by its station. Our own
    /// format writes it as the project shows it, with a count of its points.
    std::optional<double> written_station(double station) const {
        if (job_.format.exchange) return std::nullopt;
        const auto grain = job_.format.station_grain();
        return grain && has_own_writer(job_.format) ? grain->written(station) : by_template_.written_station(station);
    }

    static bool on_earthwork_surface(const ChosenSurface& data) {
        const int earthwork = design_roles(data.project).NE;
        return earthwork > 0 && data.surface == data.project.design_surface(earthwork);
    }

    struct WrittenStation {
        double station;
        double written;
    };
    static constexpr double hair = 1e-6;

    const Job& job_;
    TemplateWriter by_template_;
    std::vector<double> coarse_stations_;
    std::optional<WrittenStation> last_written_;
};

struct Translation {
    std::string text;
    std::vector<double> coarse_stations;
};

Translation translate(Frame& frame, const Job& job, const Positions& positions, int first_point_number) {
    AsciiWriter writer(job, first_point_number, frame.state.DECIMALS);
    const ShotSections sections = read_shots(frame.files, job.data);
    std::string text;
    for (std::size_t index = 0; index < sections.size(); ++index) {
        frame.stress(17, 40, masked(frame.state.STAFMT, sections[index].station));
        text += writer.text(sections[index], positions[index], frame.state.STAFMT);
    }
    return {std::move(text), writer.coarse_stations()};
}

}  // namespace

void ASCIIOUT(Frame& frame, const Job& job) {
    draw_title(frame, job.format);
    const auto positions = positions_for(frame.files, job);
    if (!positions) {
        notice(frame, command_row, 21, "YOU MUST ENTER A SURVEY ALIGNMENT FIRST");
        return tell_host(job.for_host, Fault::file_not_found);
    }
    const auto first_number = written_with(job.format, field::point_number) ? ask_first_point_number(frame) : 1;
    if (!first_number) return;

    frame.stress(15, 25, "TRANSLATING FROM BINARY TO ASCII");
    frame.say(17, 31, "STATION:");
    try {
        const Translation translation = translate(frame, job, *positions, *first_number);
        frame.disk.write(job.path, translation.text);
        // The file is sound, but another program that reads it cannot know which section each such station was
        // written from.
        if (!translation.coarse_stations.empty())
            report(frame, job.format,
                   station_report("WRITTEN, BUT THE FORMAT CANNOT CARRY EVERY DIGIT OF THESE STATIONS:",
                                  translation.coarse_stations, frame.state.STAFMT));
    } catch (const Untranslatable& reason) {
        report(frame, job.format, {"CANNOT WRITE " + job.path, "", reason.what(), "", "NO FILE WAS WRITTEN"});
        tell_host(job.for_host, Fault::field_overflow);
    }
}

}  // namespace vorentis::kltran
