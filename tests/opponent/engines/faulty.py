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


def decide(state, rules, refused):
    global decisions
    if not refused:
        decisions += 1
    if decisions != AT:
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
