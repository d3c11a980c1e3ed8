#!/usr/bin/env bash
# Follows the recipe for a new calculator (docs/maintaining.md) in a scratch copy of the tree:
# adds a sixth calculator (tests/recipe/add-linear.py: its own files, then one entry in each
# shared file), checks that it touched no more shared files of code and tests than the recipe
# names (at most eight), then builds the copy with the dev preset and runs the whole suite there,
# so that every test that walks the calculators takes the new one without another edit.
#
#   scripts/check-recipe.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
case "${1:-}" in
  -j) jobs=$2 ;;
  -j*) jobs=${1#-j} ;;
  '') ;;
  *) echo "usage: scripts/check-recipe.sh [-j N]" >&2; exit 2 ;;
esac

scratch=${TALVANE_RECIPE_DIR:-$PWD/build/recipe}
rm -rf "$scratch"
mkdir -p "$scratch/src"
git ls-files -co --exclude-standard -z | xargs -0 cp --parents -t "$scratch/src"

changed=$(python3 tests/recipe/add-linear.py "$scratch/src")
# The recipe's shared files of code and tests; the user's documents come besides.
allowed="res/resource.h res/MainMenu.cpp res/ResourceTable.cpp calculators/Exercises.cpp
app/Calculators.h calculators/CMakeLists.txt res/CMakeLists.txt tests/CMakeLists.txt"
documents="README.md help/guide.html cli/talvane-cli.1 cli/talvane-cli.en.1"
code=0
for file in $changed; do
  if grep -qxF "$file" <<<"$(tr ' ' '\n' <<<"$documents")"; then
    continue
  fi
  if ! grep -qxF "$file" <<<"$(tr ' \n' '\n\n' <<<"$allowed")"; then
    echo "check-recipe: the new calculator touched $file, which the recipe does not name" >&2
    exit 1
  fi
  code=$((code + 1))
done
if [ "$code" -gt 8 ]; then
  echo "check-recipe: $code shared files of code and tests, more than eight" >&2
  exit 1
fi
echo "check-recipe: the sixth calculator touched $code shared files of code and tests:" $changed

cd "$scratch/src"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset dev -j "$jobs" --output-on-failure
