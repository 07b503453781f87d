#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# The search against what this processor allows, on 2^64 - 59 (the largest prime below 2^64, the
# longest search), for each search path this processor runs, and the plain long double loop timed
# beside them:
#   measured   the time of a search, nanoseconds and cycles per candidate 6k +- 1 (counted as the
#              plain loop tries them, whatever a path skips) and the speed-up over the plain loop:
#              medians of REPETITIONS runs in one process, on the thread's own clock, the cycles
#              from a chain of dependent additions (bench/SearchDivisorBenchmark.cpp)
#   bound      llvm-mca's throughput bound ("Block RThroughput") for one pass of the loop where
#              the path spends its time, as the build compiled it, over the candidates one pass
#              covers; "modelled" is llvm-mca's timing of that loop run pass after pass
#   ratio      measured over bound, on this processor's model (marked *) and on others
#
#   bench/search-limit.sh [-r REPETITIONS] [-m MODEL]... [BUILD]
#
# BUILD is a CMake build with the benchmark (build unless given); REPETITIONS is 7 unless given.
# The bounds are worked out on x86 (arm64's are simulated by bench/simulate-arm64.sh).
# The loops are timed on the model llvm-mca has for this processor (the newest Zen it knows, on an
# AMD processor newer than it knows) and on each MODEL (llvm-mca -mcpu=help lists them; skylake
# and icelake-server unless given). Without llvm-mca, objdump and g++ (Debian: llvm, binutils,
# g++) it gives the measured figures alone, and says so. KEEP=1 keeps the loops it fed llvm-mca.
#
# The loop: while the benchmark searches on the path alone, its program counter is read a few
# times (the process stopped for a moment: /proc/PID/syscall), and the innermost loop of the
# compiled benchmark around the most of these addresses is taken, its blocks that leave the loop
# left out. The candidates a pass covers are the driver's block span over 3 (BlockSpan in
# classifier/SearchDriver.h, read by compiling the kernel file).
set -euo pipefail

