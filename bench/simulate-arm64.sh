#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# The arm64 search paths' speed, simulated, since it is not measured on arm64 hardware: llvm-mca's
# cycles per round of each path's inner loop (the one-step scan, where nearly every round of a
# long search runs), for the given cores, the Neon path's speed-up over the portable one, and
# llvm-mca's throughput bound for the Neon loop ("Block RThroughput"), per round too.
#
#   bench/simulate-arm64.sh [-mcpu ...]          default: cortex-a72 cortex-a76 neoverse-n1 neoverse-v2
#
# What it compiles: each kernel file (classifier/PortableKernel.cpp, classifier/NeonKernel.cpp)
# with one function added, the driver's scan of one-step blocks flattened into it; llvm-mca then
# runs the body of that function's loop as it would run round after round. Each loop is built
# twice:
#   g++     the build that users get: Debian's cross compiler (aarch64-linux-gnu-g++) for generic
#           armv8-a, with the flags CMake gives a Release build (-O3 -DNDEBUG, position-independent
#           code) and cmake/Hardening.cmake's; llvm-mca times that one code on each core
#   clang   clang for --target=aarch64-linux-gnu -O3 -mcpu=CORE, tuned for each core
#
# It needs clang, llvm-mca and the arm64 cross compiler (Debian: clang llvm g++-aarch64-linux-gnu);
# CLANG, LLVM_MCA and GXX name other versions. Without the cross compiler it builds with clang
# alone, and says so; without the arm64 C and C++ library headers that come with it, clang is lent
# this machine's amd64 ones, 64-bit words declared: the loops use only fixed-width integers,
# std::array, memcpy and clang's own arm_neon.h, which come out the same.
set -euo pipefail

