#!/usr/bin/env python3
"""The link graph of static libraries, read from their symbols.

Library A needs library B when A leaves a symbol undefined that B defines.  A symbol that only
has weak definitions (the type information of a class whose virtual functions are all inline,
say) ties A to every library that carries one.  Prints the graph with
--print; exits 1, naming the libraries on the cycle, when the graph has a cycle.
"""
import argparse
import os
import subprocess
import sys


def symbols(nm, archive):
    out = subprocess.run([nm, "-P", "-g", archive], check=True, capture_output=True, text=True).stdout
    defined, weak, undefined = set(), set(), set()
    for line in out.splitlines():
        parts = line.split()
        # "name type value size" for defined symbols, "name U" for undefined ones; archive
        # member headers ("lib.a[member.o]:") have no type.
        if len(parts) < 2 or parts[0].endswith(":"):
            continue
        name, kind = parts[0], parts[1]
        if kind == "U":
            undefined.add(name)
        elif kind in "TDBRC":
            defined.add(name)
        elif kind in "VWvw":
            weak.add(name)
    return defined, weak, undefined - defined - weak


def graph(nm, archives):
    owner = {}
    weak_owners = {}
    needs = {}
    for path in archives:
        lib = os.path.basename(path)[3:-2]  # libgame_core.a -> game_core
        defined, weak, undefined = symbols(nm, path)
        for name in defined:
            owner[name] = lib
        for name in weak:
            weak_owners.setdefault(name, set()).add(lib)
        needs[lib] = undefined
    edges = {}
    for lib, undefined in needs.items():
        deps = set()
        for name in undefined:
            if name in owner:
                deps.add(owner[name])
            else:
                deps |= weak_owners.get(name, set())
        deps.discard(lib)
        edges[lib] = sorted(deps)
    return edges


def find_cycle(edges):
    state = {}
    stack = []

    def visit(lib):
        state[lib] = "open"
        stack.append(lib)
        for dep in edges.get(lib, []):
            if state.get(dep) == "open":
                return stack[stack.index(dep):] + [dep]
            if dep not in state:
                found = visit(dep)
                if found:
                    return found
        stack.pop()
        state[lib] = "done"
        return None

    for lib in sorted(edges):
        if lib not in state:
            found = visit(lib)
            if found:
                return found
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--print", action="store_true", help="print each library's needs")
    parser.add_argument("archives", nargs="+", help="the static libraries (lib<name>.a)")
    args = parser.parse_args()
    edges = graph(args.nm, args.archives)
    if args.print:
        for lib in sorted(edges):
            print(f"{lib} -> {' '.join(edges[lib]) or '(none)'}")
    cycle = find_cycle(edges)
    if cycle:
        print("link cycle: " + " -> ".join(cycle), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
