#!/usr/bin/env python3
"""An engine that plays as the reference engine until its Nth decision, and there fails in one
way: faulty.py MODE N, with MODE

  refuse     answers three actions the rules refuse (then plays on)
  late       does not answer (sleeps) and stays silent
  malformed  writes a line that is not JSON (then plays on)
  crash      exits with status 3
  flood      writes a line longer than the game reads, without its end
  greeting   answers the greeting with something else (N is ignored)
  vanish     exits at once after its greeting, so that the game writes into a closed pipe
"""

import json
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "tools", "engines"))
import simple  # noqa: E402


def main():
    mode, at = sys.argv[1], int(sys.argv[2])
    rules = simple.Rules({})
    decisions = 0
    for line in sys.stdin:
        message = json.loads(line)
        kind = message.get("type")
        if kind == "hello":
            answer = {"type": "hello", "version": 2} if mode == "greeting" else \
                {"type": "hello", "version": 1, "name": "faulty " + mode}
        elif kind == "game":
            rules = simple.Rules(message["rules"])
            continue
        elif kind == "decide":
            state = message["state"]
            refused = [r["action"] for r in message.get("refused", [])]
            if not refused:
                decisions += 1
            if decisions == at and mode == "refuse":
                answer = {"lay_off": {"cards": [state["hand"][0]], "meld": 99}}
            elif decisions == at and mode == "late":
                time.sleep(30)
                continue
            elif decisions == at and mode == "malformed":
                sys.stdout.write("this is not JSON\n")
                sys.stdout.flush()
                continue
            elif decisions == at and mode == "crash":
                sys.exit(3)
            elif decisions == at and mode == "flood":
                sys.stdout.write("x" * (1 << 20))
                sys.stdout.flush()
                time.sleep(30)
                continue
            elif state["decision"] == "take":
                answer = simple.take(state, rules)
            else:
                answer = simple.play(state, rules, refused)
        elif kind == "quit":
            return
        else:
            continue
        sys.stdout.write(json.dumps(answer) + "\n")
        sys.stdout.flush()
        if mode == "vanish":
            os._exit(0)


if __name__ == "__main__":
    main()
