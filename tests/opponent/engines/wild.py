#!/usr/bin/env python3
"""An engine that answers anything well-formed: takes from anywhere, melds and lays off cards
drawn at random, discards at random, and now and then answers a take in play or a play at the
take. The game must refuse what the rules refuse, play for it where it gives up, and keep every
rule. wild.py SEED."""

import json
import random
import sys

rnd = random.Random(int(sys.argv[1]) if len(sys.argv) > 1 else 1)


def take(s):
    c = rnd.random()
    if c < 0.4 and s["pile"]:
        return {"take": "pile", "at": rnd.randint(1, len(s["pile"]))}
    if c < 0.45:
        return {"take": "end"}
    if c < 0.5:
        return {"discard": s["hand"][0]}
    return {"take": "stock"}


def play(s):
    hand, c = s["hand"], rnd.random()
    if c < 0.35:
        return {"meld": rnd.sample(hand, min(len(hand), rnd.randint(1, 4)))}
    if c < 0.6 and s["melds"]:
        return {"lay_off": {"cards": rnd.sample(hand, min(len(hand), rnd.randint(1, 2))),
                            "meld": rnd.randint(1, len(s["melds"]))}}
    if c < 0.65:
        return {"take": "stock"}
    return {"discard": rnd.choice(hand)}


for line in sys.stdin:
    m = json.loads(line)
    if m["type"] == "hello":
        answer = {"type": "hello", "version": 1, "name": "wild"}
    elif m["type"] == "decide":
        answer = take(m["state"]) if m["state"]["decision"] == "take" else play(m["state"])
    elif m["type"] == "quit":
        break
    else:
        continue
    print(json.dumps(answer), flush=True)
