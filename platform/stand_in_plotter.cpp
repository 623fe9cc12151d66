#include "platform/stand_in_plotter.h"

namespace vorentis {
namespace {

struct Exchange {
    std::string_view message_end;
    std::string_view answer;
};

constexpr Exchange exchanges[] = {
    // HP-GL: where the pen is, and how much room the buffer has.
    {"OA;", "0,0,0\r"},
    {"\x1b.B", "1024\r"},
    // DM/PL: pen, status, position, window and viewport.
    {"ER ", "001,000,(000000,000000),(000000,000000,036000,024000),(000000,000000,036000,024000)\r"},
    // DM/PL and MOVECODE: the line was taken.
    {"\r\n", "\r"},
};

}  // namespace

std::string_view stand_in_answer(std::string_view message) {
    for (const Exchange& exchange : exchanges) {
        if (message.ends_with(exchange.message_end)) return exchange.answer;
    }
    return {};
}

}  // namespace vorentis
