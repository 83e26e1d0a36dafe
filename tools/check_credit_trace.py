#!/usr/bin/env python3
"""Checks from a game trace (TORNELSLOTS_TRACE) that the credit adds up after every paid spin.

For each spin, from what the game showed and stored:
    credit after = credit before - bet + amount paid
where the credit is the bank the game saved (the last stored value before the spin, and the one
saved as the spin's round was closed; in a trace without rounds, the last one stored before the
next spin starts), the bet is the one shown on the last-bet meter, and the
amount paid is the largest whole number the win meter showed before the next spin: the end of
the win count, a free-spin series total taken, a multiplied win (a spin without a win shows
"No Win" and pays 0), plus a jackpot won, read from the growth of the stored jackpot money. The credit shown on the meter at the end must be the one stored, unless coins put in before
the spin were still counting up on it. A gamble changes the credit after the spin has paid: the
credit checked and the meter are the ones from before the gamble's panel opened.

A win meter still counting when the next spin starts cannot be read: such a spin is reported as
unchecked and fails the run (play with the win counter off, or give the count time to finish).

Usage: tools/check_credit_trace.py TRACE.jsonl [-v]
Exit status: 0 when every spin adds up, 1 otherwise.
"""
import json
import sys

GOOD_LUCK = "          Good Luck"


def whole(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return None


class Spin:
    def __init__(self, t, before):
        self.t, self.before = t, before
        self.bet = None        # the last-bet meter shows it once the spin has started
        self.paid = 0          # the largest whole number on the win meter
        self.jackpotbase = None  # the jackpot money stored before the spin
        self.jackpot = 0       # the jackpot money won during the spin
        self.stored = None     # the bank saved since the spin started
        self.shown = None      # the credit meter's last caption
        self.counting = False  # the win meter's count-up is running
        self.inserted = False  # coins or notes went in during the spin: not comparable
        self.coins = False     # coins put in before the spin still counting up on the meter
        self.closed = False    # the spin's round was saved closed: its credit is the one to check
        self.gambled = False   # a gamble opened after the spin: the meter shows its stakes


def check(lines, verbose=False):
    stored = None   # the credit as last saved
    shown = None    # the credit meter's caption
    bet = None      # the last-bet meter's caption
    jackpotbank = None  # the jackpot money as last saved
    spin = None
    coins = False   # the credit meters are counting up coins already booked
    checked, failures, unchecked = 0, [], []

    def close(next_t):
        nonlocal checked
        if spin is None:
            return
        if spin.bet is None:
            spin.bet = bet  # the meter keeps its caption when the bet is the same as before
        if spin.counting:
            unchecked.append(f"t={spin.t}: the win count was still running at t={next_t}")
            return
        if spin.inserted:
            return
        if spin.bet is None:
            failures.append(f"t={spin.t}: no bet was shown for the spin")
            return
        after = spin.stored
        paid = spin.paid + spin.jackpot
        expected = spin.before - spin.bet + paid
        if after is None:
            failures.append(f"t={spin.t}: no credit was saved after the spin")
        elif after != expected:
            failures.append(f"t={spin.t}: credit {spin.before} - bet {spin.bet} + paid "
                            f"{paid} = {expected}, but {after} was saved")
        elif spin.shown is not None and spin.shown != after and not spin.coins:
            failures.append(f"t={spin.t}: the credit meter shows {spin.shown}, {after} was saved")
        else:
            checked += 1
            if verbose:
                print(f"t={spin.t}: {spin.before} - {spin.bet} + {paid} = {after}")

    for number, raw in enumerate(lines, 1):
        raw = raw.strip()
        if not raw:
            continue
        try:
            e = json.loads(raw)
        except json.JSONDecodeError:
            failures.append(f"line {number}: not a trace line")
            continue
        ev, t = e.get("ev"), e.get("t", 0)
        if ev == "window" and e.get("name") == "tornel" and e.get("state") == "opened":
            close(t)  # a new run of the game appended to the same file
            stored = shown = bet = spin = jackpotbank = None
        elif ev == "store" and e.get("app") == "tornelslot" and e.get("key") == "bank":
            stored = whole(e.get("value"))
            if spin is not None and not spin.closed and not spin.gambled:
                spin.stored = stored
        elif ev == "store" and e.get("app") == "tornelslot" and e.get("key") == "round":
            # The bank is saved just before the round in the same save.
            parts = str(e.get("value", "")).split()
            if spin is not None and len(parts) >= 3:
                if parts[1:3] == ["closed", "spin"]:
                    spin.closed = True
                elif parts[2] == "gamble":
                    spin.gambled = True
        elif ev == "store" and e.get("app") == "tornelslot" and e.get("key") == "jackpotbank":
            jackpotbank = whole(e.get("value"))
            if spin is not None and jackpotbank is not None:
                if spin.jackpotbase is None:
                    spin.jackpotbase = jackpotbank
                spin.jackpot = jackpotbank - spin.jackpotbase
        elif ev == "caption":
            control, text = e.get("control"), e.get("text")
            if control == "PANELBANK":
                shown = whole(text)
                if spin is not None and not spin.gambled:
                    spin.shown = shown
            elif control == "lbllast":
                bet = whole(text)
                if spin is not None:
                    spin.bet = bet
            elif control == "LABWIN":
                if text == GOOD_LUCK:
                    close(t)
                    before = stored if stored is not None else shown
                    if before is None:
                        failures.append(f"t={t}: a spin started with no credit known")
                        spin = None
                    else:
                        spin = Spin(t, before)
                        spin.jackpotbase = jackpotbank
                        spin.coins = coins
                elif spin is not None and not spin.gambled and whole(text) is not None:
                    spin.paid = max(spin.paid, whole(text))
        elif ev == "timer" and e.get("name") == "tmrcoins":
            coins = bool(e.get("enabled"))
            if spin is not None and coins:
                spin.coins = True
        elif ev == "timer" and e.get("name") == "Timerwincounter" and spin is not None:
            spin.counting = bool(e.get("enabled"))
        elif ev == "visible" and e.get("control") == "pandouble" and e.get("value"):
            if spin is not None:
                spin.gambled = True  # the gamble's panel shows the credit less the stake
        elif ev == "input" and e.get("control") in ("coinsin", "notes") and spin is not None:
            spin.inserted = True
    close("end")
    return checked, failures, unchecked


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) >= 2 else 2
    with open(argv[1], encoding="utf-8") as f:
        checked, failures, unchecked = check(f, verbose="-v" in argv[2:])
    for message in failures + unchecked:
        print("FAIL " + message)
    print(f"{checked} spins add up, {len(failures)} do not, {len(unchecked)} unchecked")
    return 0 if checked > 0 and not failures and not unchecked else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
