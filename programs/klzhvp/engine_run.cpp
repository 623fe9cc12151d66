#include "programs/klzhvp/engine_run.h"

#include <string>

#include "platform/error.h"

namespace vorentis::klzhvp {
namespace {

constexpr const char* engine_directory = R"(C:\ZHV\ZHVEXE)";
constexpr const char* engine = R"(C:\ZHV\ZHVEXE\KLSECT)";
constexpr const char* control_file = R"(C:\ZHV\ZHVEXE\KLSECT.INT)";
constexpr const char* status_file = R"(C:\ZHV\ZHVEXE\KLSECT.MES)";

/// The engine looks for the map in the current directory. Afterwards both drives are as they were.
void run_in(Machine& machine, const std::string& directory) {
    Drives& drives = machine.drives;
    const char home_drive = drives.current_directory().front();
    drives.change_drive(directory.front());
    const std::string directory_before = drives.current_directory();
    const auto come_back = [&] {
        drives.change_directory(directory_before);
        drives.change_drive(home_drive);
    };
    try {
        drives.change_directory(directory + '.');
        machine.run(engine);
    } catch (...) {
        come_back();
        throw;
    }
    come_back();
}

}  // namespace

std::optional<EngineStatus> RUNSECT(Machine& machine, const ContourMap& map, std::string_view section_lines) {
    if (!machine.drives.is_directory(engine_directory)) return std::nullopt;
    Disk& disk = machine.disk;
    // The status of an earlier run must not pass for this one's.
    disk.remove(status_file);
    disk.write(map.directory + KLZHVIN, section_lines);
    disk.write(control_file, control_text(map.name));
    run_in(machine, map.directory);
    disk.remove(map.directory + KLZHVIN);
    disk.remove(control_file);

    // Sections that the engine left when it failed, or broke off, belong to no run that will read them.
    const std::string output = map.directory + KLZHVOUT;
    std::optional<EngineStatus> status;
    try {
        status = read_status(TextReader(disk.read_if_present(status_file).value_or("")));
    } catch (const Error&) {
        disk.remove(output);
        throw;
    }
    disk.remove(status && status->code == 0 ? status_file : output);
    return status;
}

}  // namespace vorentis::klzhvp
