#pragma once

#include <optional>
#include <string_view>

#include "lib/frame/paged_list.h"
#include "lib/graphics/view.h"
#include "programs/klfdat/field_book.h"
#include "programs/klfdat/open_section.h"

namespace vorentis::klfdat {

/// The two faces of the section editor: a table of shots, or a picture over a panel with the current shot.
class EditorScreen {
public:
    enum class Place { offset, reading, elevation, instrument_height };

    EditorScreen(Frame& frame, FieldBook& book, const OpenSection& section);

    /// Takes over the screen for a section, with the face that was last in use, and gives it back.
    void open();
    void close() { canvas_.reset(); }
    bool is_graphic() const { return canvas_.has_value(); }
    void set_graphic(bool graphic);
    /// Fits the picture to the section, and starts the table at its top.
    void fit();

    /// Draws everything but the command line, which is left blank.
    void show();
    void show(std::string_view commands);
    /// Writes a prompt on the command line in which "^" marks the key to press.
    void show_prompt(int column, std::string_view marked_text);

    /// The field in which a value of the current shot is typed.
    Field field(Place place) const;
    Field station_field() const;
    /// An original surface below the ground.
    bool is_layer() const;
    bool is_by_depth() const;
    /// The rod reading of a shot or, in depth mode, its depth; nothing for one that is given by its elevation.
    std::optional<double> reading_of(const Shot& shot) const;

    void zoom();
    void change_modes();
    void report_overflow();

private:
    std::optional<ShotInHand> shot_at(int index) const;
    std::string surface_title() const;
    std::string station_text() const;
    void show_values(const ShotInHand& entry, int index);
    void show_table();
    void show_panel();
    void draw_section(Canvas& canvas, const WorldWindow& window) const;
    void show_picture();

    struct Spot {
        int row, column;
    };
    Spot spot_of(Place place, int index) const;

    Frame& frame_;
    FieldBook& book_;
    const OpenSection& section_;
    std::optional<Canvas> canvas_;
    bool prefers_graphic_ = false;
    /// Not known to have colours until graphics have been tried.
    Adapter display_ = Adapter::cga;
    std::optional<View> view_;
    ListPosition table_;
};

}  // namespace vorentis::klfdat
