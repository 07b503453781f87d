// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SearchPath.h"

#include "SearchKernels.h"

#if defined(__x86_64__) || defined(__i386__)
#define QUANDREL_X86_KERNELS 1
#else
#define QUANDREL_X86_KERNELS 0
#endif

#include <cmath>

namespace {

std::uint64_t IntegerSquareRoot(std::uint64_t x)
{
    // A first guess within a few units of the root, which the loops below make exact.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(x)));
    using Wide = unsigned __int128;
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
    const std::uint64_t rounds = 1 + (IntegerSquareRoot(x) + 1) / 6;
    return 6 * rounds + 1;
}

const char* SearchPathName(SearchPath path)
{
    switch (path) {
    case SearchPath::Portable:
        return "Portable";
    case SearchPath::Avx2:
        return "Avx2";
    case SearchPath::Avx512:
        return "Avx512";
    }
    return "Unknown";
}

bool IsSearchPathSupported(SearchPath path)
{
    switch (path) {
    case SearchPath::Portable:
        return true;
#if QUANDREL_X86_KERNELS
    case SearchPath::Avx2:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case SearchPath::Avx512:
        return __builtin_cpu_supports("avx512f");
#else
    // Other processors build only the portable kernel.
    case SearchPath::Avx2:
    case SearchPath::Avx512:
        return false;
#endif
    }
    return false;
}

SearchPath FastestSupportedSearchPath()
{
    for (SearchPath path : {SearchPath::Avx512, SearchPath::Avx2}) {
        if (IsSearchPathSupported(path)) {
            return path;
        }
    }
    return SearchPath::Portable;
}

namespace {

const SearchKernel& KernelOf(SearchPath path)
{
#if QUANDREL_X86_KERNELS
    switch (path) {
    case SearchPath::Avx2:
        return Avx2Kernel;
    case SearchPath::Avx512:
        return Avx512Kernel;
    case SearchPath::Portable:
        break;
    }
#else
    static_cast<void>(path);
#endif
    return PortableKernel;
}

} // namespace

bool DividesOnPath(SearchPath path, std::uint64_t n, std::uint64_t d)
{
    return KernelOf(path).Divides(n, d);
}

bool SearchDivisorOnPath(SearchPath path, ExtendedReal x, ExtendedReal& FirstFactor)
{
    const auto n = static_cast<std::uint64_t>(x);
    const std::uint64_t divisor = KernelOf(path).FirstDivisor(n, LastCandidate(n));
    FirstFactor = static_cast<ExtendedReal>(divisor);
    return divisor == 0;
}
