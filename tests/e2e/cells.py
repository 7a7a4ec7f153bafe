#!/usr/bin/env python3
"""Reads `tmux capture-pane -N -e -p` from standard input.

`cells.py text ROW COL COL2` prints the characters of columns COL..COL2.
`cells.py attr ROW COL COL2 [ATTR]` prints the PC text attribute of each cell
as two hex digits (background, foreground; 80 added for blink), separated by
blanks; a blank cell drawn without its own foreground shows "?" there. With
ATTR it ends with status 1 unless every cell has ATTR (a "?" read from the
screen matches any digit).
`cells.py check SNAPSHOT` reads checks from standard input, one a line, fields
separated by tabs: `text|attr ROW COL COL2 EXPECTED WHAT`; it prints each one
that fails and ends with status 1 if any did."""
import re
import sys

# ANSI colour numbers (black, red, green, yellow, blue, magenta, cyan, white)
# to PC colour numbers.
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
SGR = re.compile(r"\x1b\[([0-9;]*)m")


def parse(text):
    rows = []
    fg, bg, blink, bold = None, None, False, False
    for line in text.split("\n"):
        cells = []
        pos = 0
        while pos < len(line):
            m = SGR.match(line, pos)
            if m:
                codes = [int(c) if c else 0 for c in m.group(1).split(";")]
                i = 0
                while i < len(codes):
                    c = codes[i]
                    if c == 0:
                        fg, bg, blink, bold = None, None, False, False
                    elif c == 1:
                        bold = True
                    elif c == 22:
                        bold = False
                    elif c == 5:
                        blink = True
                    elif c == 25:
                        blink = False
                    elif 30 <= c <= 37:
                        fg = ANSI_TO_PC[c - 30]
                    elif 90 <= c <= 97:
                        fg = ANSI_TO_PC[c - 90] + 8
                    elif c == 39:
                        fg = None
                    elif 40 <= c <= 47:
                        bg = ANSI_TO_PC[c - 40]
                    elif c == 49:
                        bg = None
                    elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                        n = codes[i + 2]
                        pc = ANSI_TO_PC[n & 7] + (8 if n >= 8 else 0) if n < 16 else None
                        if c == 38:
                            fg = pc
                        else:
                            bg = pc
                        i += 2
                    i += 1
                pos = m.end()
                continue
            f = fg
            if f is not None and bold and f < 8:
                f += 8
            cells.append((line[pos], f, bg, blink))
            pos += 1
        rows.append(cells)
    return rows


def attr(cell):
    _, fg, bg, blink = cell
    b = "?" if bg is None else "%X" % (bg + (8 if blink else 0))
    f = "?" if fg is None else "%X" % fg
    return b + f


def pick(rows, row, first, last):
    cells = rows[row - 1] if 0 < row <= len(rows) else []
    return [cells[c - 1] if c - 1 < len(cells) else (" ", None, None, False) for c in range(first, last + 1)]


def matches(attrs, want):
    want = want.upper()
    return all(all(g in ("?", w) for g, w in zip(a, want)) for a in attrs)


def check(snapshot):
    with open(snapshot, encoding="utf-8") as f:
        rows = parse(f.read())
    failed = 0
    for line in sys.stdin.read().split("\n"):
        if not line:
            continue
        kind, row, first, last, want, what = line.split("\t")
        cells = pick(rows, int(row), int(first), int(last))
        if kind == "text":
            got = "".join(c[0] for c in cells)
            ok = got == want
        else:
            attrs = [attr(c) for c in cells]
            got = " ".join(attrs)
            ok = matches(attrs, want)
        if not ok:
            failed += 1
            print("FAIL: %s (row %s, columns %s..%s)\n  expected: [%s]\n  actual:   [%s]"
                  % (what, row, first, last, want, got))
    sys.exit(1 if failed else 0)


def main():
    if sys.argv[1] == "check":
        check(sys.argv[2])
        return
    mode, row, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    picked = pick(parse(sys.stdin.read()), row, first, last)
    if mode == "text":
        print("".join(c[0] for c in picked))
        return
    out = [attr(c) for c in picked]
    print(" ".join(out))
    if len(sys.argv) > 5 and not matches(out, sys.argv[5]):
        sys.exit(1)


if __name__ == "__main__":
    main()
