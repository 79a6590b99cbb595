#!/usr/bin/env bash
# Fails when a C++ file differs from the project's one style. The style is clang-format 14's
# (Debian 12's); another version formats some constructs differently, so it is refused
# rather than reporting differences that are not ours.
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
version=$("$format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "format check needs clang-format 14, found: $("$format" --version)" >&2
  exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" --dry-run --Werror
echo "format: every C++ file is in the house style"
