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
unformatted=0
while IFS= read -r -d '' file; do
  if ! "$formatter" --dry-run -Werror "$file" > /dev/null 2>&1; then
    echo "$file: does not match .clang-format (clang-format -i $file)"
    unformatted=$((unformatted + 1))
  fi
done < <(find src tests bench resources \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "$unformatted" -ne 0 ]; then
  echo "$unformatted files do not match .clang-format"
  exit 1
fi
echo "every C++ file matches .clang-format"
