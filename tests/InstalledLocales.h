// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The names `locale -a` lists: every locale this system can load, legacy codesets included.
inline std::vector<std::string> InstalledLocales()
{
    std::vector<std::string> locales;
    const std::unique_ptr<FILE, int (*)(FILE*)> list(popen("locale -a", "r"), pclose);
    if (list == nullptr) {
        return locales;
    }
    char line[256];
    while (fgets(line, sizeof line, list.get()) != nullptr) {
        std::string name(line);
        name.erase(name.find_last_not_of("\r\n") + 1);
        locales.push_back(name);
    }
    return locales;
}
