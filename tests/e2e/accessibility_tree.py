#!/usr/bin/python3
"""Reads the launcher's window from the desktop's accessibility tree (AT-SPI), as a screen reader does, and checks
that every control a user can reach is there under its name with a fitting role, and that the hidden control is not
shown. Prints what is missing; exits 0 when all is there, 1 otherwise.

Usage: accessibility_tree.py [--timeout SECONDS]   (needs a running AT-SPI bus and the launcher on it)
"""

import argparse
import sys
import time

import pyatspi
from gi.repository import Atspi

APPLICATION_NAME = "Ostryx"
WINDOW_TITLE = "Ostryx"

TEXT = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
BUTTON = {pyatspi.ROLE_PUSH_BUTTON}
CHECK_BOX = {pyatspi.ROLE_CHECK_BOX}
COMBO_BOX = {pyatspi.ROLE_COMBO_BOX}
LIST = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX}
# Whatever the user can operate needs a name to be announced by.
OPERABLE = TEXT | BUTTON | CHECK_BOX | COMBO_BOX | LIST

# Name a screen reader announces, and the roles that fit the control.
EXPECTED_CONTROLS = [
    ("Quake directory", TEXT),
    ("Browse for the Quake directory", BUTTON),
    ("Engine executable", TEXT),
    ("Browse for the engine executable", BUTTON),
    ("Games", LIST),
    ("Maps", LIST),
    ("Hipnotic", CHECK_BOX),
    ("Rogue", CHECK_BOX),
    ("Mode", COMBO_BOX),
    ("32 bpp", CHECK_BOX),
    ("Window", CHECK_BOX),
    ("Skill", COMBO_BOX),
    ("Additional arguments", TEXT),
    ("Command line", TEXT),
    ("Refresh", BUTTON),
    ("Run", BUTTON),
    ("Exit", BUTTON),
]

# Controls the window keeps hidden: a screen reader must not offer them.
HIDDEN_CONTROLS = ["Quake Injector"]


def is_showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def role_name(role):
    return Atspi.role_get_name(Atspi.Role(int(role)))


def find_window(deadline):
    """The launcher's shown top-level window; waits for it until the deadline, then None."""
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is None or application.name != APPLICATION_NAME:
                continue
            for window in application:
                if window is not None and window.name == WINDOW_TITLE and is_showing(window):
                    return window
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.2)


def spoken_names(accessible):
    """What a screen reader may announce a control by: its own name and the texts of the labels that label it
    (Qt names a combo box after its current text on this platform and ties its label to it by relation)."""
    names = {accessible.name}
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names.update(relation.getTarget(i).name.rstrip(":") for i in range(relation.getNTargets()))
    names.discard("")
    return names


def describe(role, names):
    return f"{role_name(role)}: {' / '.join(sorted(names)) or '(no name)'}"


def shown_tree(accessible, depth=0, parent=""):
    """(depth, role, spoken names, description of the parent) of every shown accessible below this one, in tree
    order; what is not shown hides its children too."""
    found = []
    for child in accessible:
        if child is not None and is_showing(child):
            role, names = child.getRole(), spoken_names(child)
            found.append((depth, role, names, parent))
            found.extend(shown_tree(child, depth + 1, describe(role, names)))
    return found


def problems_in(tree):
    problems = []
    for _, role, names, parent in tree:
        if role in OPERABLE and not names:
            problems.append(f"no name: a {role_name(role)}" + (f" inside the {parent}" if parent else ""))
    for name, roles in EXPECTED_CONTROLS:
        found_roles = {role for _, role, names, _ in tree if name in names}
        if not roles & found_roles:
            wanted = " or ".join(sorted(role_name(role) for role in roles))
            seen = f" (seen only as {', '.join(sorted(role_name(r) for r in found_roles))})" if found_roles else ""
            problems.append(f"missing: {name!r} as {wanted}{seen}")
    for name in HIDDEN_CONTROLS:
        if any(name in names for _, _, names, _ in tree):
            problems.append(f"shown although hidden: {name!r}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for the window")
    arguments = parser.parse_args()

    window = find_window(time.monotonic() + arguments.timeout)
    if window is None:
        print(f"FAIL: no shown window {WINDOW_TITLE!r} of an application {APPLICATION_NAME!r} appeared on the "
              f"accessibility bus within {arguments.timeout:g} s", file=sys.stderr)
        return 1

    tree = shown_tree(window)
    print(f"Shown accessibles of the window {window.name!r} ({role_name(window.getRole())}), "
          "with the names a screen reader may announce:")
    for depth, role, names, _ in tree:
        print(f"  {'  ' * depth}{describe(role, names)}")

    problems = problems_in(tree)
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"All {len(EXPECTED_CONTROLS)} controls found by name and role, none unnamed; the hidden one is not shown.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
