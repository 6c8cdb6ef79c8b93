// Typed errors raised by the core and caught by the commands that report them.
#pragma once

#include <QString>
#include <stdexcept>

namespace tw {

// A field or table index outside its bounds, or a number that does not fit where it must go
// (what the old runtime called "subscript out of range" and "overflow").
class RangeError : public std::runtime_error
{
public:
    explicit RangeError(const char* what) : std::runtime_error(what) {}
};

} // namespace tw
