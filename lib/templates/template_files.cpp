/*
 * Reads and writes the template list, the template files and the label library as text. A template
 * file has no headings, so READTEMP and WRITETEMP must go through the same sequence: surfaces,
 * special slopes, side slopes, overbreak, with cut before fill and left before right. The number
 * of surfaces is not in the file and comes from the caller's TemplateShape. Project files are
 * written through a ProjectUpdate, the labels straight to the disk.
 */
#include "lib/templates/template_files.h"

#include <algorithm>

#include "platform/values.h"

namespace vorentis {
namespace {

constexpr int max_special_slopes = 9;

/// A real that the file holds as a single; one that is too large for that is an error.
double read_real(TextReader& reader) {
    const double value = reader.number();
    to_single(value);
    return value;
}

TemplateLine read_line(TextReader& reader) {
    TemplateLine line(reader.integer(1, max_template_points));
    // Values in braces are evaluated from left to right, so offset, height and code are read in
    // file order.
    for (TMPLPOINT& point : line) point = {read_real(reader), read_real(reader), reader.integer(0, label_count - 1)};
    return line;
}

std::vector<double> read_special_slopes(TextReader& reader, int layers) {
    std::vector<double> angles(reader.integer(0, max_special_slopes));
    for (double& angle : angles) angle = read_real(reader);
    // All the angles are read before the surplus is dropped, so that the reader stands at the next
    // item. With 4 angles in the file and 2 layers, the first 2 remain; a shorter list is not
    // filled up.
    angles.resize(std::min<std::size_t>(angles.size(), layers));
    return angles;
}

SlopeTable read_side_slopes(TextReader& reader) {
    SlopeTable slopes(reader.integer(1, max_side_slopes));
    for (SIDESLOPE& slope : slopes) slope = {read_real(reader), read_real(reader)};
    return slopes;
}

std::string line_text(TemplateLine line, const TMPLPOINT& centre) {
    require(!line.empty() && line.size() <= max_template_points);
    // The line is a copy, so the shared centre point goes into the file without changing the
    // caller's template.
    line.front() = centre;
    std::string text = written_line(line.size());
    for (const TMPLPOINT& point : line) text += written_line(to_single(point.x), to_single(point.y), point.code);
    return text;
}

std::string side_slopes_text(const SlopeTable& slopes) {
    require(!slopes.empty() && slopes.size() <= max_side_slopes);
    std::string text = written_line(slopes.size());
    for (const SIDESLOPE& slope : slopes) text += written_line(to_single(slope.angle), to_single(slope.max_depth));
    return text;
}

}  // namespace

std::vector<TMPLREC> read_template_list(const DataFiles& files) {
    auto reader = files.open_if_present("TMP");
    if (!reader) return {};
    std::vector<TMPLREC> list(reader->integer(0, max_templates));
    for (TMPLREC& entry : list) entry = {reader->integer(0, highest_template_number), reader->text()};
    reader->require_end();
    return list;
}

void SAVELIST(ProjectUpdate& update, std::vector<TMPLREC> list) {
    // An empty list has no file, which read_template_list in turn reads as an empty list.
    if (list.empty()) return update.remove("TMP");
    std::ranges::sort(list, {}, &TMPLREC::number);
    std::string text = written_line(list.size());
    for (const TMPLREC& entry : list) text += written_line(entry.number, entry.description);
    update.write("TMP", text);
}

std::string FNTEMPFILE(int number) {
    require(number >= 0 && number <= highest_template_number);
    // Two digits at all times: 7 gives "T07", 42 gives "T42".
    return (number < 10 ? "T0" : "T") + std::to_string(number);
}

TEMPLATE READTEMP(const DataFiles& files, int number, const TemplateShape& shape) {
    TextReader reader = files.open(FNTEMPFILE(number));
    TEMPLATE design;
    design.surfaces.resize(shape.design_surfaces);
    for (auto& surface : design.surfaces) {
        for (Detail detail : both_details) {
            for (Side side : both_sides) surface[detail][side] = read_line(reader);
        }
    }
    // The ground itself has no special slope: 3 original surfaces leave room for 2 angles on a
    // side.
    for (Side side : both_sides) design.special_slopes[side] = read_special_slopes(reader, shape.original_surfaces - 1);
    for (Detail detail : both_details) {
        for (Side side : both_sides) design.side_slopes[detail][side] = read_side_slopes(reader);
    }
    // The file holds this value even when the project has no overbreak surface, so it must be read
    // before the end is checked.
    const double overbreak = read_real(reader);
    design.overbreak = shape.has_overbreak ? overbreak : 0;
    // A template made for more surfaces would otherwise have its points taken for slopes.
    reader.require_end();
    return design;
}

void WRITETEMP(ProjectUpdate& update, int number, const TEMPLATE& design) {
    std::string text;
    for (const auto& surface : design.surfaces) {
        for (Detail detail : both_details) {
            const TemplateLine& right = surface[detail][Side::right];
            // Checked here because front() is taken on the next line, before line_text can check
            // the left side.
            require(!right.empty());
            for (Side side : both_sides) text += line_text(surface[detail][side], right.front());
        }
    }
    for (Side side : both_sides) {
        text += written_line(design.special_slopes[side].size());
        for (double angle : design.special_slopes[side]) text += written_line(to_single(angle));
    }
    for (Detail detail : both_details) {
        for (Side side : both_sides) text += side_slopes_text(design.side_slopes[detail][side]);
    }
    // The update gets the file only once the whole text is built, so a failed check above writes
    // nothing.
    update.write(FNTEMPFILE(number), text + written_line(to_single(design.overbreak)));
}

ControlLabels read_labels(Disk& disk, const std::string& path) {
    TextReader reader(disk.read(path));
    ControlLabels labels;
    for (std::string& label : labels) label = reader.text();
    return labels;
}

void write_labels(Disk& disk, const std::string& path, const ControlLabels& labels) {
    std::string text;
    // Each label is a copy, so the caller's labels keep their commas: "EDGE,LEFT" is written as
    // "EDGE LEFT" and a closing comma.
    for (std::string label : labels) {
        std::ranges::replace(label, ',', ' ');
        text += label + ",";
    }
    disk.write(path, text);
}

}  // namespace vorentis
