/*
 * Writes everything in a DXF file that comes before the drawing's own entities. Both kinds of
 * drawing pass through `write_header` and `write_tables`, which mix fixed runs of lines with the
 * caller's values; a `DrawingKind` supplies the fixed lines that differ. A ground drawing adds its
 * border as a block and inserts it, while a paper drawing gets an empty block section and a plain
 * frame. Both leave the ENTITIES section open for the caller, and the writer's `finish` closes it.
 */
#include "lib/dxf/dxf_head.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/text_reader.h"

namespace vorentis {
namespace {

constexpr DrawingPoint paper_size{36, 24};

// The drawing variables that are the same in every file, in the runs in which they stand.
constexpr std::string_view view_and_snap_mode = "9|$VIEWCTR|10|0.0|20|0.0|9|$VIEWSIZE|40|0.0|9|$SNAPMODE|70|1";
constexpr std::string_view snap_style =
    "9|$SNAPBASE|10|0.0|20|0.0|9|$SNAPANG|50|0.0|9|$SNAPSTYLE|70|0|9|$SNAPISOPAIR|70|0";
constexpr std::string_view drawing_modes =
    "9|$ORTHOMODE|70|0|9|$REGENMODE|70|1|9|$FILLMODE|70|1|9|$QTEXTMODE|70|0|9|$DRAGMODE|70|2";
constexpr std::string_view entry_modes = "9|$OSMODE|70|0|9|$ATTMODE|70|1";
// Codes and values alternate between the bars. Two bars in a row, as after `$DIMBLK|1`, stand for
// an empty value, and dropping one would shift every later pair. `$TEXTSTYLE` names LEROY, which
// `write_tables` defines.
constexpr std::string_view dimensions_and_units =
    "9|$TRACEWID|40|0.05|9|$TEXTSTYLE|7|LEROY|9|$CLAYER|8|0|9|$CELTYPE|6|BYLAYER|9|$CECOLOR|62|256|"
    "9|$DIMSCALE|40|1.0|9|$DIMASZ|40|0.18|9|$DIMEXO|40|0.0625|9|$DIMDLI|40|0.38|9|$DIMRND|40|0.0|9|$DIMDLE|40|0.0|"
    "9|$DIMEXE|40|0.18|9|$DIMTP|40|0.0|9|$DIMTM|40|0.0|9|$DIMTXT|40|0.18|9|$DIMCEN|40|0.09|9|$DIMTSZ|40|0.0|"
    "9|$DIMTOL|70|0|9|$DIMLIM|70|0|9|$DIMTIH|70|1|9|$DIMTOH|70|1|9|$DIMSE1|70|0|9|$DIMSE2|70|0|9|$DIMTAD|70|0|"
    "9|$DIMZIN|70|0|9|$DIMBLK|1||9|$DIMASO|70|1|9|$DIMSHO|70|0|9|$DIMPOST|1||9|$DIMAPOST|1||9|$DIMALT|70|0|"
    "9|$DIMALTD|70|2|9|$DIMALTF|40|25.4|9|$DIMLFAC|40|1.0|9|$LUNITS|70|2|9|$LUPREC|70|4|9|$AXISMODE|70|0|"
    "9|$AXISUNIT|10|0.0|20|0.0|9|$SKETCHINC|40|0.1|9|$FILLETRAD|40|0.0|9|$AUNITS|70|1|9|$AUPREC|70|4|"
    "9|$MENU|1|ACAD|9|$ELEVATION|40|0.0|9|$THICKNESS|40|0.0|9|$VIEWDIR|10|0.0|20|0.0|30|1.0|9|$LIMCHECK|70|0|"
    "9|$BLIPMODE|70|1|9|$CHAMFERA|40|0.0|9|$CHAMFERB|40|0.0|9|$FASTZOOM|70|1|9|$SKPOLY|70|0";
constexpr std::string_view user_variables =
    "9|$COORDS|70|1|9|$USERI1|70|0|9|$USERI2|70|0|9|$USERI3|70|0|9|$USERI4|70|0|9|$USERI5|70|0|"
    "9|$USERR1|40|0.0|9|$USERR2|40|0.0|9|$USERR3|40|0.0|9|$USERR4|40|0.0|9|$USERR5|40|0.0";

/// The fixed lines in which drawings in paper units and in ground units differ.
struct DrawingKind {
    // Only the value: the line with its code 1 is written just before it.
    std::string_view version;
    std::string_view line_type_scale;
    std::string_view times_and_angles;
    std::string_view line_type_count;
    std::string_view more_line_types;
    // Counts LEROY and STANDARD among them; `write_tables` adds the number of host styles.
    std::size_t style_count;  ///< what the table says, before the host's styles
    std::string_view leroy_flags;
    std::string_view leroy_aspect;
};

constexpr DrawingKind in_paper_units{
    "AC1004",
    "9|$LTSCALE|40|1",
    "9|$TDCREATE|40|2447299.4566144678|9|$TDUPDATE|40|2447299.5899130786|9|$TDINDWG|40|0.0064187500|"
    "9|$TDUSRTIMER|40|0.0064187500|9|$USRTIMER|70|1|9|$ANGBASE|50|0.0|9|$ANGDIR|70|0|9|$PDMODE|70|0|"
    "9|$PDSIZE|40|0.0|9|$PLINEWID|40|0.0",
    "70|1",
    "",
    2,
    "0",
    "0.2"};

// Angles are shown as a surveyor reads them: clockwise from north.
constexpr DrawingKind in_ground_units{
    "AC1003",
    "9|$LTSCALE|40|50.0",
    "9|$TDCREATE|40|2447043.9489891697|9|$TDUPDATE|40|2447043.9572966928|9|$TDINDWG|40|0.0083075231|"
    "9|$TDUSRTIMER|40|0.0083075231|9|$USRTIMER|70|1|9|$ANGBASE|50|90.0|9|$ANGDIR|70|1|9|$PDMODE|70|0|"
    "9|$PDSIZE|40|0.0|9|$PLINEWID|40|0.1",
    "70|5",
    "0|LTYPE|2|DASHED|70|0|3|__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ |72|65|73|2|40|0.75|49|0.5|49|-0.25",
    5,
    "64",
    "1.0"};

struct Header {
    // Both `begin_` functions fill this by position, so a change in the order of the fields must
    // be made there too.
    DrawingPoint lower_left, upper_right;
    /// Those left out are the template's: a snap and grid unit of 100.0 and lettering 1.0 high.
    std::optional<DrawingPoint> snap_unit;
    bool shows_grid;
    std::optional<DrawingPoint> grid_unit;
    std::optional<double> text_height;
};

void point_variable(DxfWriter& dxf, std::string_view name, DrawingPoint value) {
    dxf.line("9");
    dxf.line(name);
    dxf.group(10, value);
}

void unit_variable(DxfWriter& dxf, std::string_view name, std::optional<DrawingPoint> value) {
    if (value) return point_variable(dxf, name, *value);
    // Written as fixed text, so the template's "100.0" bypasses the number formatting and the
    // origin that `group` applies.
    dxf.fixed_lines("9|" + std::string(name) + "|10|100.0|20|100.0");
}

void write_header(DxfWriter& dxf, const DrawingKind& kind, const Header& header) {
    // Ends on a bare code 1, so the version must be the very next line.
    dxf.fixed_lines("0|SECTION|2|HEADER|9|$ACADVER|1");
    dxf.line(kind.version);
    dxf.fixed_lines("9|$INSBASE|10|0.0|20|0.0");
    // `group` adds the writer's origin to these corners, as it does to the points of the entities.
    // The limits equal the extents.
    point_variable(dxf, "$EXTMIN", header.lower_left);
    point_variable(dxf, "$EXTMAX", header.upper_right);
    point_variable(dxf, "$LIMMIN", header.lower_left);
    point_variable(dxf, "$LIMMAX", header.upper_right);
    dxf.fixed_lines(view_and_snap_mode);
    unit_variable(dxf, "$SNAPUNIT", header.snap_unit);
    dxf.fixed_lines(snap_style);
    dxf.fixed_lines(header.shows_grid ? "9|$GRIDMODE|70|1" : "9|$GRIDMODE|70|0");
    unit_variable(dxf, "$GRIDUNIT", header.grid_unit);
    for (const std::string_view lines : {drawing_modes, kind.line_type_scale, entry_modes}) dxf.fixed_lines(lines);
    // Only the name of the variable; either branch below must follow with its code 40 pair.
    dxf.fixed_lines("9|$TEXTSIZE");
    if (header.text_height) {
        dxf.group(40, *header.text_height);
    } else {
        dxf.fixed_lines("40|1.0");
    }
    for (const std::string_view lines : {dimensions_and_units, kind.times_and_angles, user_variables}) {
        dxf.fixed_lines(lines);
    }
    dxf.fixed_lines("0|ENDSEC");
}

void write_tables(DxfWriter& dxf, const DrawingKind& kind, std::span<const DxfLayer> layers) {
    // Line types come before the layers, because each layer refers to one by name.
    dxf.fixed_lines("0|SECTION|2|TABLES|0|TABLE|2|LTYPE");
    dxf.fixed_lines(kind.line_type_count);
    dxf.fixed_lines("0|LTYPE|2|CONTINUOUS|70|64|3|Solid line|72|65|73|0|40|0.0");
    // Skipped when empty, because `fixed_lines` would still write one blank line and upset the
    // pairing of codes and values.
    if (!kind.more_line_types.empty()) dxf.fixed_lines(kind.more_line_types);

    dxf.fixed_lines("0|ENDTAB|0|TABLE|2|LAYER|70|" + std::to_string(layers.size()));
    for (const DxfLayer& layer : layers) {
        // The joined text is split at its bars, so a bar in a layer's name would break the record
        // in two. `fit_for_layer_name` turns bars into "_".
        dxf.fixed_lines("0|LAYER|2|" + layer.name + "|70|" + std::to_string(layer.flags) + "|62|" +
                        std::to_string(layer.colour) + "|6|" + std::string(layer.line_type));
    }

    // A text that snaps to the host's lettering names the style of its size, and every style named is defined.
    std::vector<std::string> host_styles;
    // Without a host scale the list stays empty. With one, the names come from the same
    // `lettering_style` that `DXFTEXT` uses, so the two cannot drift apart.
    if (dxf.lettering().host_scale)
        std::ranges::transform(lettering_sizes, back_inserter(host_styles), lettering_style);
    dxf.fixed_lines("0|ENDTAB|0|TABLE|2|STYLE|70|" + std::to_string(kind.style_count + host_styles.size()));
    const auto style = [&](std::string_view name, std::string_view flags, std::string_view aspect,
                           std::string_view font) {
        // The closing bar is needed: it yields the empty value that belongs to code 4.
        dxf.fixed_lines("0|STYLE|2|" + std::string(name) + "|70|" + std::string(flags) +
                        "|40|0.0|41|1.0|50|0.0|71|0|42|" + std::string(aspect) + "|3|" + std::string(font) + "|4|");
    };
    style("LEROY", kind.leroy_flags, kind.leroy_aspect, "SIMPLEX");
    style("STANDARD", "0", "0.2", "txt");
    for (const std::string& name : host_styles) style(name, "0", "0.2", "SIMPLEX");
    dxf.fixed_lines("0|ENDTAB|0|TABLE|2|VIEW|70|0|0|ENDTAB|0|ENDSEC");
}

void write_block(DxfWriter& dxf, const BorderSheet& sheet) {
    dxf.fixed_lines("0|SECTION|2|BLOCKS|0|BLOCK|8|0");
    dxf.group(2, sheet.block_name);
    dxf.group(70, 64);
    dxf.group(10, sheet.base_point);
    // Copied line by line and unchanged: neither the origin nor the number of digits is applied.
    // The contents must therefore be whole pairs of code and value, without a block head or end of
    // their own.
    for (TextReader border(sheet.entities); !border.at_end();) dxf.line(border.line());
    dxf.fixed_lines("0|ENDBLK|8|0|0|ENDSEC");
}

}  // namespace

std::string fit_for_layer_name(std::string_view name) {
    // Takes an `unsigned char`, since `isalnum` is undefined for negative values. Length and case
    // are kept, so "RT 5/A" becomes "RT_5_A", but "A.B" and "A B" both end up as "A_B".
    const auto unfit = [](unsigned char c) { return std::isalnum(c) == 0 && c != '$' && c != '-'; };
    std::string fitted(name);
    std::replace_if(fitted.begin(), fitted.end(), unfit, '_');
    return fitted;
}

void begin_paper_drawing(DxfWriter& dxf, DrawingPoint size, DrawingPoint grid_unit, double text_height,
                         std::span<const DxfLayer> layers) {
    // The grid unit serves as the snap unit too, so the cursor snaps to the grid that is shown.
    write_header(dxf, in_paper_units, {{0, 0}, size, grid_unit, true, grid_unit, text_height});
    write_tables(dxf, in_paper_units, layers);
    dxf.fixed_lines("0|SECTION|2|BLOCKS|0|ENDSEC");
    begin_entities(dxf);
    // The first corner is repeated because `DXFPOLY` writes an open polyline. Layer FRAME reaches
    // the layer table only if `layers` lists it.
    const DrawingPoint frame[] = {{0, 0}, {size.x, 0}, size, {0, size.y}, {0, 0}};
    dxf.polyline("FRAME", 0, frame);
}

void begin_ground_drawing(DxfWriter& dxf, const BorderSheet& sheet, std::optional<double> snap_unit,
                          std::span<const DxfLayer> layers) {
    // The insert puts `base_point` at `position`, so the paper's corner lies off it by their
    // scaled distance. With base (1, 1), corner (0, 0), position (5000, 2000) and scale 50, the
    // sheet runs from (4950, 1950) to (6750, 3150).
    const DrawingPoint lower_left{sheet.position.x + (sheet.paper_corner.x - sheet.base_point.x) * sheet.scale,
                                  sheet.position.y + (sheet.paper_corner.y - sheet.base_point.y) * sheet.scale};
    const DrawingPoint upper_right{lower_left.x + paper_size.x * sheet.scale,
                                   lower_left.y + paper_size.y * sheet.scale};
    std::optional<DrawingPoint> snap_square;
    if (snap_unit) snap_square = DrawingPoint{*snap_unit, *snap_unit};
    write_header(dxf, in_ground_units, {lower_left, upper_right, snap_square, false, std::nullopt, std::nullopt});
    write_tables(dxf, in_ground_units, layers);
    // The block has to be defined before the INSERT below can name it.
    write_block(dxf, sheet);
    begin_entities(dxf);
    dxf.fixed_lines("0|INSERT|8|0");
    dxf.group(2, sheet.block_name);
    dxf.group(10, sheet.position);
    // One factor for x, y and z enlarges the sheet without distorting it.
    for (const int scale_code : {41, 42, 43}) dxf.group(scale_code, sheet.scale);
}

void begin_entities(DxfWriter& dxf) { dxf.fixed_lines("0|SECTION|2|ENTITIES"); }

}  // namespace vorentis
