"""The game started as a new player of another language starts it: an empty home, a private
runtime folder, no folder of ours given, the desktop's LANGUAGE set (QUORVANE_TEST_LANGUAGE).
Read through the accessibility bus: the menu bar's menus, the first run's welcome and its
buttons, the prompt beside the start button, and once the round is dealt the screen reader's
name of the hand (a text with its count's plural) must be the catalog's translations
(QUORVANE_TEST_CATALOG, the .ts file the build compiled), not the English.
Exit 0 passes, 1 fails, 77 skips (no accessibility bus could be made).
"""

import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

from AtspiBus import (Failure, application, check, exit_with, find, named, report_failure,
                      start_bus, stop, wait_for)

PRODUCT = "Quorvane"


def catalog(path):
    """source -> translation, every context together (a numerus entry by its plural form)."""
    entries = {}
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.findall("numerusform")]
        entries.setdefault(message.findtext("source"), forms[-1] if forms else translation.text)
    return entries


def translated(entries, source):
    text = entries.get(source)
    check(text and text != source, "the catalog translates %r" % source)
    return text


def main():
    program = sys.argv[1]
    work = os.environ["QUORVANE_ATSPI_WORK"]
    language = os.environ["QUORVANE_TEST_LANGUAGE"]
    entries = catalog(os.environ["QUORVANE_TEST_CATALOG"])
    launcher, pyatspi, desktop = start_bus()
    home = os.path.join(work, "home")
    os.mkdir(home)
    runtime = os.path.join(work, "player-runtime")
    os.mkdir(runtime, 0o700)
    # What a desktop session hands a program it starts, and nothing of the test's own.
    env = {name: os.environ[name] for name in ("PATH", "DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON")
           if name in os.environ}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime, LANGUAGE=language, LANG="C.UTF-8")
    log_path = os.path.join(work, "game.log")
    log = open(log_path, "w")
    game = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    try:
        return run(pyatspi, desktop, entries)
    except Failure as failure:
        log.flush()
        report_failure(failure, log_path)
        return 1
    finally:
        stop(game, launcher)


def run(pyatspi, desktop, entries):
    app = application(desktop)
    menus = [translated(entries, s).replace("&", "")
             for s in ("&Game", "&Edit", "&View", "&Assist", "&Help")]
    bar = wait_for("the menu bar", lambda: find(app, lambda n: n.getRoleName() == "menu bar"))
    names = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    check(names == menus, "the menus read %s, the catalog says %s" % (names, menus))

    welcome = translated(entries, "As this is the first time you have run %1,\nyou might want "
                         "to try the AutoPlayer to watch the\ngame being played before you "
                         "take a turn yourself.").replace("%1", PRODUCT)
    wait_for("the welcome in the language", lambda: find(
        app, lambda n: n.getRoleName() == "label" and " ".join((n.name or "").split())
        == " ".join(welcome.split())))
    title = translated(entries, "Welcome To %1").replace("%1", PRODUCT)
    check(named(app, "dialog", title) is not None, "the welcome's title reads %r" % title)
    skip = translated(entries, "Skip").replace("&", "")
    button = wait_for("the welcome's %r" % skip, lambda: named(app, "push button", skip))
    check(named(app, "push button", translated(entries, "Autoplay").replace("&", "")),
          "the welcome's other button is translated")
    button.queryAction().doAction(0)

    prompt = translated(entries, "  <--- Press button to start").strip()
    status = wait_for("the status bar", lambda: find(app, lambda n: n.getRoleName() == "status bar"))
    wait_for("the start prompt %r" % prompt, lambda: prompt in (status.name or ""))

    # Start the round with the key, on the Main window found by its title in the language.
    title = translated(entries, "Quorvane by Halberin")
    window = wait_for("the Main window titled %r" % title, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^" + title], capture_output=True,
        text=True).stdout.split())
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    time.sleep(0.5)
    hand = translated(entries, "Your hand, %n card(s)").replace("%n", "13")
    wait_for("the hand read as %r" % hand, lambda: named(app, "list", hand), 30)
    print("PASS: the menus, the welcome, the start prompt and the hand read in the chosen language")
    return 0


if __name__ == "__main__":
    exit_with(main)
