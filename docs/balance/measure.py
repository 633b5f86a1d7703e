#!/usr/bin/env python3
"""Faction line-ups, fighter swarms, starbase attacks and small-ship duels,
fought with captains on both sides, each matchup both ways round.

    docs/balance/measure.py --battles 100 [--jobs 1] [--only lineups,swarms,starbases,duels] [--json out.json]

Prints Markdown tables of the first fleet's win rate (a draw counts half, an
escape gives the field to the side that stayed) and of the battles that reached
the tick limit. Every matchup uses the same seeds, so runs before and after a
change compare battle for battle.
"""
import argparse
import concurrent.futures
import itertools
import json
import os
import subprocess
import tempfile

SIM = os.environ.get("VEXLOR_SIM", os.path.join(os.path.dirname(__file__), "..", "..", "build", "vexlor-sim"))

# Typical line-ups of the six factions at three budgets (type codes); every
# pairing at a budget is within 5 % in price.
LINEUPS = {
    15000: {
        "Concord": [8], "Kharesh": [46], "Velmari": [58],
        "Torvane": [31], "Synthex": [27], "Primacy": [79, 79, 79, 79, 79, 38, 38],
    },
    50000: {
        "Concord": [3, 16, 12], "Kharesh": [43, 43, 45], "Velmari": [56, 59, 57],
        "Torvane": [33, 30, 35], "Synthex": [24, 23], "Primacy": [39, 39, 38, 38, 38, 38],
    },
    120000: {
        "Concord": [13, 20, 8], "Kharesh": [50, 44, 43], "Velmari": [62, 63, 56],
        "Torvane": [37, 33, 31, 30], "Synthex": [24, 25, 28, 26], "Primacy": [40, 68, 68, 79, 79, 38],
    },
}

# Fighters against one capital ship of the same total price (within 5 %).
SWARMS = [
    ("9 Kestrel", [14] * 9, "Sentry", [2]),
    ("8 Kestrel", [14] * 8, "Spindle Warden", [26]),
    ("9 Rivet", [35] * 9, "Sentry", [2]),
    ("8 Rivet", [35] * 8, "Spindle Warden", [26]),
    ("9 Stinger", [38] * 9, "Sentry", [2]),
    ("8 Stinger", [38] * 8, "Spindle Warden", [26]),
    ("7 Hrask", [45] * 7, "Spindle Warden", [26]),
    ("7 Hrask", [45] * 7, "Sentry", [2]),
    ("4 Cinder", [79] * 4, "Sentry", [2]),
    ("4 Cinder", [79] * 4, "Spindle Warden", [26]),
]

# Attacks of about a starbase's price (within 10 %) against each faction's starbase.
STARBASES = [
    ("Concord 13,3", [13, 3], "Bastion", [4]),
    ("Primacy 40,39", [40, 39], "Bastion", [4]),
    ("Kharesh 44,44", [44, 44], "Keystone", [19]),
    ("Synthex 24,28", [24, 28], "Keystone", [19]),
    ("Synthex 24,27,26", [24, 27, 26], "Keystone", [19]),
    ("Torvane 37,31", [37, 31], "Stronghold", [34]),
    ("Concord 20,8", [20, 8], "Stronghold", [34]),
    ("Velmari 62,56", [62, 56], "Ironmaw", [48]),
    ("Primacy 40,39", [40, 39], "Ironmaw", [48]),
    ("Kharesh 50,46", [50, 46], "Aerie", [60]),
    ("Synthex 24,28", [24, 28], "Aerie", [60]),
    ("Synthex 24,27,26", [24, 27, 26], "Aerie", [60]),
]

# Small armed classes that fight one another one against one.
DUELISTS = [0, 1, 11, 14, 22, 29, 30, 35, 38, 42, 45, 53, 54, 55, 57, 79]

# Which side each outcome gives the battle to; an escape gives the field to
# the side that stayed.
WINNER = {"side 1 wins": 1, "enemy escaped": 1, "side 2 wins": 2, "player escaped": 2}


