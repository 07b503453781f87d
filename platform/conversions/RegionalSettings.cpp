// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "RegionalSettings.h"

#include "LocaleText.h"

#include <langinfo.h>
#include <locale.h>

namespace {

// The first UTF-8 encoded character of text.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty()) {
        return text;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length of a UTF-8 sequence: 0xD9, for example, starts a two-byte
    // one. substr stops at the end of the text if fewer bytes follow.
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    return text.substr(0, length);
}

} // namespace

std::string ReadDecimalSeparator(const char* localeName)
{
    // Taken from the struct's own initializer, so the default is written in one place.
    const std::string fallback = RegionalSettings{}.DecimalSeparator;
    const LocaleHandle locale = OpenLocale(LC_NUMERIC_MASK, localeName);
    if (locale == nullptr) {
        return fallback;
    }
    // A separator that does not decode becomes empty here and so shares the fallback with an empty
    // one.
    const std::string separator =
        FirstCharacter(LocaleString(locale.get(), RADIXCHAR, _NL_NUMERIC_CODESET).value_or(""));
    return separator.empty() ? fallback : separator;
}

RegionalSettings ReadRegionalSettings()
{
    RegionalSettings settings;
    settings.DecimalSeparator = ReadDecimalSeparator();
    settings.Time = ReadTimeFormat();
    return settings;
}
