// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "KnownAnswers.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

// Turns rows of strings into table lines and back. Row escapes each field before it writes the
// tabs between them, so a tab or line break inside a field never looks like a separator;
// ReadKnownAnswers therefore splits at the raw tabs first and unescapes each piece afterwards.
// Fields stay strings throughout, and a caller that expects bits passes them to ParseEncoding.
std::string EscapeField(std::string_view field)
{
    std::string escaped;
    for (const char c : field) {
        // Where char is signed, byte 0xC3 would be negative and reach %02x widened to ffffffc3;
        // the cast keeps it at c3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e || c == '\\') {
            // Backslash, x, two digits and the closing null: a tab becomes \x09.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            escaped += hex;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string UnescapeField(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The second digit sits at i + 3, so that index must exist. A backslash without an x and
        // two more characters behind it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] == 'x') {
            text += static_cast<char>(std::stoi(std::string(field.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

X87Bits ParseEncoding(const std::string& encoding)
{
    // Four hex digits, the colon and sixteen more hex digits make 21 characters, for 16 and 64
    // bits.
    if (encoding.size() != 21 || encoding[4] != ':') {
        throw std::runtime_error("not an x87 encoding: " + encoding);
    }
    return {static_cast<std::uint16_t>(std::stoul(encoding.substr(0, 4), nullptr, 16)),
            std::stoull(encoding.substr(5), nullptr, 16)};
}

std::vector<std::vector<std::string>> ReadKnownAnswers(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read the known answers in " + path);
    }
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.starts_with('#')) {
            continue;
        }
        // A blank line gives a row with no fields, not a row with one empty field.
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(UnescapeField(field));
        }
        // A last field that is empty leaves no field behind the last tab.
        if (line.ends_with('\t')) {
            fields.emplace_back();
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

KnownAnswersWriter::KnownAnswersWriter(const std::string& path, const std::string& about)
    : file_(path, std::ios::trunc)
{
    if (!file_) {
        throw std::runtime_error("cannot write " + path);
    }
    // Each line of the text gets its own #, or the reader would take the second line for a row.
    std::istringstream lines(about);
    for (std::string line; std::getline(lines, line);) {
        file_ << "# " << line << '\n';
    }
}

void KnownAnswersWriter::Row(const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        file_ << (i == 0 ? "" : "\t") << EscapeField(fields[i]);
    }
    file_ << '\n';
    if (!file_) {
        throw std::runtime_error("writing the known answers failed");
    }
}
