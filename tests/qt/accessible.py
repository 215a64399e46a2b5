#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program as assistive tools do, through AT-SPI: the name of the button at a point
# of the screen, the text of the message box on show, or what a table's cell says (the widest table
# of the program, the column counted from the end when negative), waiting a few seconds for any.
# A table may also be named (named-cell NAME ROW COLUMN: the table assistive tools hear as NAME).
# Usage: accessible.py button-at X Y | message | cell ROW COLUMN | rows NAME | named-cell NAME ROW COLUMN
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "tavrin-velmor":
            return app
    return None


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def button_at(x, y):
    for node in walk(program()):
        if node.get_role_name() != "push button":
            continue
        box = node.get_extents(Atspi.CoordType.SCREEN)
        if box.x <= x < box.x + box.width and box.y <= y < box.y + box.height:
            return node.get_name()
    return None


def message():
    # A message box is a window of its own beside the main one; its text is its labels'.
    app = program()
    for i in range(app.get_child_count()):
        window = app.get_child_at_index(i)
        if window is None or window.get_role_name() not in ("alert", "dialog"):
            continue
        texts = [n.get_name() for n in walk(window) if n.get_role_name() == "label" and n.get_name()]
        if texts:
            return "\n".join(texts)
    return None


def cell(row, column):
    tables = [n for n in walk_windows() if n.get_role_name() == "table"]
    if not tables:
        return None
    widest = max(tables, key=Atspi.Table.get_n_columns)
    if column < 0:
        column += Atspi.Table.get_n_columns(widest)
    found = Atspi.Table.get_accessible_at(widest, row, column)
    return found.get_name() if found is not None else None


def rows_of(name):
    # The rows of the list or tree named so, each as assistive tools read its first cell.
    for node in walk_windows():
        if node.get_name() == name and node.get_role_name() in ("table", "tree table", "tree", "list"):
            table = node
            rows = []
            for r in range(Atspi.Table.get_n_rows(table)):
                found = Atspi.Table.get_accessible_at(table, r, 0)
                if found is not None:
                    rows.append(found.get_name())
            return "\n".join(rows) if rows else None
    return None


def named_cell(name, row, column):
    for table in (n for n in walk_windows() if n.get_role_name() == "table" and n.get_name() == name):
        if column < 0:
            column += Atspi.Table.get_n_columns(table)
        found = Atspi.Table.get_accessible_at(table, row, column)
        return found.get_name() if found is not None else None
    return None


def walk_windows():
    # A table's cells are its children; walking into them would ask for every cell of the roster.
    def tree(node):
        yield node
        if node.get_role_name() == "table":
            return
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                yield from tree(child)

    yield from tree(program())


def main():
    ask = {
        "button-at": lambda: button_at(int(sys.argv[2]), int(sys.argv[3])),
        "message": message,
        "cell": lambda: cell(int(sys.argv[2]), int(sys.argv[3])),
        "rows": lambda: rows_of(sys.argv[2]),
        "named-cell": lambda: named_cell(sys.argv[2], int(sys.argv[3]), int(sys.argv[4])),
    }[sys.argv[1]]
    deadline = time.time() + 10
    while time.time() < deadline:
        try:
            if program() is not None:
                answer = ask()
                if answer is not None:
                    print(answer)
                    return 0
        except gi.repository.GLib.Error:
            pass  # the program's tree changed while it was read
        time.sleep(0.2)
    print(f"accessible.py: nothing found for {' '.join(sys.argv[1:])}", file=sys.stderr)
    return 1


sys.exit(main())
