#!/usr/bin/env python3
"""An engine that plays as the reference engine until its Nth decision, and there fails in one
way: faulty.py MODE N, with MODE

  refuse     answers three actions the rules refuse (then plays on)
  late       does not answer (sleeps) and stays silent
  malformed  writes a line that is not JSON (then plays on)
  crash      exits with status 3
  flood      writes a line longer than the game reads, without its end
  greeting   answers the greeting as version 2 (N is ignored)
  chatty     answers twice
  strand     from the Nth decision on, starts a meld with a card nothing in its hand goes with
             and then answers only what the rules refuse, so that the game must take the
             turn back for it (the user's side)
  deaf       closes its input before it greets and stays, so that the game's next line goes
             into a pipe nobody reads (N is ignored)
"""

import os
import sys
import json
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "tools", "engines"))
import simple  # noqa: E402

MODE, AT = sys.argv[1], int(sys.argv[2])
decisions = 0


def alone(card, hand):
    """Whether no other card of the hand has the card's rank or lies near it in its suit."""
    rank, suit = simple.parse(card)
    for other in hand:
        r, s = simple.parse(other)
        if other != card and (r == rank or (s == suit and abs(r - rank) <= 2)):
            return False
    return True


def strand(state, rules, refused):
    unfinished = any(len(m["cards"]) < 3 for m in state["melds"])
    if unfinished:
        return {"lay_off": {"cards": [state["hand"][0]], "meld": 99}}
    lone = [c for c in state["hand"] if alone(c, state["hand"])]
    if lone and len(state["hand"]) > 2 and not refused and len(state["melds"]) < 16:
        return {"meld": [lone[0]]}
    return simple.answer(state, rules, refused)


def decide(state, rules, refused):
    global decisions
    if not refused:
        decisions += 1
    if MODE == "strand" and decisions >= AT and state["decision"] == "play":
        return strand(state, rules, refused)
    if decisions != AT or MODE == "strand":
        return simple.answer(state, rules, refused)
    if MODE == "refuse":
        return {"lay_off": {"cards": [state["hand"][0]], "meld": 99}}
    if MODE == "malformed":
        return "this is not JSON\n"
    if MODE == "chatty":
        answer = json.dumps(simple.answer(state, rules, refused)) + "\n"
        return answer + answer
    if MODE == "crash":
        sys.exit(3)
    if MODE == "flood":
        sys.stdout.write("x" * (1 << 20))
        sys.stdout.flush()
    time.sleep(30)
    return None


if MODE == "greeting":
    sys.stdout.write('{"type":"hello","version":2}\n')
    sys.stdout.flush()
elif MODE == "deaf":
    os.close(0)
    sys.stdout.write('{"type":"hello","version":1}\n')
    sys.stdout.flush()
    time.sleep(30)
simple.main("faulty " + MODE, decide)
