// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "X87Bits.h"

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The known-answer table's files: text, one question and its answers a line, fields separated by
// tabs, every byte outside printable ASCII (and the backslash) written \xHH; lines that begin
// with # are comments.

std::string EscapeField(std::string_view field);
std::string UnescapeField(std::string_view field);

// "sign and exponent:significand" in hex, as EncodingOf writes it.
X87Bits ParseEncoding(const std::string& encoding);

// Every line of the file but its comments, split into fields and unescaped. Throws when the file
// cannot be read.
std::vector<std::vector<std::string>> ReadKnownAnswers(const std::string& path);

class KnownAnswersWriter {
public:
    // Starts the file with the comment lines of `about`.
    KnownAnswersWriter(const std::string& path, const std::string& about);
    void Row(const std::vector<std::string>& fields);

private:
    std::ofstream file_;
};
