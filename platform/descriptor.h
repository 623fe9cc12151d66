#pragma once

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

    int number() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

    long size() const;
    std::string read_all() const;
    void write_all(std::string_view bytes) const;

private:
    int number_;
};

/// The numbered error that stands for the present `errno`.
Error host_error(int line = __builtin_LINE());

}  // namespace vorentis
