"""The League Table, the Hall Of Fame and the Scoreboard read through the accessibility bus alone,
as a screen reader reads them: each a table whose column headings and rows come in order.

Three players' scoreboards are put in the data folder; the windows are opened by their menus'
keys. Exit 0 passes, 1 fails, 77 skips (no accessibility bus could be made).
"""

import os
import shutil
import subprocess
import sys
import time

from AtspiBus import (Failure, application, check, exit_with, find, key, report_failure,
                      start_bus, stop, wait_for)


def start(pyatspi_module, program):
    data = os.environ["QUORVANE_DATA_DIR"]
    fixtures = os.environ["QUORVANE_ATSPI_FIXTURES"]
    for player, fixture in (("ann", "league_ann.scb"), ("bob", "league_bob.scb"),
                            ("cleo", "twelve_games.scb")):
        shutil.copy(os.path.join(fixtures, fixture), os.path.join(data, player + ".scb"))
    # A player who has played before: no welcome, Cleo's table.
    with open(os.path.join(os.environ["QUORVANE_CONFIG_DIR"], "Quorvane.ini"), "w") as ini:
        ini.write("[Quorvane]\nFirstRun=1\nLastPlayer=Cleo\n")
    log = open(os.path.join(os.environ["QUORVANE_ATSPI_WORK"], "game.log"), "w")
    return subprocess.Popen([program], stdin=subprocess.DEVNULL, stdout=log, stderr=log)


def table_named(app, name):
    return find(app, lambda n: n.getRoleName() == "table" and n.name == name)


def rows_of(table):
    """The headings and the rows, each a list of its cells' names, through the table interface."""
    cells = table.queryTable()
    headings = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    header_cells = [cells.getColumnHeader(c) for c in range(cells.nColumns)]
    check(all(h is not None for h in header_cells), "every column has its heading cell")
    check([h.name for h in header_cells] == headings, "the heading cells read the headings")
    rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]
    return headings, rows


def open_window(app, letter, name):
    # The View menu by its access key, then the item by its own; a key sent before the window
    # takes the keyboard is lost, so the menu is asked for again.
    for _ in range(3):
        key("alt+v")
        key(letter)
        try:
            return wait_for("the table " + name, lambda: table_named(app, name), 5)
        except Failure:
            key("Escape")
    raise Failure("the %s window does not open from the View menu" % name)


def close_window(app, name, button):
    window = find(app, lambda n: n.getRoleName() == "dialog" and n.name == name)
    check(window is not None, "the %s window stands on the bus" % name)
    closer = find(window, lambda n: n.getRoleName() == "push button" and n.name == button)
    check(closer is not None, "the %s window has its %s button" % (name, button))
    closer.queryAction().doAction(0)
    wait_for(name + " closed", lambda: table_named(app, name) is None)


def run(app):
    league = open_window(app, "l", "League Table")
    headings, rows = rows_of(league)
    check(headings == ["Player", "Won", "Lost", "For", "Against", "Average"],
          "the league's headings read %s" % headings)
    expected = [["Cleo", "8", "4", "5745", "4755", "479"],
                ["Bob", "1", "1", "600", "630", "300"],
                ["Ann", "1", "2", "900", "1055", "300"]]
    check(rows == expected, "the league's rows read %s" % rows)
    close_window(app, "League Table", "Done")

    fame = open_window(app, "h", "Hall Of Fame")
    headings, rows = rows_of(fame)
    check(headings == ["Record", "Player", "Game", "Score"], "the records' headings %s" % headings)
    labels = [row[0] for row in rows]
    check(labels == ["Highest Player Score", "Lowest Player Score", "Widest Winning Margin",
                     "Narrowest Winning Margin", "Highest Opponent Score", "Lowest Opponent Score",
                     "Widest Losing Margin", "Narrowest Losing Margin"],
          "the records in their order: %s" % labels)
    for row in rows:
        check(row[1] in ("Ann", "Bob", "Cleo") and row[2].isdigit()
              and row[3].lstrip("-").isdigit(), "a record reads %s" % row)
    close_window(app, "Hall Of Fame", "Done")

    games = open_window(app, "g", "Game scores")
    headings, rows = rows_of(games)
    check(headings == ["Game", "Date", "Result", "Skill", "Player", "Opponent"],
          "the games' headings %s" % headings)
    check([row[0] for row in rows] == [str(n) for n in range(1, 13)],
          "the twelve games in their order: %s" % [row[0] for row in rows])
    for row in rows:
        won = int(row[4]) > int(row[5])
        check(row[2] == ("Won" if won else "Lost"), "a game reads %s" % row)
    check(sum(1 for row in rows if row[2] == "Won") == 8, "Cleo won eight of the twelve")
    close_window(app, "Scoreboard", "OK")
    print("PASS: the League Table, the Hall Of Fame and the Scoreboard read row by row")
    return 0


def main():
    program = sys.argv[1]
    launcher, pyatspi, desktop = start_bus()
    game = start(pyatspi, program)
    app = None
    try:
        app = application(desktop)
        wait_for("the idle table", lambda: find(app, lambda n: n.getRoleName() == "status bar"))
        time.sleep(0.5)
        return run(app)
    except Failure as failure:
        report_failure(failure, os.path.join(os.environ["QUORVANE_ATSPI_WORK"], "game.log"), app)
        return 1
    finally:
        stop(game, launcher)


if __name__ == "__main__":
    exit_with(main)
