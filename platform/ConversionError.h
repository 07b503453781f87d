#pragma once

#include <stdexcept>

// Raised when text cannot be turned into a number; the message is shown to the user.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
