#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# What no arm64 processor is here to time: llvm-mca's cycles per round of each arm64 search path's
# inner loop (the one-step scan, where nearly every round of a long search runs), for the given
# cores, and the Neon path's speed-up over the portable one.
#
#   bench/simulate-arm64.sh [-mcpu ...]          default: cortex-a72 cortex-a76 neoverse-n1 neoverse-v2
#
# It needs clang, llvm-mca and the arm64 C++ headers (Debian: clang llvm g++-aarch64-linux-gnu);
# CLANG and LLVM_MCA name other versions. Each kernel file is compiled as the build compiles it,
# by clang for --target=aarch64-linux-gnu -O3 -mcpu=CORE, with the driver's scan of one-step
# blocks kept out of line; llvm-mca then runs that loop's body as it would run round after round.
set -euo pipefail

clang=${CLANG:-clang++}
mca=${LLVM_MCA:-llvm-mca}
cpus=("$@")
[ ${#cpus[@]} -gt 0 ] || cpus=(cortex-a72 cortex-a76 neoverse-n1 neoverse-v2)
paths=(Portable Neon)
iterations=1000

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The kernel file itself, with its scan of one-step blocks inlined into a function of its own,
# and the rounds (two candidates each) that one pass of its loop tests.
write_unit() {
    local path=$1
    cat >"$work/$path.cpp" <<EOF
#include "$root/classifier/${path}Kernel.cpp"

extern "C" [[gnu::flatten]] std::uint64_t ScanOneStepBlocks(
    std::uint64_t n, std::uint64_t blockFirst, std::uint64_t stopBefore)
{
    return ScanBlocks<${path}Lanes, false>(${path}Lanes::SplitDividend(n), blockFirst, stopBefore);
}

extern "C" const int RoundsPerBlock = VectorsPerBlock * ${path}Lanes::Width / 2;
EOF
}

# The largest loop of ScanOneStepBlocks: from a label to the last branch back to it.
extract_loop() {
    awk '
        /^ScanOneStepBlocks:/ { inside = 1; next }
        inside && /^\.Lfunc_end/ { inside = 0 }
        !inside { next }
        /^\.LBB[0-9_]+:/ { label = substr($1, 1, length($1) - 1); start[label] = n; next }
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

cycles_per_round() {
    local path=$1 cpu=$2 assembly="$work/$1-$2.s"
    "$clang" --target=aarch64-linux-gnu -std=c++20 -O3 -mcpu="$cpu" -I"$root/classifier" \
        -S -o "$assembly" "$work/$path.cpp"
    extract_loop "$assembly" >"$work/$path-$cpu.loop"
    [ -s "$work/$path-$cpu.loop" ] || { echo "no loop found in $path's scan for $cpu" >&2; exit 1; }
    local rounds cycles
    rounds=$(rounds_per_block "$assembly")
    cycles=$("$mca" -mtriple=aarch64-linux-gnu -mcpu="$cpu" -iterations=$iterations \
        "$work/$path-$cpu.loop" | awk '/^Total Cycles:/ { print $3 }')
    awk -v c="$cycles" -v i=$iterations -v r="$rounds" 'BEGIN { printf "%.2f", c / i / r }'
}

for path in "${paths[@]}"; do
    write_unit "$path"
done

echo "clang: $("$clang" --version | head -n 1)"
echo "llvm-mca: $("$mca" --version | awk '/LLVM version/ { print $NF }')"
printf '%-14s %18s %18s %8s\n' "-mcpu" "Portable cyc/round" "Neon cyc/round" "speed-up"
for cpu in "${cpus[@]}"; do
    portable=$(cycles_per_round Portable "$cpu")
    neon=$(cycles_per_round Neon "$cpu")
    printf '%-14s %18s %18s %7.1fx\n' "$cpu" "$portable" "$neon" \
        "$(awk -v p="$portable" -v n="$neon" 'BEGIN { print p / n }')"
done
