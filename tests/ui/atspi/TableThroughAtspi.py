"""The program's table read through the accessibility bus alone, as a screen reader reads it.

A seeded game is started with a trace of its plays; the test reads the hand's card names after
the deal (they must be the dealt cards) and while the Assistant's suggestion waits and after it,
the status bar's prompt after a key, the pile after a take and after a discard, and walks the
whole tree for the name of any card the user cannot see.
Exit 0 passes, 1 fails, 77 skips (no accessibility bus could be made).
"""

import json
import os
import subprocess
import sys
import time

from AtspiBus import (Failure, application, card_name, card_names, check, exit_with, find,
                      focused_card, key, named, press_button, report_failure, start_bus, stop,
                      texts, wait_for)


def main():
    program = sys.argv[1]
    work = os.environ["QUORVANE_ATSPI_WORK"]
    launcher, pyatspi, desktop = start_bus()
    trace = os.path.join(work, "game.trace")
    log = open(os.path.join(work, "game.log"), "w")
    game = subprocess.Popen([program, "--seed", "3", "--trace", trace], stdin=subprocess.DEVNULL,
                            stdout=log, stderr=log)
    try:
        return run(pyatspi, desktop, game, trace)
    except Failure as failure:
        log.flush()
        report_failure(failure, os.path.join(work, "game.log"))
        return 1
    finally:
        stop(game, launcher)


def run(pyatspi, desktop, game, trace):
    app = application(desktop)
    # The first-run question, the Start button (by its key), and the notice of who starts.
    press_button(pyatspi, app, "Skip")
    status = wait_for("the status bar", lambda: find(app, lambda n: n.getRoleName() == "status bar"))
    wait_for("the start prompt", lambda: "start" in (status.name or "").lower())
    key("Return")
    wait_for("the deal", lambda: os.path.exists(trace) and '"e":"turn"' in open(trace).read(), 30)
    try:
        press_button(pyatspi, app, "OK")
    except Failure:
        pass  # the opponent started: no notice for the user
    events = [json.loads(line) for line in open(trace)]
    deal = next(e for e in events if e["e"] == "deal")
    check(deal["starter"] == 10, "the seeded deal lets the user start")

    hand = wait_for("the hand", lambda: named(app, "list", "Your hand, 13 cards"))
    dealt = sorted(card_name(c) for c in deal["user"])
    check(sorted(card_names(hand)) == dealt,
          "the hand reads %s, the deal gave %s" % (sorted(card_names(hand)), dealt))
    pile = named(app, "list", "Discard pile")
    check(pile.name == "Discard pile, 1 card", "the pile reads " + pile.name)
    check(card_names(pile) == [card_name(deal["discard"])], "the pile's card is the turned-up one")
    check(named(app, "push button", "Stock, ") is not None, "the stock is read by its count")
    check(named(app, "list", "Opponent's hand, 13 cards") is not None, "the opponent's count")
    prompt = wait_for("the prompt", lambda: status.name if "Take a card" in status.name else None)
    # The status bar's fields are read one by one, its description holds the scores; the score
    # sheet and the banners read what they show.
    fields = wait_for("the status bar's fields", lambda: [
        status.getChildAtIndex(i).name for i in range(status.childCount)] or None)
    check(fields[0] == "Stock: 25" and "Round: 1" in fields and any(
        f.startswith("Hand: ") for f in fields), "the status bar's fields read %s" % fields)
    check(status.description == "Your score 0, opponent's score 0",
          "the status bar's description reads " + status.description)
    check(named(app, "label", "Score sheet, game 1") is not None, "the score sheet is read")
    check(named(app, "label", "Player, 0 Games won") is not None, "the player's banner is read")

    # No card the user cannot see is named anywhere: the opponent's hand and the stock.
    seen = set(card_name(c) for c in deal["user"]) | {card_name(deal["discard"])}
    hidden = set(card_name(c) for c in deal["stock"]) - seen
    check(len(hidden) == 52 - 14, "the hidden cards are the other 38")
    everything = "\n".join(texts(app))
    leaks = sorted(name for name in hidden if name in everything)
    check(not leaks, "hidden cards are named in the tree: %s" % leaks)

    # Suggest: while its message waits, with the window drawn again at another size, and after
    # "No Thanks", the hand read is the user's own and no hidden card is named.
    key("alt+a", "s")
    wait_for("the suggestion", lambda: named(app, "push button", "No Thanks"))
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Quorvane by"],
                            capture_output=True, text=True).stdout.split()
    subprocess.run(["xdotool", "windowsize", window[0], "1000", "760"], check=False)
    time.sleep(1)
    for when in ("behind the suggestion", "after No Thanks"):
        hand = wait_for("the hand " + when, lambda: named(app, "list", "Your hand, 13 cards"))
        check(sorted(card_names(hand)) == dealt,
              "the hand %s reads %s" % (when, sorted(card_names(hand))))
        everything = "\n".join(texts(app))
        leaks = sorted(name for name in hidden if name in everything)
        check(not leaks, "hidden cards are named in the tree %s: %s" % (when, leaks))
        if when == "behind the suggestion":
            press_button(pyatspi, app, "No Thanks")
            wait_for("the suggestion to close", lambda: not find(
                app, lambda n: n.getRoleName() == "push button" and n.name == "No Thanks"
                and n.getState().contains(pyatspi.STATE_SHOWING)))

    # Tab to the pile and take its card: the pile empties, the hand holds it, the prompt moves on.
    for _ in range(5):
        if focused_card(pile) is not None:
            break
        key("Tab")
    check(focused_card(pile) == card_name(deal["discard"]), "Tab reaches the pile's card")
    key("Return")
    wait_for("the prompt after the take", lambda: status.name != prompt and status.name)
    check("discard" in status.name.lower(), "the prompt after a take reads " + status.name)
    pile = wait_for("the pile after the take", lambda: named(app, "list", "Discard pile, 0 cards"))
    hand = wait_for("the hand after the take", lambda: named(app, "list", "Your hand, 14 cards"))
    check(card_name(deal["discard"]) in card_names(hand), "the taken card is in the hand")

    # Tab on to the hand and discard the focused card with D: the pile reads that card.
    for _ in range(5):
        if focused_card(hand) is not None:
            break
        key("Tab")
    discarded = focused_card(hand)
    check(discarded is not None, "Tab reaches the hand's cards")
    key("End")
    discarded = focused_card(hand)
    key("d")
    pile = wait_for("the pile after the discard",
                    lambda: named(app, "list", "Discard pile, 1 card"))
    check(card_names(pile) == [discarded], "the pile reads %s after discarding %s"
          % (card_names(pile), discarded))
    everything = "\n".join(texts(app))
    still_hidden = hidden - set(card_names(named(app, "list", "Your hand")))
    leaks = sorted(name for name in still_hidden if name in everything)
    check(not leaks, "hidden cards are named in the tree after the turn: %s" % leaks)
    print("PASS: hand, prompt, pile, suggestion and hidden cards read through the accessibility bus")
    return 0


if __name__ == "__main__":
    exit_with(main)
