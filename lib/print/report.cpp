/*
 * Collects report lines in pending_ and hands them on in bulk: to the printer page by page, to a
 * file all at once in finish. OUTLINE merely counts lines and does not break a page itself. A
 * listing therefore calls begin_listing first, and make_room before each group of lines that must
 * stay together.
 */
#include "lib/print/report.h"

#include <cstdlib>
#include <utility>

namespace vorentis {

namespace {

constexpr const char* short_header =
    R"(DATE: \      \                                              PAGE:  ####                         )"
    R"(                      TIME: \      \)";
constexpr const char* operator_line =
    R"(OPERATOR:  \                                     \   )"
    R"(TITLE: \                                                       \ DATE: \      \)";
constexpr const char* project_line =
    R"(PROJECT:   \                                     \   )"
    R"(PAGE:  \  \                                                      TIME: \      \)";

}  // namespace

Report::Report(Frame& frame) : frame_(frame), date_(frame.machine.clock.date()), time_(frame.machine.clock.time()) {}

Report Report::on_printer(Frame& frame) {
    Report report(frame);
    // The setup goes to the printer directly, so it is not counted as a line and does not make
    // form_feed eject a page.
    report.printer_.emplace(frame.machine.drives).send(frame.state.PRNSETUP);
    return report;
}

Report Report::in_file(Frame& frame, std::string path) {
    Report report(frame);
    report.path_ = std::move(path);
    return report;
}

void Report::begin_listing(std::string title, std::function<void()> heading) {
    title_ = std::move(title);
    heading_ = std::move(heading);
    page_ = 0;
    PHEADER();
}

void Report::PHEADER() {
    if (!is_printed()) return;
    form_feed();
    ++page_;
    // Set before the header is written, so that its lines count too: with PAGELEN 60 the six lines
    // of the full header leave 54. A negative length asks for the one-line header after page 1, so
    // -60 leaves 59 there.
    lines_left_ = std::abs(frame_.state.PAGELEN);
    if (page_ > 1 && frame_.state.PAGELEN < 0) {
        OUTLINE(masked(short_header, date_, page_, time_));
    } else {
        print_full_header();
    }
}

void Report::print_full_header() {
    const std::string double_rule(report_width, '=');
    OUTLINE(double_rule);
    OUTLINE(blanks(57) + frame_.titles.spaced_title);
    rule();
    OUTLINE(masked(operator_line, frame_.state.OPERNAME, title_, date_));
    OUTLINE(masked(project_line, frame_.state.PROJTITLE, std::to_string(page_), time_));
    OUTLINE(double_rule);
}

void Report::make_room(int lines) {
    if (has_room(lines)) return;
    PHEADER();
    // Empty when the listing gave no heading; calling it then would throw.
    if (heading_) heading_();
}

void Report::OUTLINE(std::string_view text, bool ends_line) {
    pending_ += text;
    if (!ends_line) return;
    pending_ += line_end;
    --lines_left_;
}

void Report::empty_lines(int count) {
    for (int i = 0; i < count; ++i) OUTLINE("");
}

void Report::rule() { OUTLINE(std::string(report_width, '-')); }

void Report::form_feed() {
    // The exchange empties pending_ in the same step, so a second call ejects no blank page.
    if (printer_ && !pending_.empty()) printer_->send(std::exchange(pending_, {}) + '\f');
}

void Report::finish() {
    if (is_printed()) {
        form_feed();
    } else {
        frame_.disk.write(path_, pending_);
    }
}

}  // namespace vorentis
