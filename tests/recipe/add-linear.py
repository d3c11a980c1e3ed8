#!/usr/bin/env python3
"""Adds a sixth calculator, "Линейное" (A·x + B = 0), to a copy of the tree as the recipe in
docs/maintaining.md says a newcomer would: the calculator's own files (tests/recipe/linear/,
copied to their places), then one entry in each shared file. Prints every existing file it changed, one a line.

    tests/recipe/add-linear.py TREE

An anchor that is no longer where it was fails with the file and the anchor: the recipe, or this
script, needs bringing up to date with the shared file.
"""
import pathlib
import re
import shutil
import sys

tree = pathlib.Path(sys.argv[1])
kit = pathlib.Path(__file__).resolve().parent / "linear"
changed = []


def insert(path, anchor, text, before=False):
    """Puts text right after (or before) the first occurrence of anchor in the file."""
    file = tree / path
    content = file.read_text(encoding="utf-8")
    at = content.find(anchor)
    if at < 0:
        sys.exit(f"add-linear: {path}: the anchor {anchor!r} is gone")
    at = at if before else at + len(anchor)
    file.write_text(content[:at] + text + content[at:], encoding="utf-8")
    if path not in changed:
        changed.append(path)


# The calculator's own files.
for source in sorted(kit.rglob("*")):
    if source.is_file():
        target = tree / source.relative_to(kit)
        if target.exists():
            sys.exit(f"add-linear: {target.relative_to(tree)} exists already")
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)

# The seven shared files of the program.
insert("res/resource.h", "constexpr UINT IDD_SYSTEM4 = 136;\n", "constexpr UINT IDD_LINEAR = 137;\n")
# The next free command number, after the About box's, the working window's and any other's.
commands = [int(n) for n in re.findall(r"^constexpr UINT ID_\w+ = (\d+);", (tree / "res/resource.h").read_text(encoding="utf-8"), re.M)]
insert("res/resource.h", "constexpr UINT ID_COPY_ANSWER = 32778;\n",
       f"constexpr UINT ID_LINEAR = {max(commands) + 1};\n")
insert("res/MainMenu.cpp", '    {"Квадратное",           ID_QUADRATIC, MF_STRING, {}},\n',
       '    {"Линейное",             ID_LINEAR,    MF_STRING, {}},\n')
insert("res/ResourceTable.cpp", "extern const DialogTemplate kSystem4Template;\n",
       "extern const DialogTemplate kLinearTemplate;\n")
insert("res/ResourceTable.cpp", "&kSystem4Template,", " &kLinearTemplate,")
insert("calculators/Exercises.cpp", '#include "calculators/Power.h"\n', '#include "calculators/Linear.h"\n', before=True)
insert("calculators/Exercises.cpp", "&kQuadraticExercise,", " &kLinearExercise,")
insert("app/Calculators.h", '#include "calculators/PowerDlg.h"\n', '#include "calculators/LinearDlg.h"\n', before=True)
insert("app/Calculators.h", "    CalculatorRow<CQuadraticDlg>   (ID_QUADRATIC),\n",
       "    CalculatorRow<CLinearDlg>      (ID_LINEAR),\n")
insert("calculators/CMakeLists.txt", "  Exercises.cpp\n", "  Linear.cpp\n")
insert("calculators/CMakeLists.txt", "    PowerDlg.cpp\n", "    LinearDlg.cpp\n", before=True)
insert("res/CMakeLists.txt", "  MainMenu.cpp\n", "  LinearTemplate.cpp\n", before=True)

# The tests' CMake list.
insert("tests/CMakeLists.txt", "set(talvane_calculator_rows\n", "  calculators/LinearExchange.cpp\n")
insert("tests/CMakeLists.txt", "  calculators/ExerciseTest.cpp\n", "  calculators/LinearTest.cpp\n")

# The user's documents, one place each.
insert("README.md", "- **Степени → Возведение в степень**",
       "- **Уравнение → Линейное**: the root X of A·x + B = 0.\n", before=True)
insert("README.md", "`quadratic A B C`, ", "`linear A B`, ")
insert("help/guide.html", "<tr><td>Степени → Возведение в степень</td>",
       "<tr><td>Уравнение → Линейное</td><td>Корень X уравнения A·x + B = 0.</td></tr>\n", before=True)
insert("cli/talvane-cli.en.1", ".PP\nEach row of a system",
       ".TP\n.B linear A B\nX, the root of A\\[pc]x + B = 0.\n", before=True)
insert("cli/talvane-cli.1", ".PP\nКаждая строка системы",
       ".TP\n.B linear A B\nкорень X уравнения A\\[pc]x + B = 0.\n", before=True)

print("\n".join(changed))
