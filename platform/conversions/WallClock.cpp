#include "WallClock.h"

WallClock SystemWallClock()
{
    return [] { return std::chrono::system_clock::now(); };
}
