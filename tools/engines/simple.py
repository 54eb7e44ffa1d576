#!/usr/bin/env python3
"""The reference engine of the Quorvane engine protocol (docs/engine-protocol.md).

It plays legal, simple moves: it takes the top of the pile when that card makes a meld with its
hand, else the stock; it lays down every meld of three cards or more it holds and every card that
fits a meld on the table; it discards its costliest card. Standard library only.

    quorvane-sim --user-engine 'python3 tools/engines/simple.py' --opp-skill Master
"""

import json
import sys

RANKS = {"A": 1, "2": 2, "3": 3, "4": 4, "5": 5, "6": 6, "7": 7, "8": 8, "9": 9, "10": 10,
         "J": 11, "Q": 12, "K": 13}
SUITS = "CDSH"


def parse(text):
    """(rank, suit) of a card: rank 1..13, 14 for a joker; suit 1..4."""
    if text.startswith("JK"):
        return 14, int(text[2])
    return RANKS[text[:-1]], SUITS.index(text[-1]) + 1


class Rules:
    def __init__(self, rules):
        self.ace_high = not rules.get("AceMustBeLow", False)
        self.ace_low = not rules.get("Persian", False)
        self.restrict = rules.get("RestrictMelds", 0)
        self.discard_to_go_out = rules.get("DiscardToGoOut", False)
        self.born_to_meld = rules.get("BornToMeld", False)
        self.meld_last_discard = rules.get("MeldLastDiscard", False)
        self.two_clubs = rules.get("TwoClubs", False)
        self.queen_spades = rules.get("QueenSpades", False)
        self.base5 = rules.get("ScoreBase5", False)


def value(card, rules):
    rank, suit = parse(card)
    if rank == 14:
        return 20
    if rules.two_clubs and (rank, suit) == (2, 1):
        return 50
    if rules.queen_spades and (rank, suit) == (12, 3):
        return 50
    if rank == 1:
        return 15
    if rank >= 10:
        return 10
    return 5 if rules.base5 else rank


def is_group(cards, rules):
    ranks = {parse(c)[0] for c in cards}
    return len(cards) >= 3 and len(ranks) == 1 and rules.restrict != 2


def is_run(cards, rules):
    if len(cards) < 3 or rules.restrict == 1:
        return False
    parsed = [parse(c) for c in cards]
    if any(r == 14 for r, _ in parsed) or len({s for _, s in parsed}) != 1:
        return False
    ranks = sorted(r for r, _ in parsed)
    if ranks == list(range(ranks[0], ranks[0] + len(ranks))):
        return ranks[0] != 1 or rules.ace_low
    if ranks[0] == 1 and rules.ace_high:
        high = sorted(ranks[1:] + [14])
        return high == list(range(high[0], high[0] + len(high)))
    return False


def fits(card, meld, rules):
    """Whether one card lays off onto a finished meld of the table."""
    rank, suit = parse(card)
    if meld["kind"] == "group":
        return rank == meld["low"]
    if rank == 14 or meld["suit"] != SUITS[suit - 1]:
        return False
    low, high = meld["low"], meld["high"]
    if rank == 1:
        return (high == 13 and rules.ace_high) or (low == 2 and rules.ace_low)
    return rank == low - 1 or rank == high + 1


def new_melds(hand, rules):
    """Groups and runs in the hand, the longest first."""
    found = []
    by_rank = {}
    for c in hand:
        by_rank.setdefault(parse(c)[0], []).append(c)
    for cards in by_rank.values():
        if is_group(cards, rules):
            found.append(cards)
    for suit in range(1, 5):
        have = {parse(c)[0]: c for c in hand if parse(c)[1] == suit and parse(c)[0] != 14}
        if 1 in have:
            have[15] = have[1]  # the ace above the King
        for low in range(1, 14):
            run = []
            for rank in range(low, 16):
                key = rank
                if key not in have or (rank == 15 and low == 1):
                    break
                run.append(have[key])
                if len(run) >= 3 and is_run(run, rules):
                    found.append(list(run))
    found.sort(key=len, reverse=True)
    return found


def plays(state, rules):
    """Every play this engine makes, the card it must meld first."""
    hand = state["hand"]
    result = []
    for cards in new_melds(hand, rules):
        if len(state["melds"]) < 16:
            result.append({"meld": cards})
    for index, meld in enumerate(state["melds"], start=1):
        if len(meld["cards"]) < 3:
            continue
        for c in hand:
            if fits(c, meld, rules):
                result.append({"lay_off": {"cards": [c], "meld": index}})
    must = state.get("must_meld")
    if must:
        result = [p for p in result if must in (p.get("meld") or p["lay_off"]["cards"])]
    return result


def allowed(play, state, rules):
    if rules.born_to_meld and not state["scores"]["you"]["born"]:
        return False
    cards = play.get("meld") or play["lay_off"]["cards"]
    left = [c for c in state["hand"] if c not in cards]
    if rules.discard_to_go_out:
        if not left:
            return False
        if len(left) == 1 and left[0] == state.get("just_taken"):
            return False
    return True


def take(state, rules):
    pile = state["pile"]
    if pile:
        top = pile[-1]["card"]
        hand = state["hand"] + [top]
        for cards in new_melds(hand, rules):
            # The meld must leave a card to discard where the rules ask for one.
            if top in cards and (len(hand) > len(cards) or not rules.discard_to_go_out):
                return {"take": "pile", "at": len(pile)}
    if state["stock"] > 0:
        return {"take": "stock"}
    return {"take": "end"}


def play(state, rules, refused):
    for p in plays(state, rules):
        if allowed(p, state, rules) and p not in refused:
            return p
    hand = state["hand"]
    just = state.get("just_taken")
    choices = [c for c in hand if c != just or len(hand) == 1]
    choices.sort(key=lambda c: value(c, rules), reverse=True)
    for c in choices:
        answer = {"discard": c}
        if answer not in refused:
            return answer
    return {"discard": hand[0]}


def answer(state, rules, refused):
    """The answer to a decision; refused lists the answers to it the game refused."""
    if state["decision"] == "take":
        choice = take(state, rules)
        if choice in refused:
            choice = {"take": "stock"} if state["stock"] > 0 else {"take": "end"}
        return choice
    return play(state, rules, refused)


def main(name="simple", decide=answer):
    """Answers the game's messages until "quit". decide(state, rules, refused) gives the answer
    to a decision: an action, a line of text to write as it is, or None to write nothing."""
    rules = Rules({})
    for line in sys.stdin:
        message = json.loads(line)
        kind = message.get("type")
        if kind == "hello":
            reply = {"type": "hello", "version": 1, "name": name}
        elif kind == "game":
            rules = Rules(message["rules"])
            continue
        elif kind == "decide":
            refused = [r["action"] for r in message.get("refused", [])]
            reply = decide(message["state"], rules, refused)
        elif kind == "quit":
            return
        else:
            continue
        if reply is None:
            continue
        sys.stdout.write(reply if isinstance(reply, str) else json.dumps(reply) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
