"""Reading what a run of the program leaves behind, from the file formats
alone (not through the program's own readers): the records of an input deck,
the print file's end line and step tables, and the arrays of the results file
(.raf) by name and stored row.

The results file is a file of 512-byte records; its directory of four-word
entries (first record, type, allocated count, written count) starts at the
record given in the file's key. The program keeps its named-array register in
the slots 101 to 103: a header of 20 words, ten words a name, and the names
packed two words a name.
"""

import re
import struct


def read_deck(path):
    """The records of a deck by keyword, each a list of its numbers; a
    continuation line (starting with a blank) belongs to the record before."""
    records = {}
    key = None
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line[0] == "'":
                continue
            words = line.split()
            if line[0] != " ":
                key = words[0]
                words = words[1:]
                records.setdefault(key, []).append([])
            if key is None:
                continue
            for w in words:
                try:
                    records[key][-1].append(float(w))
                except ValueError:
                    pass
    return records


class ResultsFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.ok = len(self.data) >= 1024
        if self.ok:
            self.mfpadr = int(self.data[116:124])
            self.mfpmax = int(self.data[124:132])
        self._register()

    def entry(self, k):
        if not self.ok or k < 1 or k > self.mfpmax:
            return (0, 0, 0, 0)
        at = (self.mfpadr - 1) * 512 + (k - 1) * 16
        if at + 16 > len(self.data):
            return (0, 0, 0, 0)
        return struct.unpack("<4i", self.data[at:at + 16])

    def items(self, k):
        """The written items of slot k: ints (type 1), single reals (2),
        double reals (3)."""
        first, kind, _, written = self.entry(k)
        if first < 1 or written <= 0:
            return []
        at = (first - 1) * 512
        size, fmt = {3: (8, "d"), 2: (4, "f")}.get(kind, (4, "i"))
        end = at + written * size
        if end > len(self.data):
            return []
        return list(struct.unpack("<%d%s" % (written, fmt), self.data[at:end]))

    def _register(self):
        self.header = self.items(101) if self.ok else []
        self.records = self.items(102) if len(self.header) >= 20 else []
        names = self.items(103) if len(self.header) >= 20 else []
        self.names = {}
        for j in range(len(names) // 2):
            s = ""
            for v in names[2 * j:2 * j + 2]:
                for w in (1000000, 10000, 100, 1):
                    d = (v // w) % 100
                    if d:
                        s += chr(d + 30)
            self.names.setdefault(s, j + 1)

    def slot(self, name, row):
        """The slot of the named array at stored row `row` (0: the fixed
        part)."""
        num = self.names.get(name, 0)
        if num < 1:
            return 0
        h = self.header
        krec = h[6]
        rec = self.records[(num - 1) * krec:num * krec]
        base, fixed, results, restart = h[9], h[3], h[4], h[5]
        cls = rec[3]
        if cls in (1, 4, 5, 11, 13, 50, 51) and (row == 0 or cls not in (4, 5)):
            return base + rec[4]
        if row < 1:
            return 0
        step = (row - 1) * (results + restart)
        if cls in (3, 5):
            return base + fixed + step + rec[5]
        if cls in (2, 4):
            return base + fixed + results + step + rec[6]
        return 0

    def array(self, name, row=0):
        return self.items(self.slot(name, row))

    # The rows of the global results record that the run filled.
    def rows(self):
        mg = self.array("MGLRES", 0)
        tg = self.array("TGLRES", 0)
        width = 37
        out = []
        for r in range(len(mg) // width):
            w = mg[r * width:(r + 1) * width]
            if w[2] <= 0:
                break
            out.append({"row": r + 1, "combination": w[1], "step": w[2],
                        "level": tg[r * width]})
        return out

    def _internal(self, table, number, what):
        """The internal number of an external one, from its table on the
        file (MNPEX for nodes, MELEX for elements)."""
        for k, v in enumerate(self.array(table, 0)):
            if v == number:
                return k + 1
        raise KeyError("%s %d is not in the results file" % (what, number))

    def internal_node(self, node):
        return self._internal("MNPEX", node, "node")

    def internal_element(self, element):
        return self._internal("MELEX", element, "element")


class PrintFile:
    """The print file (.out) of a run: its end line and its steps."""

    ROW = re.compile(r"^\s+(\d+)\s+([-+0-9.E]+)\s+([-+0-9.E]+)\s+([-+0-9.E]+)\s+([-+0-9.E]+)\s*$")

    def __init__(self, path):
        with open(path, errors="replace") as f:
            self.text = f.read()
        self.lines = self.text.split("\n")

    def end_reason(self):
        for line in reversed(self.lines):
            if line.startswith(" Run ended: "):
                return line[len(" Run ended: "):].split(";")[0]
        return ""

    def steps(self):
        """(load level, current stiffness) of every accepted step: the last
        row of the iteration table before each step's heading."""
        out, last = [], None
        for line in self.lines:
            m = self.ROW.match(line)
            if m:
                try:
                    last = (float(m.group(2)), float(m.group(3)))
                except ValueError:
                    pass
            elif re.match(r"\s+Load step\s+\d+ /", line) and last is not None:
                out.append(last)
                last = None
        return out

    def step_blocks(self):
        """The printed steps: (new load level, text of the step's block),
        one per "INCREMENTAL SOLUTION" heading."""
        head = "I N C R E M E N T A L        S O L U T I O N"
        parts = self.text.split(head)[1:]
        out = []
        for part in parts:
            m = re.search(r"New load level\s+=\s+([-+0-9.E]+)", part)
            if m:
                out.append((float(m.group(1)), part))
        return out

    EVENT = re.compile(r"^\s+(\d+)\s{20,}(\S.*?)\s*$")

    def events(self):
        """(printed step, element, text) of every event line of the printed
        steps, the step counted from 0 in step_blocks(): an element number
        far to the left and its event far to the right
        ("       6            ...        Plastic hinge at end 2")."""
        out = []
        for k, (_, block) in enumerate(self.step_blocks()):
            for line in block.split("\n"):
                m = self.EVENT.match(line)
                if m:
                    out.append((k, int(m.group(1)), m.group(2)))
        return out

    def step_when_all(self, wanted):
        """The printed step (index into step_blocks()) by which every
        (element, text) event of `wanted` has been printed (a mechanism's
        hinges)."""
        left = set(wanted)
        for k, element, text in self.events():
            left.discard((element, text))
            if not left:
                return k
        raise KeyError("events never printed: %r" % sorted(left))

    @staticmethod
    def block_value(block, label):
        """The number printed after "label ... =" in a step's block
        ("Current stiffness parameter")."""
        m = re.search(re.escape(label) + r"\s+=\s+([-+0-9.E]+)", block)
        if not m:
            raise KeyError("no %r in the step" % label)
        return float(m.group(1))

    def buckling_values(self):
        """The values of the first printed bifurcation check (the
        eigenvalues of the tangent stiffness), lowest first."""
        out = []
        at = self.text.find("BUCKLING VALUES :")
        if at < 0:
            return out
        for line in self.text[at:].split("\n")[1:]:
            if " Mode :  " not in line:
                break
            out.append(float(line.split(" Mode :  ")[1]))
        return out

    def numbers_after(self, label):
        """The numbers printed right after the label, in print-file order
        (a parameter line such as " V0             3.1467625E+07", or the
        factors of "  PGLTMF= 0.606E+00  PGDMF= 0.100E+01")."""
        out = []
        for line in self.lines:
            at = line.find(label)
            if at < 0:
                continue
            words = line[at + len(label):].split()
            if words:
                try:
                    out.append(float(words[0]))
                except ValueError:
                    pass
        if not out:
            raise KeyError("no number after %r" % label)
        return out

    def level_of_first(self, text):
        """The load level of the first printed step whose block holds the
        text (an event line such as "Plastic hinge at end 1")."""
        for level, block in self.step_blocks():
            if text in block:
                return level
        raise KeyError("no printed step holds %r" % text)



def element_forces(raf, element, row):
    """The force vector of external element `element` at stored row `row`
    (the element's slice of "TFLE" by the start words of "MPEVEC"; a beam's
    twelve end forces in its local axes: N, Qy, Qz, Mx, My, Mz at end 1, then
    at end 2)."""
    k = raf.internal_element(element)
    start = raf.array("MPEVEC", 0)
    forces = raf.array("TFLE", row)
    end = start[k] if k < len(start) else len(forces) + 1
    return forces[start[k - 1] - 1:end - 1]


def piecewise(xs, ys, x):
    """Linear interpolation in a table of corners (xs increasing), constant
    beyond its ends."""
    if x <= xs[0]:
        return ys[0]
    for x0, y0, x1, y1 in zip(xs, ys, xs[1:], ys[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return ys[-1]


def largest_moment(raf, row, element_type=15):
    """The largest bending moment magnitude (|My|, |Mz| at both ends) over the
    elements of the type at stored row `row`."""
    types = raf.array("MELTYP", 0)
    ids = raf.array("MELEX", 0)
    out = 0.0
    for k, t in enumerate(types):
        if t == element_type:
            f = element_forces(raf, ids[k], row)
            out = max([out] + [abs(f[i]) for i in (4, 5, 10, 11) if i < len(f)])
    return out
