// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SearchPath.h"

#include "SearchKernels.h"

#include <cmath>

namespace {

#if QUANDREL_PROCESSOR_IS_X86
// The path needs FMA as well as AVX2. The processor reports the two features separately, so both
// are asked for.
bool HasAvx2()
{
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

bool HasAvx512()
{
    return __builtin_cpu_supports("avx512f");
}
#endif

struct PathEntry {
    SearchPath Path;
    const char* Name;
    // Null where this processor's build has no kernel for the path.
    bool (*IsSupported)();
    // Null exactly where IsSupported is null, so a path must be known to be supported before its
    // kernel is followed.
    const SearchKernel* Kernel;
};

bool Always()
{
    return true;
}

// Other processors build the portable kernel alone.
const PathEntry Paths[] = {
    {SearchPath::Portable, "Portable", Always, &PortableKernel},
#if QUANDREL_PROCESSOR_IS_X86
    {SearchPath::Avx2, "Avx2", HasAvx2, &Avx2Kernel},
    {SearchPath::Avx512, "Avx512", HasAvx512, &Avx512Kernel},
#else
    {SearchPath::Avx2, "Avx2", nullptr, nullptr},
    {SearchPath::Avx512, "Avx512", nullptr, nullptr},
#endif
#if QUANDREL_PROCESSOR_IS_ARM64
    // Advanced SIMD is part of every arm64 processor.
    {SearchPath::Neon, "Neon", Always, &NeonKernel},
#else
    {SearchPath::Neon, "Neon", nullptr, nullptr},
#endif
};

const PathEntry& EntryOf(SearchPath path)
{
    for (const PathEntry& entry : Paths) {
        if (entry.Path == path) {
            return entry;
        }
    }
    // Reached only by a value outside the enumeration, since each enumerator has an entry. The
    // portable entry must stay first in the table for this.
    return Paths[0];
}

std::uint64_t IntegerSquareRoot(std::uint64_t x)
{
    // A first guess within a few units of the root, which the loops below make exact.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(x)));
    using Wide = unsigned __int128;
    // The square needs 128 bits: for x = 2^64 - 1 the conversion to double rounds up to 2^64 and
    // the guess is 2^32, whose square would wrap to 0 in 64 bits and pass as small enough. Here it
    // compares greater, and one step down gives 2^32 - 1.
    while (Wide{root} * root > x) {
        --root;
    }
    while (Wide{root + 1} * (root + 1) <= x) {
        ++root;
    }
    return root;
}

} // namespace

std::uint64_t LastCandidate(std::uint64_t x)
{
    // Round k runs while 6(k - 1) - 1 <= root, so k - 1 goes up to (root + 1) / 6, and the leading
    // 1 is the round that runs for any x. For x = 120 the root is 10, giving 2 rounds and last
    // candidate 13; for x = 121 it is 11, giving 3 rounds and 19.
    const std::uint64_t rounds = 1 + (IntegerSquareRoot(x) + 1) / 6;
    return 6 * rounds + 1;
}

const char* SearchPathName(SearchPath path)
{
    return EntryOf(path).Name;
}

bool IsSearchPathSupported(SearchPath path)
{
    const PathEntry& entry = EntryOf(path);
    return entry.IsSupported != nullptr && entry.IsSupported();
}

SearchPath FastestSupportedSearchPath()
{
    // Widest vectors first, as the first supported path wins.
    for (SearchPath path : {SearchPath::Avx512, SearchPath::Avx2, SearchPath::Neon}) {
        if (IsSearchPathSupported(path)) {
            return path;
        }
    }
    return SearchPath::Portable;
}

bool DividesOnPath(SearchPath path, std::uint64_t n, std::uint64_t d)
{
    return EntryOf(path).Kernel->Divides(n, d);
}

bool SearchDivisorOnPath(SearchPath path, ExtendedReal x, ExtendedReal& FirstFactor)
{
    const auto n = static_cast<std::uint64_t>(x);
    const std::uint64_t divisor = EntryOf(path).Kernel->FirstDivisor(n, LastCandidate(n));
    FirstFactor = static_cast<ExtendedReal>(divisor);
    // True means no divisor was met, and FirstFactor is then 0. For x = 77 the candidates run up
    // to 13 and 7 divides, so FirstFactor is 7 and the result false.
    return divisor == 0;
}
