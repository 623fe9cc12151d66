#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/error.h"

namespace vorentis {

/// An open host file, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    /// Opens a host path with the flags of open(2), or raises the numbered error that fits.
    static Descriptor open(const std::string& host_path, int flags);
    /// The same for a file that the system reads: a plain file of at most `largest_file` bytes. A pipe or a device in
    /// its place, which would hang the program or fill its memory, is error 75; a larger file error 7.
    static Descriptor open_plain_file(const std::string& host_path, int flags);
    static constexpr long largest_file = 256L << 20;

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

    long size() const;
    /// Error 7 when there are more than `most` bytes: what never ends is not read for ever.
    std::string read_all(long most = largest_file) const;
    /// Reads into the bytes until they are full or the file ends, and tells how many it read.
    std::size_t read_into(std::span<char> bytes) const;
    void write_all(std::string_view bytes) const;

private:
    int number_;
};

/// The numbered error that stands for the present `errno`.
Error host_error(int line = __builtin_LINE());

}  // namespace vorentis
