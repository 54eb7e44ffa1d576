"""What the scripts of this folder share: the accessibility bus started and its desktop found,
the program found on it, the tree walked and searched, keys sent to the Main window, and the
processes ended. Each script finds this module beside it.
"""

import os
import subprocess
import sys
import time

SKIP = 77
RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack",
         "Queen", "King"]
SUITS = ["Clubs", "Diamonds", "Spades", "Hearts"]


def card_name(code):
    number = code // 10
    if number >= 53:
        return "Joker"
    return "%s of %s" % (RANKS[(number - 1) % 13], SUITS[(number - 1) // 13])


class Failure(Exception):
    pass


class Skip(Exception):
    """The test cannot be run here; the message says why."""


def check(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, seconds=20.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = probe()
        except Exception:  # the tree changes under the walk; look again
            value = None
        if value:
            return value
        time.sleep(0.2)
    raise Failure("timed out waiting for " + what)


def stop(*processes):
    """Each process asked to end, and killed if it has not within ten seconds."""
    for process in processes:
        if process is None:
            continue
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(10)


def start_bus(seconds=10):
    """The bus launcher started and the desktop once the registry answers, as
    (launcher, pyatspi, desktop); Skip when no bus can be read here."""
    launcher = subprocess.Popen([os.environ["QUORVANE_ATSPI_LAUNCHER"], "--launch-immediately"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    try:
        import pyatspi
    except Exception as error:
        stop(launcher)
        raise Skip("pyatspi cannot load: %s" % error)
    try:
        desktop = wait_for("the accessibility registry", lambda: pyatspi.Registry.getDesktop(0),
                           seconds)
    except Failure:
        stop(launcher)
        raise Skip("no accessibility bus could be made")
    return launcher, pyatspi, desktop


def application(desktop):
    """The program's accessible once it stands on the bus."""
    return wait_for("the program on the accessibility bus", lambda: next(
        (desktop.getChildAtIndex(i) for i in range(desktop.childCount)
         if (desktop.getChildAtIndex(i).name or "").lower().startswith("quorvane")), None))


def report_failure(failure, game_log, app=None):
    """The failure printed, with a picture of the display kept where QUORVANE_ATSPI_KEEP asks,
    the tree under app where QUORVANE_ATSPI_DUMP asks, and the end of the program's log."""
    print("FAIL: %s" % failure)
    keep = os.environ.get("QUORVANE_ATSPI_KEEP")
    if keep:  # a picture of the display as the test failed, for the one who runs it
        subprocess.run(["import", "-window", "root", os.path.join(keep, "atspi-failed.png")])
    if app is not None and os.environ.get("QUORVANE_ATSPI_DUMP"):
        for n in walk(app):
            try:
                print(n.getRoleName(), repr(n.name))
            except Exception:
                pass
    with open(game_log) as text:
        sys.stdout.write(text.read()[-3000:])


def exit_with(main):
    """main's exit code, or SKIP with its reason."""
    try:
        code = main()
    except Skip as why:
        print("SKIP: %s" % why)
        code = SKIP
    sys.exit(code)


def walk(node, depth=0):
    """Every accessible below node, node first."""
    yield node
    if depth > 25:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def texts(node):
    out = []
    for n in walk(node):
        out.append(n.name or "")
        out.append(n.description or "")
        try:
            out.append(n.queryText().getText(0, -1))
        except Exception:
            pass
    return out


def find(root, predicate):
    for n in walk(root):
        try:
            if predicate(n):
                return n
        except Exception:
            continue
    return None


def named(root, role, prefix):
    return find(root, lambda n: n.getRoleName() == role and (n.name or "").startswith(prefix))


def press_button(pyatspi, app, caption):
    button = wait_for("the button " + caption, lambda: named(app, "push button", caption))
    button.queryAction().doAction(0)


def key(*names):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane by"],
                            capture_output=True, text=True).stdout.split()
    check(window, "the Main window is on the display")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)
    time.sleep(0.5)


def card_names(area):
    return [area.getChildAtIndex(i).name for i in range(area.childCount)]


def focused_card(area):
    import pyatspi
    for i in range(area.childCount):
        child = area.getChildAtIndex(i)
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return child.name
    return None
