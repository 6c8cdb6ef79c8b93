#!/usr/bin/env python3
"""Fails when the includes under a source folder form a cycle: among files (a source and its header
counting as one) or among folders. Usage: IncludeCycles.py <src dir>"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def units(root):
    """Each unit (a path without its extension, relative to root) and the units it includes."""
    edges = {}
    for folder, _, names in os.walk(root):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, root))[0]
            with open(path, encoding="utf-8") as source:
                text = source.read()
            targets = edges.setdefault(unit, set())
            for included in INCLUDE.findall(text):
                if os.path.exists(os.path.join(root, included)):
                    target = os.path.splitext(included)[0]
                    if target != unit:
                        targets.add(target)
    return edges


def cycles(edges):
    """The strongly connected groups of more than one node (Tarjan's algorithm, iteratively)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def main():
    root = sys.argv[1]
    files = units(root)
    folders = {}
    for unit, targets in files.items():
        mine = os.path.dirname(unit)
        folders.setdefault(mine, set()).update(os.path.dirname(t) for t in targets if os.path.dirname(t) != mine)
    problems = [("files", group) for group in cycles(files)] + [("folders", group) for group in cycles(folders)]
    for kind, group in problems:
        print(f"include cycle among {kind}: {' -> '.join(group)}")
    if problems:
        return 1
    print(f"no include cycle among {len(files)} files and {len(folders)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main())
