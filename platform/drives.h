#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorentis {

/// The current drive, and the current directory of each drive. They outlast a program.
struct CurrentDirectories {
    char drive = 'C';
    std::array<std::array<char, 128>, 26> of_drive{};
};

/// Turns DOS paths into host paths. Each drive is a folder of the root; look-ups are case-blind, names are cut
/// to 8.3, new names are upper case, and ".." stops at the root of the drive.
class Drives {
public:
    Drives(std::string root, CurrentDirectories& current) : root_(std::move(root)), current_(current) {}

    const std::string& root() const { return root_; }

    /// The complete upper-case form of a path: "C:\DATA\KLRDPABC.DAT". Error 64 for an impossible name.
    std::string full_path(std::string_view path) const;
    /// Where the file is, or would be, on the host. Error 76 when its directory is missing, 71 when its drive is.
    std::string host_path(std::string_view path) const;
    /// The complete paths, in order, of the files whose names fit a pattern with "?" and "*".
    std::vector<std::string> matching(std::string_view pattern) const;

    bool is_file(std::string_view path) const;
    bool is_directory(std::string_view path) const;

    /// The current directory of the current drive: "C:\OZWL".
    std::string current_directory() const { return full_path("."); }
    /// Sets the current directory of the path's drive; the current drive stays. Error 76 when it is missing.
    void change_directory(std::string_view path);
    /// Error 68 when there is no such drive.
    void change_drive(char letter);

private:
    std::string root_;
    CurrentDirectories& current_;
};

}  // namespace vorentis