clang=${CLANG:-clang++}
mca=${LLVM_MCA:-llvm-mca}
gxx=${GXX:-aarch64-linux-gnu-g++}
cpus=("$@")
[ ${#cpus[@]} -gt 0 ] || cpus=(cortex-a72 cortex-a76 neoverse-n1 neoverse-v2)
paths=(Portable Neon)
iterations=1000
# CMake's Release flags for g++ and the hardening flags the arm64 build takes (cmake/Hardening.cmake;
# _FORTIFY_SOURCE=3 where glibc has it), as build-arm64/compile_commands.json shows them.
release_flags=(-fstack-protector-strong -fstack-clash-protection -mbranch-protection=standard
    -D_FORTIFY_SOURCE=3 -O3 -DNDEBUG -fPIC -std=c++20)

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The kernel file itself, with its scan of one-step blocks inlined into a function of its own,
# and the rounds (two candidates each) of the plain loop that one pass of its loop covers.
write_unit() {
    local path=$1
    cat >"$work/$path.cpp" <<EOF
#include "$root/classifier/${path}Kernel.cpp"

extern "C" [[gnu::flatten]] std::uint64_t ScanOneStepBlocks(
    std::uint64_t n, std::uint64_t blockFirst, std::uint64_t stopBefore)
{
    return ScanBlocks<${path}Lanes, false>(${path}Lanes::SplitDividend(n), blockFirst, stopBefore);
}

// Rounds of the plain 6k +- 1 loop a block covers, whatever the path's wheel skips.
extern "C" const int RoundsPerBlock = BlockSpan<${path}Lanes> / 6;
EOF
}

# The largest loop of ScanOneStepBlocks: from a label to the last branch back to it. Labels are
# .LBB0_3 in clang's output and .L3 in g++'s.
extract_loop() {
    awk '
        /^ScanOneStepBlocks:/ { inside = 1; next }
        inside && (/^\.Lfunc_end/ || /^[ \t]*\.size[ \t]+ScanOneStepBlocks,/) { inside = 0 }
        !inside { next }
        /^\.L[A-Za-z0-9_]+:/ { label = substr($1, 1, length($1) - 1); start[label] = n; next }
        /^[ \t]*([.\/#]|$)/ { next }
        {
            line[n++] = $0
            target = $NF
            if (target in start && n - start[target] > best) {
                best = n - start[target]; from = start[target]; to = n
            }
        }
        END { for (i = from; i < to; i++) print line[i] }
    ' "$1"
}

rounds_per_block() {
    awk '/^RoundsPerBlock:/ { getline; print $2; exit }' "$1"
}

# Assembly of a path's unit: "gxx" once for every core, or "clang" tuned for the core.
compile() {
    local compiler=$1 path=$2 cpu=$3 assembly=$4
    if [ "$compiler" = gxx ]; then
        "$gxx" "${release_flags[@]}" -I"$root/classifier" -S -o "$assembly" "$work/$path.cpp"
    else
        "$clang" --target=aarch64-linux-gnu -std=c++20 -O3 -mcpu="$cpu" -I"$root/classifier" \
            "${lent_headers[@]}" -S -o "$assembly" "$work/$path.cpp"
    fi
}

# llvm-mca's cycles a round, run pass after pass, and its throughput bound ("Block RThroughput").
cycles_per_round() {
    local compiler=$1 path=$2 cpu=$3
    local assembly="$work/$compiler-$path-$cpu.s" loop="$work/$compiler-$path-$cpu.loop"
    compile "$compiler" "$path" "$cpu" "$assembly"
    extract_loop "$assembly" >"$loop"
    [ -s "$loop" ] || { echo "no loop found in $compiler's $path scan for $cpu" >&2; exit 1; }
    local rounds
    rounds=$(rounds_per_block "$assembly")
    "$mca" -mtriple=aarch64-linux-gnu -mcpu="$cpu" -iterations=$iterations "$loop" |
        awk -v i=$iterations -v r="$rounds" '
            /^Total Cycles:/ { cycles = $3 }
            /^Block RThroughput:/ { bound = $3 }
            END { printf "%.2f %.2f\n", cycles / i / r, bound / r }'
}

for path in "${paths[@]}"; do
    write_unit "$path"
done

compilers=(gxx clang)
if command -v "$gxx" >/dev/null; then
    echo "g++: $("$gxx" --version | head -n 1), ${release_flags[*]}"
else
    compilers=(clang)
    echo "g++: none, $gxx is not installed"
fi
lent_headers=()
if ! echo '#include <cstdint>' | "$clang" --target=aarch64-linux-gnu -std=c++20 -x c++ \
    -fsyntax-only - 2>/dev/null; then
    mkdir -p "$work/lent/bits" "$work/lent/gnu"
    printf '#define %s\n' '__WORDSIZE 64' '__WORDSIZE_TIME64_COMPAT32 0' '__SYSCALL_WORDSIZE 64' \
        >"$work/lent/bits/wordsize.h"
    : >"$work/lent/gnu/stubs.h"
    cxx_headers=$(find /usr/include/c++ -mindepth 1 -maxdepth 1 | sort -V | tail -n 1)
    lent_headers=(-isystem "$work/lent" -isystem "$cxx_headers"
        -isystem "/usr/include/x86_64-linux-gnu/c++/${cxx_headers##*/}"
        -isystem /usr/include/x86_64-linux-gnu)
    echo "headers: no arm64 C and C++ library headers; clang is lent $cxx_headers and glibc's" \
        "amd64 ones"
fi
echo "clang: $("$clang" --version | head -n 1), --target=aarch64-linux-gnu -O3 -mcpu=CORE"
echo "llvm-mca: $("$mca" --version | awk '/LLVM version/ { print $NF }'), $iterations iterations"
echo "cycles per round (two candidates) of the one-step scan"
printf '%-8s %-14s %18s %18s %8s %11s\n' "compiler" "-mcpu" "Portable cyc/round" "Neon cyc/round" \
    "speed-up" "Neon bound"
for compiler in "${compilers[@]}"; do
    for cpu in "${cpus[@]}"; do
        read -r portable _ < <(cycles_per_round "$compiler" Portable "$cpu")
        read -r neon neon_bound < <(cycles_per_round "$compiler" Neon "$cpu")
        printf '%-8s %-14s %18s %18s %7.1fx %11s\n' "${compiler/gxx/g++}" "$cpu" "$portable" \
            "$neon" "$(awk -v p="$portable" -v n="$neon" 'BEGIN { print p / n }')" "$neon_bound"
    done
done
