#!/usr/bin/env bash
# SPDX-FileCopyrightText: the Quandrel developers
# SPDX-License-Identifier: MIT

# Gives every file git tracks that has no SPDX licence line the project's copyright and licence
# lines, in the comment syntax of its type, so that `reuse lint` passes. Files already marked are
# left as they are, so it can run again after new files come. Files that cannot hold a comment
# belong in .reuse/dep5; one of unknown type that is not listed there stops the run.
set -euo pipefail
cd "$(dirname "$0")/.."

# Spelled in two parts, so that `reuse lint` does not take them for this file's own lines.
spdx=SPDX
copyright="$spdx-FileCopyrightText: the Quandrel developers"
licence="$spdx-License-Identifier: MIT"

# The file patterns .reuse/dep5 declares (its "Files:" lines).
mapfile -t declared < <(sed -n 's/^Files: *//p' .reuse/dep5 | tr ' ' '\n' | sed '/^$/d')

is_declared() {
    local pattern
    for pattern in "${declared[@]}"; do
        # shellcheck disable=SC2053 # the pattern is a glob
        [[ $1 == $pattern ]] && return 0
    done
    return 1
}

# Prints "START|END|KEEP": how a comment line starts and ends in the file's syntax, and how many
# of its first lines must stay first; nothing when the type is unknown.
comment_style() {
    local file=$1 first
    first=$(head -n1 -- "$file")
    case $first in
    '#!'*)
        echo '#||1'
        return
        ;;
    '<?xml'*)
        echo '<!--|-->|1'
        return
        ;;
    '/* XPM */'*)
        echo '/*|*/|1'
        return
        ;;
    esac
    case $file in
    *.cpp | *.h) echo '//||0' ;;
    *CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop | *.desktop.in | .gitignore | \
        .clang-format | *.yml | *.yaml | *.toml) echo '#||0' ;;
    *.md | *.xml | *.xml.in | *.svg) echo '<!--|-->|0' ;;
    *.[1-9]) echo '.\"||0' ;;
    esac
}

unknown=()
added=0
while IFS= read -r -d '' file; do
    case $file in
    LICENSE | LICENSES/* | .reuse/*) continue ;;
    esac
    if [ ! -f "$file" ] || [ -L "$file" ]; then
        continue
    fi
    # grep reads all 20 lines (no -q), so head never dies of a closed pipe under pipefail.
    if head -n 20 -- "$file" | grep -F "${licence%%:*}:" >/dev/null; then
        continue
    fi
    is_declared "$file" && continue
    style=$(comment_style "$file")
    if [ -z "$style" ]; then
        unknown+=("$file")
        continue
    fi
    IFS='|' read -r start end keep <<<"$style"
    header=$(printf '%s %s%s\n' "$start" "$copyright" "${end:+ $end}" "$start" "$licence" \
        "${end:+ $end}")
    scratch=$(mktemp)
    {
        head -n "$keep" -- "$file"
        printf '%s\n' "$header"
        # A blank line parts the licence from the file's own opening comment, unless the file
        # opened with a line that had to stay first and the header follows it.
        [ "$keep" -ne 0 ] || echo
        tail -n +"$((keep + 1))" -- "$file"
    } >"$scratch"
    # Writing through the file keeps its mode, an executable script stays executable.
    cat "$scratch" >"$file"
    rm -f "$scratch"
    added=$((added + 1))
done < <(git ls-files -z)

echo "SPDX lines added to $added files."
if [ ${#unknown[@]} -ne 0 ]; then
    echo "No comment syntax known for these; add one here or declare them in .reuse/dep5:" >&2
    printf '  %s\n' "${unknown[@]}" >&2
    exit 1
fi
