#!/usr/bin/env bash
# Every C++ file of the project matches .clang-format: prints each file that does not and fails.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
formatter=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
# One formatter a core, a batch of files each; a file that does not match is named in its
# warnings ("file:line:col: ... code should be clang-formatted").
jobs=$(nproc 2> /dev/null || echo 2)
report=$(find src tests bench resources \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
         xargs -0 -n 20 -P "$jobs" "$formatter" --dry-run -Werror 2>&1 > /dev/null || true)
unformatted=$(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (error|warning)' <<< "$report" |
              cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
  while IFS= read -r file; do
    echo "$file: does not match .clang-format (clang-format -i $file)"
  done <<< "$unformatted"
  echo "$(wc -l <<< "$unformatted") files do not match .clang-format"
  exit 1
fi
if grep -q . <<< "$report"; then
  echo "$report"
  exit 1
fi
echo "every C++ file matches .clang-format"
