#!/usr/bin/env python3
"""Fails when a source file includes from a layer above its own.

The layers, bottom up (docs/architecture.md): platform; state and art; the
subsystems; frontend; shell. A folder may include its own layer and every
layer below it. Among the subsystems a folder includes only those ranked
below it, so they never form a cycle.
"""
import pathlib
import re
import sys

SUBSYSTEM_RANK = {"assets": 1, "view": 2, "ships": 3, "weapons": 4, "hud": 4, "setup": 4, "ai": 5}
SUBSYSTEMS = set(SUBSYSTEM_RANK)
ALLOWED = {
    "platform": {"platform"},
    "art": {"platform", "art"},
    "state": {"platform", "state"},
    **{
        folder: {"platform", "state", "art", folder}
        | {other for other, below in SUBSYSTEM_RANK.items() if below < rank}
        for folder, rank in SUBSYSTEM_RANK.items()
    },
    "frontend": {"platform", "state", "art", "frontend"} | SUBSYSTEMS,
    "shell": {"platform", "state", "art", "frontend", "shell"} | SUBSYSTEMS,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or len(path.relative_to(src).parts) < 2:
            continue  # main.cpp sits above every layer
        layer = path.relative_to(src).parts[0]
        if layer not in ALLOWED:
            faults.append(f"{path}: folder '{layer}' belongs to no layer")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) not in ALLOWED[layer]:
                faults.append(f"{path}:{number}: {layer}/ may not include {match.group(1)}/")
    for fault in faults:
        print(fault)
    print(f"layers: {len(faults)} upward include(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
