"""A scripted round heard by the Orca screen reader itself, its speech written to its debug log.

Orca runs with a settings folder of its own and no speech server (it logs what it would say).
The game is seeded so that the user starts; by keys alone the user is refused a discard before
taking, takes the pile's card (a new prompt), selects a card and puts it back, and discards; the
opponent then plays its turn. Orca's log must hold the refusal, the new prompt, the selection and
the opponent's discard. Exit 0 passes, 1 fails, 77 skips (no Orca or no accessibility bus).
"""

import json
import os
import shutil
import subprocess
import sys
import time

from AtspiBus import (Failure, Skip, application, card_name, check, exit_with, find, focused_card,
                      key, named, press_button, start_bus, stop, wait_for)


# Orca writes its debug log through a buffer that only empties when it fills or Orca ends, so
# what it said cannot be waited for. Run under this, the log is written line by line. Orca also
# looks for every other "orca" process of the user (pgrep) and either refuses to start or, with
# --replace, kills them: two test runs side by side would stop each other's reader. This one has a
# bus and a settings folder of its own: it is told there are no others, and keeps the name of
# the interpreter that runs it, so that no other Orca takes it for one of its own.
LINE_BUFFERED_ORCA = """
import builtins, sys
orca, log = sys.argv[1], sys.argv[sys.argv.index("--debug-file") + 1]
plain_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = sys.argv[1:]
script = {"__name__": "orca_launcher", "__file__": orca}
with plain_open(orca) as source:
    exec(compile(source.read(), orca, "exec"), script)
script["otherOrcas"] = lambda: []
script["setProcessName"] = lambda name: None
sys.exit(script["main"]())
"""


def spoken(log_file):
    """What Orca said, in order."""
    lines = []
    if not os.path.exists(log_file):
        return lines
    with open(log_file, errors="replace") as log:
        for line in log:
            at = line.find("SPEECH OUTPUT: '")
            if at >= 0:
                text = line[at + len("SPEECH OUTPUT: '"):]
                lines.append(text[:text.rfind("'")] if "'" in text else text)
    return lines


def run(pyatspi, app, trace, orca_log):
    """The round played by keys; then Orca's log, written line by line, is read as it grows until
    it holds the opponent's discard, and for the four things heard."""
    def no_message():
        wait_for("the message to close", lambda: find(
            app, lambda n: n.getRoleName() == "dialog" and n.getState().contains(
                pyatspi.STATE_SHOWING)) is None)
        time.sleep(0.5)

    def tab_to(area):
        for _ in range(6):
            if focused_card(area) is not None:
                return
            key("Tab")
        raise Failure("Tab does not reach " + area.name)

    press_button(pyatspi, app, "Skip")
    no_message()
    status = wait_for("the status bar", lambda: find(app, lambda n: n.getRoleName() == "status bar"))
    wait_for("the start prompt", lambda: "start" in (status.name or "").lower())
    time.sleep(1)
    key("Return")
    wait_for("the deal", lambda: os.path.exists(trace) and '"e":"turn"' in open(trace).read(), 30)
    press_button(pyatspi, app, "OK")  # who starts
    no_message()
    events = [json.loads(line) for line in open(trace)]
    deal = next(e for e in events if e["e"] == "deal")
    check(deal["starter"] == 10, "the seeded deal lets the user start")
    hand = wait_for("the hand", lambda: named(app, "list", "Your hand, 13 cards"))
    pile = named(app, "list", "Discard pile")

    # A refusal: a discard before taking a card.
    tab_to(hand)
    key("d")
    refusal = "You haven't taken a card yet."
    wait_for("the refusal", lambda: status.name == refusal)

    # A new prompt: the pile's card taken.
    tab_to(pile)
    key("Return")
    hand = wait_for("the take", lambda: named(app, "list", "Your hand, 14 cards"))
    prompt = wait_for("the new prompt", lambda: status.name.strip()
                      if "discard" in status.name.lower() else None)

    # A selection, and the card put back.
    tab_to(hand)
    key("End")
    card = focused_card(hand)
    check(card is not None, "the focus is on a card of the hand")
    key("space")
    key("space")

    # The discard, and the opponent's turn after it.
    key("d")

    def opponent_discard():
        for line in open(trace):
            event = json.loads(line)
            if event["e"] == "discard" and event["side"] == 5:
                return event
        return None
    discard = wait_for("the opponent's discard", opponent_discard, 40)

    # Orca hears what the game told it at its own pace: its log is read as it is written, until
    # it has said the opponent's discard, the last of the round's plays.
    last = "Opponent discards " + card_name(discard["card"])
    try:
        wait_for("Orca to say \"%s\"" % last,
                 lambda: any(last in line for line in spoken(orca_log)), 40)
    except Failure:
        pass  # told below with the rest of what was not said
    said = spoken(orca_log)
    for words in (refusal, prompt, card + " selected", card + " deselected", last):
        check(any(words in line for line in said), "Orca did not say \"%s\"" % words)
    print("PASS: Orca heard the refusal, the prompt, the selection and the opponent's discard")
    return 0


def main():
    program = sys.argv[1]
    work = os.environ["QUORVANE_ATSPI_WORK"]
    orca = shutil.which("orca")
    if not orca:
        raise Skip("Orca is not installed")
    launcher, pyatspi, desktop = start_bus(30)

    orca_log = os.path.join(work, "orca.log")
    reader = subprocess.Popen([sys.executable, "-c", LINE_BUFFERED_ORCA, orca,
                               "-u", os.path.join(work, "orca-settings"),
                               "-d", "braille", "-d", "braille-monitor", "-d", "splash-window",
                               "-d", "main-window", "--debug-file", orca_log],
                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    trace = os.path.join(work, "game.trace")
    log = open(os.path.join(work, "game.log"), "w")
    game = None
    try:
        wait_for("Orca to listen", lambda: os.path.exists(orca_log)
                 and "registering listener for: window:activate" in open(orca_log).read(), 30)
        game = subprocess.Popen([program, "--seed", "3", "--trace", trace],
                                stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        app = application(desktop)
        return run(pyatspi, app, trace, orca_log)
    except Failure as failure:
        print("FAIL: %s" % failure)
        print("Orca said:\n  " + "\n  ".join(spoken(orca_log)[-40:]))
        keep = os.environ.get("QUORVANE_ATSPI_KEEP")
        if keep:
            shutil.copy(orca_log, os.path.join(keep, "orca.log"))
        return 1
    finally:
        stop(game, reader, launcher)


if __name__ == "__main__":
    exit_with(main)
