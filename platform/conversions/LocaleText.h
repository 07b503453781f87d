// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <langinfo.h>
#include <locale.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// A locale of newlocale's, freed with the handle; null where the locale could not be loaded.
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)>;

// The named locale's data for the categories of categoryMask (LC_TIME_MASK, ...), the rest C's.
LocaleHandle OpenLocale(int categoryMask, const char* name);

// text converted with iconv from one codeset to another, by the names iconv and nl_langinfo use
// ("EUC-KR", "UTF-8", "WCHAR_T"). Nothing when iconv has no such conversion or text does not
// decode.
std::optional<std::string> ConvertCodeset(std::string_view text, const char* from, const char* to);

// One string of a locale's data (item as nl_langinfo_l takes it) in UTF-8, decoded from the
// codeset its category was built for: codesetItem is _NL_TIME_CODESET for LC_TIME's strings,
// _NL_NUMERIC_CODESET for LC_NUMERIC's. Nothing when it does not decode.
std::optional<std::string> LocaleString(locale_t locale, nl_item item, nl_item codesetItem);
