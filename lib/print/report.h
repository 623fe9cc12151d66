#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/frame/frame.h"
#include "platform/printer.h"

namespace vorentis {

constexpr int report_width = 132;

/// A 132-column report, on the printer or in a text file. The file gets the same lines, but neither page headers
/// nor page breaks. The report counts its own lines, so a listing only says which of them belong together.
class Report {
public:
    /// Sends `PRNSETUP`; a printer that is not ready is an `Error`. Date and time are taken now, for all pages.
    static Report on_printer(Frame& frame);
    /// The file replaces an older one at `finish`, and not before.
    static Report in_file(Frame& frame, std::string path);

    bool is_printed() const { return printer_.has_value(); }

    /// Starts a listing on a fresh page 1, with its page header. `heading` writes what stands under the header of
    /// every later page; that of the first page is the caller's to write, since it often differs.
    void begin_listing(std::string title, std::function<void()> heading = {});
    /// Changes the heading of the pages to come.
    void set_heading(std::function<void()> heading) { heading_ = std::move(heading); }

    /// Starts the next page with the page header alone.
    void PHEADER();
    /// Starts the next page, with header and heading, unless so many lines still fit on this one.
    void make_room(int lines);
    /// Whether so many lines fit on the page. In a file they always do.
    bool has_room(int lines) const { return !is_printed() || lines_left_ >= lines; }

    /// Writes a line, or with `ends_line` false a piece that the next one continues.
    void OUTLINE(std::string_view text, bool ends_line = true);
    void empty_lines(int count = 1);
    /// A line of dashes across the page.
    void rule();

    /// Ejects the page, unless nothing was printed on it.
    void form_feed();
    /// Ejects the last page, or stores the file.
    void finish();

private:
    explicit Report(Frame& frame);

    void print_full_header();

    Frame& frame_;
    std::optional<Printer> printer_;
    std::string path_;
    std::string date_;
    std::string time_;
    std::string title_;
    std::function<void()> heading_;
    int page_ = 0;
    int lines_left_ = 0;
    /// The page in hand, or the whole file.
    std::string pending_;
};

}  // namespace vorentis
