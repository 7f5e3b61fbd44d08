#!/usr/bin/env python3
"""Summary of the random-section sweep's output (scripts/sweep-findings.sh).

Reads PREFIX.detailed.txt, PREFIX.deep.txt and PREFIX.row-limit.txt, each the
output of random_sections_sweep (one line per seed, then its lint warnings
tagged with their kind of fault) and prints a Markdown summary.
    sweep_findings.py FIRST_SEED COUNT PREFIX
"""

import re
import sys
from collections import defaultdict

PROFILES = ("detailed", "deep", "row-limit")
# The program that writes a figure file, by the start of its name.
WRITERS = (
    (("JOKEN_", "DOATU_", "JKJU", "MOMNT_", "DOSUI_", "JO_", "JS_", "T.PZK"), "SOLPRT"),
    (("HMOMNTZ", "JW_", "W_JOKENZ"), "SRGPRT"),
    (("C.PZK", "CYAN", "FYAITA", "HENI_", "KHKS", "KKNHNRK", "KOKNHNRK", "MATRX_", "SIGMAF"),
     "TVNPRN"),
)
SEED_LINE = re.compile(r"^seed (\d+): (\w+), (\d+) lint warnings")
LINT_LINE = re.compile(r"^  lint seed (\d+) \[([^\]]+)\]: ([^:]+):\d+: \w+: (page (\d+) .*)$")
# The quoted texts a warning names.
QUOTED = re.compile(r'"([^"]*)"')
FIRST_OF_SEED = 12


def writer(figure):
    for starts, program in WRITERS:
        if figure.startswith(starts):
            return program
    return "?"


def figure_group(figure):
    # The surcharge figures are one per wedge and zone: JKJUZ101 … JKJUZ210.
    return re.sub(r"^JKJUZ\d+", "JKJUZ###", figure)


def main():
    first, count, prefix = sys.argv[1], sys.argv[2], sys.argv[3]
    summary = []
    by_class = defaultdict(lambda: [0, set()])
    by_seed = []
    for profile in PROFILES:
        try:
            lines = open(f"{prefix}.{profile}.txt", encoding="utf-8", errors="replace").read()
        except FileNotFoundError:
            continue
        run = reported = 0
        warned = []
        shown = defaultdict(int)
        for line in lines.splitlines():
            m = SEED_LINE.match(line)
            if m:
                run += 1
                reported += m.group(2) == "reported"
                if int(m.group(3)) > 0:
                    warned.append(m.group(1))
                continue
            m = LINT_LINE.match(line)
            if not m:
                continue
            seed, kind, figure, message, page = m.groups()
            key = (profile, writer(figure), figure_group(figure), kind)
            by_class[key][0] += 1
            by_class[key][1].add(seed)
            if shown[seed] < FIRST_OF_SEED:
                shown[seed] += 1
                texts = "; ".join(QUOTED.findall(message)) or message
                by_seed.append((seed, profile, writer(figure), f"{figure} (p. {page})", kind,
                                texts.replace("|", "/")))
        summary.append((profile, run, reported, len(warned), " ".join(warned)))

    print(f"# Findings of the fresh-seed sweep (seeds {first} to {int(first) + int(count) - 1})")
    print()
    print(f"`scripts/sweep-findings.sh {count} {first}`: random_sections_sweep with the detailed,")
    print("deep and row-limit profiles through the whole chain and the viewer's lint.")
    print()
    print("## Summary")
    print()
    print("| profile | seeds run | reported | with warnings | seeds with warnings |")
    print("|---|---|---|---|---|")
    for row in summary:
        print("| " + " | ".join(str(v) for v in row) + " |")
    print()
    print("## By fault class (warnings, seeds)")
    print()
    print("| profile | program | figure | class | warnings | seeds |")
    print("|---|---|---|---|---|---|")
    for key in sorted(by_class):
        warnings, seeds = by_class[key]
        print("| " + " | ".join(key) + f" | {warnings} | {' '.join(sorted(seeds))} |")
    print()
    print(f"## Warnings by seed (the first {FIRST_OF_SEED} of each seed and profile)")
    print()
    print("| seed | profile | program | figure (page) | class | texts |")
    print("|---|---|---|---|---|---|")
    for row in sorted(by_seed, key=lambda r: (r[0], PROFILES.index(r[1]))):
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
