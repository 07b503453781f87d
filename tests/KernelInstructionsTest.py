# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

"""Reads the machine code each search kernel reaches in a linked program.

The kernels share one driver, compiled once per kernel with that kernel's target. Were any of
it merged across kernels at link time, the portable path could run AVX-512 instructions (and
fault on a processor without them) while every result stayed right: only the code shows it.
"""
import re
import subprocess
import sys

FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")
BRANCH_TARGET = re.compile(r"\b(?:call|jmp)\w*\s+[0-9a-f]+ <([^>+]+)(?:\+0x[0-9a-f]+)?>")


def read_functions(program):
    listing = subprocess.run(["objdump", "-d", "-C", "--no-show-raw-insn", program],
                             check=True, capture_output=True, text=True).stdout
    functions, current = {}, None
    for line in listing.splitlines():
        if match := FUNCTION.match(line):
            current = functions.setdefault(match.group(1), [])
        elif current is not None and "\t" in line:
            current.append(line.split("\t", 1)[1].strip())
    return functions


def reached_from(functions, lanes):
    """The instructions of the kernel's entry points and of every function they branch to.

    The compiler may split part of an entry point into a clone of its own ("[clone .part.0]"),
    which the entry point branches to.
    """
    pending = [name for name in functions
               if re.search(rf" \(anonymous namespace\)::(FirstDivisor|Divides)"
                           rf"<\(anonymous namespace\)::{lanes}>\(", name)
               and " [clone " not in name]
    if len(pending) != 2:
        sys.exit(f"expected the two entry points of {lanes}, found {pending}")
    seen, instructions = set(pending), []
    while pending:
        body = functions[pending.pop()]
        instructions += body
        for instruction in body:
            target = BRANCH_TARGET.search(instruction)
            if target and "@plt" not in target.group(1) and target.group(1) in functions \
                    and target.group(1) not in seen:
                seen.add(target.group(1))
                pending.append(target.group(1))
    return instructions


def main(program):
    functions = read_functions(program)
    portable = reached_from(functions, "PortableLanes")
    avx2 = reached_from(functions, "Avx2Lanes")
    avx512 = reached_from(functions, "Avx512Lanes")
    failures = []
    if any(i.startswith("v") or re.search(r"%[yz]mm", i) for i in portable):
        failures.append("the portable kernel reaches AVX instructions (VEX or EVEX coded)")
    if not any("%ymm" in i for i in avx2):
        failures.append("the AVX2 kernel uses no 256-bit registers")
    if any("%zmm" in i for i in avx2):
        failures.append("the AVX2 kernel reaches AVX-512 instructions")
    if not any("%zmm" in i for i in avx512):
        failures.append("the AVX-512 kernel uses no 512-bit registers")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
