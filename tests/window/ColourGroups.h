// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

// The groups a palette keeps a colour of each role for: a window's controls draw in one while it
// is active, in another while it is not, and in the third when they are disabled.
inline constexpr QPalette::ColorGroup ColourGroups[]{QPalette::Active, QPalette::Inactive,
                                                     QPalette::Disabled};
