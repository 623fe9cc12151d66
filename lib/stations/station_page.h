#pragma once

#include <initializer_list>

#include "lib/frame/frame.h"
#include "lib/stations/station_list.h"

namespace vorentis {

/// Shows a station list in pages of three columns of ten, and moves a pointer through it.
class StationPage {
public:
    /// Before an entry, the pointer can also stand after the last one.
    enum class Pointer { at_entry, before_entry };

    StationPage(Frame& frame, const StationList& list) : frame_(frame), list_(list) {}

    int current() const { return current_; }
    /// Draws the page that holds the current entry.
    void draw();
    /// Moves the pointer as the user asks, until any other key is pressed; returns that key.
    Key wait_for_command(Pointer pointer);
    /// The same, until one of these keys is pressed.
    Key indicate(Pointer pointer, std::initializer_list<Key> commands);
    /// The field in which the current entry's station is typed.
    Field station_field(double low, double high) const;

private:
    Key wait_with_pointer(Pointer pointer);

    Frame& frame_;
    const StationList& list_;
    int current_ = 0;
};

}  // namespace vorentis