repetitions=7
models=()
while getopts r:m: option; do
    case $option in
    r) repetitions=$OPTARG ;;
    m) models+=("$OPTARG") ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ ${#models[@]} -gt 0 ] || models=(skylake icelake-server)
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
benchmark=$build/bench/search_divisor_benchmark
# The newest llvm-mca installed knows the most processors.
mca=${LLVM_MCA:-$(compgen -c llvm-mca | sort -V | tail -n 1)}
mca=${mca:-llvm-mca}
cxx=${CXX:-g++}
input=LargestPrimeBelow2To64
[ -x "$benchmark" ] || { echo "no benchmark at $benchmark: build it first" >&2; exit 1; }

work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# --- measured -----------------------------------------------------------------------------------

# The runs in random order, so that what else the machine does weighs alike on every path.
"$benchmark" --benchmark_filter="^$input/" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/measured.csv" 2>"$work/measured.log"

# A path's medians: ns per candidate, cycles per candidate, GHz and the candidates a search tries.
median_of() {
    awk -F, -v name="$input/$1" '
        /^name,/ { gsub(/"/, ""); for (i = 1; i <= NF; i++) column[$i] = i; next }
        { gsub(/"/, "") }
        $1 == name "_median" || $1 == name {
            print $column["ns_per_candidate"], $column["cycles_per_candidate"], $column["GHz"],
                $column["candidates"]
        }
    ' "$work/measured.csv"
}

# The reference first, then the paths in the benchmark's order.
paths=()
while read -r name; do
    paths+=("${name#"$input/"}")
done < <("$benchmark" --benchmark_list_tests --benchmark_filter="^$input/")

# --- the loops and their bound ------------------------------------------------------------------

have_llvm=yes
for tool in "$mca" objdump readelf "$cxx"; do
    command -v "$tool" >/dev/null || { have_llvm="no ($tool is missing)"; break; }
done

# This processor's model among those the installed llvm-mca knows: LLVM's own guess where it has
# one, else the newest Zen that llvm-mca knows up to this AMD processor's generation.
knows_model() {
    { "$mca" -mtriple=x86_64 -mcpu=help </dev/null 2>&1 || true; } |
        awk -v model="$1" '$1 == model { found = 1 } END { exit !found }'
}
this_model() {
    local host family zen
    host=$("$mca" --version | awk '/Host CPU:/ { print $3 }')
    if knows_model "$host"; then
        echo "$host"
        return
    fi
    family=$(awk '/^cpu family/ { print $4; exit }' /proc/cpuinfo)
    if grep -q AuthenticAMD /proc/cpuinfo; then
        case $family in
        23) zen=2 ;;
        25) zen=4 ;;
        *) zen=$((family > 25 ? 5 : 1)) ;;
        esac
        for ((; zen >= 1; zen--)); do
            if knows_model "znver$zen"; then
                echo "znver$zen"
                return
            fi
        done
    fi
    echo generic
}

# The program counter of the benchmark searching on one path, sampled: one address a line, as an
# address of the benchmark's file.
sample_addresses() {
    local path=$1 pid start offset segment_offset segment_address
    "$benchmark" --benchmark_filter="^$input/$path\$" --benchmark_min_time=2 >/dev/null 2>&1 &
    pid=$!
    sleep 0.3
    read -r start offset < <(awk -v file="$(readlink -f "$benchmark")" '
        $2 ~ /x/ && $6 == file { split($1, range, "-"); print range[1], $3; exit }' \
        "/proc/$pid/maps")
    read -r segment_offset segment_address < <(readelf -lW "$benchmark" |
        awk '$1 == "LOAD" && $(NF - 1) ~ /E/ { print $2, $3; exit }')
    local state pc
    for _ in 1 2 3 4 5 6 7 8 9; do
        kill -STOP "$pid"
        state=R
        while [ "$state" != T ]; do
            sleep 0.01
            state=$(awk '{ print $3 }' "/proc/$pid/stat")
        done
        # "-1 sp pc" for a process stopped outside a system call.
        pc=$(awk '$1 == -1 { print $3 }' "/proc/$pid/syscall")
        kill -CONT "$pid"
        [ -z "$pc" ] ||
            printf '%x\n' $((pc - 0x$start + 0x$offset - segment_offset + segment_address))
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The loop where most of the sampled addresses fall (each counted for the innermost loop around
# it), as assembly llvm-mca reads. A loop runs from the target of a branch back within a function
# to that branch. Its body is what lies on a path from its head to the branch back: blocks that
# leave the loop, which the compiler may place between the two, are left out. Branches are
# rewritten to a label at the head or to "out": llvm-mca takes every branch as predicted.
steady_loop() {
    awk '
        function hex(text,    i, value) {
            value = 0
            for (i = 1; i <= length(text); i++)
                value = value * 16 + index("0123456789abcdef", substr(text, i, 1)) - 1
            return value
        }
        function target_of(text,    word) {
            if (text !~ /^(j[a-z]+|loop[a-z]*) +[0-9a-f]+ </) return -1
            split(text, word, / +/)
            return hex(word[2])
        }
        function ends_block(text) { return text ~ /^(j[a-z]+|loop[a-z]*|ret[a-z]*|ud2|hlt)( |$)/ }
        function falls_through(text) { return text !~ /^(jmp|ret[a-z]*|ud2|hlt)( |$)/ }
        FNR == NR { sampled[n_samples++] = hex($1); next }
        /^[0-9a-f]+ <.*>:$/ { function_start = hex($1); next }
        /^ +[0-9a-f]+:\t/ {
            split($0, field, "\t")
            gsub(/[ :]/, "", field[1])
            address[n] = hex(field[1])
            text = field[2]
            sub(/ *#.*/, "", text)
            sub(/ +$/, "", text)
            instruction[n] = text
            target = target_of(text)
            if (target >= function_start && target <= address[n]) {
                first[loops] = target; last[loops] = n; loops++
            }
            n++
        }
        END {
            for (s = 0; s < n_samples; s++) {
                inner = -1
                for (l = 0; l < loops; l++) {
                    if (first[l] <= sampled[s] && sampled[s] <= address[last[l]] &&
                        (inner < 0 || first[l] > first[inner] || last[l] < last[inner]))
                        inner = l
                }
                if (inner >= 0 && ++hits[inner] > hits[best] + 0) best = inner
            }
            if (!(best in hits)) exit 1
            for (i = 0; address[i] < first[best]; i++) {}
            head = i; tail = last[best]
            # Forward from the head: what the loop can reach without leaving it.
            reached[head] = 1
            for (i = head; i <= tail; i++) {
                if (!reached[i]) continue
                if (i < tail && (!ends_block(instruction[i]) || falls_through(instruction[i])))
                    reached[i + 1] = 1
                target = target_of(instruction[i])
                for (j = head; j <= tail && target > address[head]; j++)
                    if (address[j] == target) reached[j] = 1
            }
            # Backward from the branch back: what can reach it. One pass suffices while every
            # branch inside the loop runs forward.
            returns[tail] = 1
            for (i = tail - 1; i >= head; i--) {
                if (!ends_block(instruction[i]) || falls_through(instruction[i]))
                    returns[i] = returns[i + 1]
                target = target_of(instruction[i])
                for (j = i + 1; j <= tail; j++)
                    if (address[j] == target && returns[j]) returns[i] = 1
            }
            print "steady_loop:"
            for (i = head; i <= tail; i++) {
                text = instruction[i]
                if (!reached[i] || !returns[i] || text ~ /^((data16|cs|ds) )*nop/) continue
                target = target_of(text)
                if (target >= 0) {
                    split(text, word, / +/)
                    text = word[1] " " (target == address[head] ? "steady_loop" : "out")
                }
                print "\t" text
            }
        }
    ' "$1" "$work/disassembly"
}

# The candidates 6k +- 1 that one pass of a path's loop covers: a block's span over 3.
candidates_per_pass() {
    local path=$1
    cat >"$work/span.cpp" <<EOF
#include "$root/classifier/${path}Kernel.cpp"
extern "C" const std::uint64_t SpanPerBlock = BlockSpan<${path}Lanes>;
EOF
    "$cxx" -std=c++20 -I"$root/classifier" -I"$root/number" -S -o "$work/span.s" "$work/span.cpp"
    awk '/^SpanPerBlock:/ { getline; print $2 / 3; exit }' "$work/span.s"
}

# Block RThroughput and the modelled cycles a pass, or "n/a" where the model lacks an instruction.
bound_on() {
    local model=$1 loop=$2
    if ! "$mca" -mtriple=x86_64 -mcpu="$model" -iterations=1000 "$loop" >"$work/mca.txt" \
        2>"$work/mca.err"; then
        echo n/a n/a
        return
    fi
    awk '/^Block RThroughput:/ { bound = $3 } /^Total Cycles:/ { cycles = $3 }
        END { print bound, cycles / 1000 }' "$work/mca.txt"
}

if [ "$have_llvm" = yes ]; then
    model=$(this_model)
    objdump -d --no-show-raw-insn "$benchmark" >"$work/disassembly"
fi

# --- the tables ---------------------------------------------------------------------------------

reference_ns=$(median_of Reference | awk '{ print $1 }')
echo "2^64 - 59 on $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)" \
    "(family $(awk '/^cpu family/ { print $4; exit }' /proc/cpuinfo)), medians of $repetitions" \
    "runs in one process, the thread's own time; cycles from the addition chain"
printf '%-10s %9s %9s %9s %7s %9s\n' path search ns/cand GHz cyc/cand speed-up
for path in "${paths[@]}"; do
    read -r ns cycles gigahertz candidates < <(median_of "$path")
    awk -v ns="$ns" -v cycles="$cycles" -v reference="$reference_ns" -v path="$path" \
        -v gigahertz="$gigahertz" -v candidates="$candidates" 'BEGIN {
        printf "%-10s %8.3fs %9.3f %9.2f %7.2f %8.1fx\n", path, ns * candidates * 1e-9, ns,
            gigahertz, cycles, reference / ns }'
done

echo
if [ "$have_llvm" != yes ]; then
    echo "no bounds: llvm-mca $have_llvm"
    exit 0
fi
echo "llvm-mca $("$mca" --version | awk '/LLVM version/ { print $NF }'), cycles per candidate;" \
    "* marks the model taken for this processor"
all_models=("$model")
for m in "${models[@]}"; do
    [ "$m" = "$model" ] || all_models+=("$m")
done
printf '%-10s %-16s %9s %9s %9s %9s\n' path model cand/pass bound modelled measured/bound
for path in "${paths[@]:1}"; do
    read -r _ cycles _ _ < <(median_of "$path")
    sample_addresses "$path" >"$work/$path.samples"
    if ! steady_loop "$work/$path.samples" >"$work/$path.s"; then
        echo "$path: no loop around the addresses sampled"
        continue
    fi
    per_pass=$(candidates_per_pass "$path")
    for m in "${all_models[@]}"; do
        read -r bound modelled < <(bound_on "$m" "$work/$path.s")
        awk -v b="$bound" -v c="$modelled" -v p="$per_pass" -v measured="$cycles" \
            -v path="$path" -v m="$m$([ "$m" != "$model" ] || echo '*')" 'BEGIN {
            if (b == "n/a") printf "%-10s %-16s %9s %9s %9s %9s\n", path, m, p, "n/a", "n/a", "n/a"
            else printf "%-10s %-16s %9s %9.3f %9.3f %8.2fx\n", path, m, p, b / p, c / p,
                measured / (b / p) }'
    done
done
[ -z "${KEEP:-}" ] || echo "the loops and their samples: $work"
