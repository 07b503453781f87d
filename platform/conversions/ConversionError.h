// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

// Raised when text cannot be turned into a number; the message is shown to the user.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& message)
        : std::runtime_error(message), message_(message)
    {
    }

    // The whole message: what() stops at the first NUL, and the text quoted in it may hold one.
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};
