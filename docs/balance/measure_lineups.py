#!/usr/bin/env python3
"""Faction line-ups, swarms and starbases fought with captains on both sides.

Runs build/vexlor-sim for every pairing each way round, in parallel shards,
and prints a Markdown table of the first fleet's win rate (a draw counts half,
an escape gives the field to the side that stayed).

    docs/balance/measure_lineups.py --battles 10 --jobs 2 [--only lineups|swarms|starbases]
"""
import argparse
import concurrent.futures
import itertools
import json
import os
import subprocess
import tempfile

SIM = os.environ.get("VEXLOR_SIM", os.path.join(os.path.dirname(__file__), "..", "..", "build", "vexlor-sim"))

# Typical line-ups of the six factions at three budgets (type codes).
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

# A swarm of small ships against one capital ship of about the same price.
SWARMS = [
    ("9 Kestrel", [14] * 9, "Sentry", [2]),
    ("9 Rivet", [35] * 9, "Sentry", [2]),
    ("9 Fighter", [38] * 9, "Solace", [12]),
    ("7 Hrask", [45] * 7, "Spindle DD", [26]),
    ("4 Cinder", [79] * 4, "Sentry", [2]),
    ("4 Lancet", [0] * 4, "Aegis", [8]),
    ("2 Harrier", [1] * 2, "Aegis", [8]),
]

# An attack of about a starbase's price against each faction's starbase.
STARBASES = [
    ("Concord attack", [13, 3], "Concord SB", [4]),
    ("Kharesh attack", [44, 44], "Concord fortress SB", [19]),
    ("Torvane attack", [37, 31], "Torvane SB", [34]),
    ("Velmari attack", [62, 56], "Kharesh SB", [48]),
    ("Kharesh attack", [50, 43], "Velmari SB", [60]),
]


# Which side each outcome gives the battle to; an escape gives the field to
# the side that stayed.
WINNER = {"side 1 wins": 1, "enemy escaped": 1, "side 2 wins": 2, "player escaped": 2}


def fight(side_one, side_two, battles, seed):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        fleets = ",".join(map(str, side_one)) + "/" + ",".join(map(str, side_two))
        subprocess.run(["nice", "-n", "10", SIM, "--battle", fleets, "--captains", "--battles", str(battles),
                        "--seed", str(seed), "--json", out.name], check=True, stdout=subprocess.DEVNULL)
        return [b["outcome"] for b in json.load(open(out.name))["battles"]]


def win_rate(a, b, battles, seed):
    """The first fleet's share over both ways round (a draw counts half), and
    how many battles reached the tick limit."""
    score, unfinished = 0.0, 0
    for side_of_a, outcomes in ((1, fight(a, b, battles, seed)), (2, fight(b, a, battles, seed + battles))):
        for outcome in outcomes:
            winner = WINNER.get(outcome, 0)
            score += 1 if winner == side_of_a else 0.5 if winner == 0 else 0
            unfinished += outcome == "unfinished"
    return score / (2 * battles), unfinished


def table(rows, battles, jobs):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda r: win_rate(r[1], r[3], battles, 1), rows))
    print(f"| first | second | first wins | unfinished of {2 * battles} |")
    print("|---|---|---|---|")
    for (na, _, nb, _), (rate, unfinished) in zip(rows, results):
        print(f"| {na} | {nb} | {rate * 100:.0f} % | {unfinished} |", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--battles", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--only", choices=["lineups", "swarms", "starbases"])
    args = parser.parse_args()
    if args.only in (None, "lineups"):
        for budget, lineups in LINEUPS.items():
            print(f"\nLine-ups at {budget}:")
            rows = [(a, lineups[a], b, lineups[b]) for a, b in itertools.combinations(lineups, 2)]
            table(rows, args.battles, args.jobs)
    if args.only in (None, "swarms"):
        print("\nSwarms against a capital ship:")
        table(SWARMS, args.battles, args.jobs)
    if args.only in (None, "starbases"):
        print("\nAttacks on starbases:")
        table(STARBASES, args.battles, args.jobs)


if __name__ == "__main__":
    main()
