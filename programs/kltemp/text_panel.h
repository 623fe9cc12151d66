#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lib/graphics/canvas.h"
#include "programs/kltemp/slopes.h"

namespace vorentis::kltemp {

/// The keys of a command bar: the first letter of each command.
std::vector<Key> keys_of(std::string_view commands);

/// The read-outs and fields at the right under the picture, and the command line.
class TextPanel {
public:
    static constexpr int first_row = 20;
    static constexpr int slope_row = 22;
    static constexpr int last_row = 23;
    static constexpr int left_edge = 50;
    /// The two fields of a row.
    static constexpr std::array field_columns{56, 72};

    explicit TextPanel(Canvas& canvas) : canvas_(canvas), frame_(canvas.frame) {}

    /// Replaces one row.
    void show_row(int row, std::string_view text);
    /// Replaces all four rows by a title.
    void show_title(std::string_view title);
    /// A title over the empty slope fields.
    void show_slope_form(std::string_view title);
    /// The empty fields of a point.
    void STATPANEL();
    /// The fields of a point, filled in: where it is, and how it lies from the point before it.
    void FNCURSORXY(const TMPLPOINT& point, const TMPLPOINT& previous, Side side);
    void show_slope(const SlopeForms& slope);
    /// A value as the read-outs show it, in eight columns.
    std::string read_out(std::optional<double> value) const;

    /// A field of the panel's colours.
    Field field(int row, int column, int width, int decimals, double low, double high) const;
    /// A field for a coordinate, a depth or a slope.
    Field value_field(int row, int column, double low = lowest_value) const;

    void clear_commands();
    void show_commands(std::string_view list);
    /// Replaces the commands by a prompt that ends in its one command: "INDICATE PLACE TO " and "ADD".
    void show_prompt(std::string_view start, std::string_view command);
    bool ask(std::string_view question, bool by_default);
    void show_limit(int limit, const std::string& things);

private:
    void show_pair(int row, std::optional<double> left, std::optional<double> right);

    Canvas& canvas_;
    Frame& frame_;
};

}  // namespace vorentis::kltemp
