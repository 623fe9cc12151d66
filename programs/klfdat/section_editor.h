#pragma once

#include "programs/klfdat/shot_entry.h"

namespace vorentis::klfdat {

/// Edits one section at a time, surface by surface. A surface is stored when the user leaves it.
class SectionEditor {
public:
    SectionEditor(Frame& frame, FieldBook& book);

    /// The working surface, which the list and the editor share.
    int surface() const { return section_.surface; }
    /// Makes a surface the working one, and visible.
    void choose_surface(int surface);

    void edit(int index);

    enum class Addition { added, no_station, no_shots };
    /// Enters a new section, which is to stand before the one at `index`.
    Addition add(int index);

private:
    void open(int index, bool is_new);
    void load_surface();
    bool ask_station();
    /// False when the ground was left without a shot.
    bool work(double first_instrument_height);
    bool take_commands();
    bool move_cursor(Key key);
    void obey(Key key);
    void switch_to(int surface);
    void add_shots();
    void delete_shot();

    /// Stores the working surface.
    void SAVESECT();
    void write(const Shots& shots);
    void write_when_disk_is_ready(const Shots& shots);
    Shots shots_as_entered() const;
    /// A layer without point generation is only now brought to the ground's width. Nothing when that passes MNOP.
    std::optional<Shots> finished_shots() const;

    Frame& frame_;
    FieldBook& book_;
    OpenSection section_;
    EditorScreen screen_;
    ShotEntry entry_;
};

}  // namespace vorentis::klfdat