def fight(side_one, side_two, battles, seed, ticks_max):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        fleets = ",".join(map(str, side_one)) + "/" + ",".join(map(str, side_two))
        command = ["nice", "-n", "5", SIM, "--battle", fleets, "--captains", "--battles", str(battles),
                   "--seed", str(seed), "--jobs", "1", "--json", out.name]
        if ticks_max:
            command += ["--ticks-max", str(ticks_max)]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        return [b["outcome"] for b in json.load(open(out.name))["battles"]]


def win_rate(a, b, battles, seed, ticks_max=None):
    """The first fleet's share over both ways round (a draw counts half), and
    how many battles reached the tick limit."""
    score, unfinished = 0.0, 0
    for side_of_a, outcomes in ((1, fight(a, b, battles, seed, ticks_max)),
                                (2, fight(b, a, battles, seed + battles, ticks_max))):
        for outcome in outcomes:
            winner = WINNER.get(outcome, 0)
            score += 1 if winner == side_of_a else 0.5 if winner == 0 else 0
            unfinished += outcome == "unfinished"
    return score / (2 * battles), unfinished


def measure(rows, battles, jobs, ticks_max=None):
    # Each simulator fights its battles one at a time; --jobs sets how many run side by side.
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(lambda r: win_rate(r[1], r[3], battles, 1, ticks_max), rows))


def table(title, rows, results, battles):
    lines = [f"\n{title}:", f"| first | second | first wins | unfinished of {2 * battles} |", "|---|---|---|---|"]
    for (na, _, nb, _), (rate, unfinished) in zip(rows, results):
        lines.append(f"| {na} | {nb} | {rate * 100:.0f} % | {unfinished} |")
    print("\n".join(lines), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--battles", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--only", default="lineups,swarms,starbases,duels")
    parser.add_argument("--duel-battles", type=int, default=1)
    parser.add_argument("--json")
    args = parser.parse_args()
    parts = args.only.split(",")
    record = {}
    if "lineups" in parts:
        for budget, lineups in LINEUPS.items():
            rows = [(a, lineups[a], b, lineups[b]) for a, b in itertools.combinations(lineups, 2)]
            results = measure(rows, args.battles, args.jobs)
            table(f"Line-ups at {budget}", rows, results, args.battles)
            record[f"lineups {budget}"] = [[r[0], r[2], *res] for r, res in zip(rows, results)]
    if "swarms" in parts:
        results = measure(SWARMS, args.battles, args.jobs)
        table("Swarms against a capital ship", SWARMS, results, args.battles)
        record["swarms"] = [[r[0], r[2], *res] for r, res in zip(SWARMS, results)]
    if "starbases" in parts:
        results = measure(STARBASES, args.battles, args.jobs)
        table("Attacks on starbases", STARBASES, results, args.battles)
        record["starbases"] = [[r[0], r[2], *res] for r, res in zip(STARBASES, results)]
    if "duels" in parts:
        rows = [(str(a), [a], str(b), [b]) for a, b in itertools.combinations(DUELISTS, 2)]
        results = measure(rows, args.duel_battles, args.jobs)
        unfinished = [(r, res) for r, res in zip(rows, results) if res[1]]
        total = sum(res[1] for res in results)
        print(f"\nDuels of {len(DUELISTS)} small classes, {2 * args.duel_battles} battles a pairing: "
              f"{total} of {len(rows) * 2 * args.duel_battles} reached the tick limit")
        for r, (rate, n) in unfinished:
            print(f"  {r[0]} v {r[2]}: {n} unfinished, first wins {rate * 100:.0f} %")
        record["duels"] = [[r[0], r[2], *res] for r, res in zip(rows, results)]
    if args.json:
        with open(args.json, "w") as out:
            json.dump(record, out, indent=1)


if __name__ == "__main__":
    main()
