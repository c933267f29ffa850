#!/usr/bin/env bash
# Formats our C++ sources with the style in .clang-format (clang-format 15, tools/install-deps.sh).
#   tools/format.sh          formats every file in place
#   tools/format.sh --check  changes nothing; lists the files that differ and fails if there are any
# Only files tracked by git are looked at, so build trees and downloaded content never are.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fix
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  --fix) mode=fix ;;
  *) echo "usage: tools/format.sh [--check|--fix]" >&2; exit 2 ;;
esac

formatter=clang-format-15
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is missing: run tools/install-deps.sh" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
jobs=$(nproc 2>/dev/null || echo 2)

if [[ $mode == fix ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$jobs" "$formatter" -i
  exit 0
fi

mapfile -t differing < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$jobs" -I{} sh -c '"$0" "$1" | cmp -s - "$1" || echo "$1"' "$formatter" {} | sort)
if ((${#differing[@]} > 0)); then
  printf '%s\n' "${differing[@]}"
  echo "${#differing[@]} file(s) differ from .clang-format: run tools/format.sh" >&2
  exit 1
fi
