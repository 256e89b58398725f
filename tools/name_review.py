#!/usr/bin/env python3
"""Draws a name review list from the shipped food file.

    tools/name_review.py SEED [OLD_REVIEW] > importers/fixtures/name_review_SEED.txt

300 foods of data/usda-sr26.foods (the foods filed into a category, in the
order of their descriptions) drawn with Python's random.Random(SEED).sample;
each line: judgement, name, description, reason, tab-separated. A judgement
of OLD_REVIEW carries over where the food keeps its name; the others are
left "?" to be judged by hand: good, odd (reads oddly) or misleading (misleads
or does not identify the food), with a short reason for the last two.
"""
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def shipped():
    foods = []
    with open(os.path.join(ROOT, "data", "usda-sr26.foods"), encoding="latin-1") as f:
        for line in f:
            if not line.startswith("food "):
                continue
            fields = line.rstrip("\n").split("|")
            # food CAT|NAME|SERVING|GRAMS|VALUES|DESCRIPTION|...
            if int(fields[0].split()[1]) != 0 and len(fields) > 5:
                foods.append((fields[1], fields[5]))
    return sorted(foods, key=lambda food: food[1])


def main():
    seed = int(sys.argv[1])
    old = {}
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding="latin-1") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                judgement, name, description, reason = line.rstrip("\n").split("\t")
                old[(name, description)] = (judgement, reason)
    print(f"# Name review: 300 shipped foods drawn with seed {seed} (tools/name_review.py),")
    print("# judged by hand: good, odd (reads oddly) or misleading (misleads or does not")
    print("# identify the food). judgement<TAB>name<TAB>description<TAB>reason")
    for name, description in random.Random(seed).sample(shipped(), 300):
        judgement, reason = old.get((name, description), ("?", ""))
        print(f"{judgement}\t{name}\t{description}\t{reason}")


main()
