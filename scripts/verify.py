"""Runs the verification cases of verification/ with the built program and
compares each checked quantity with its reference from outside the program.

A case is a folder verification/<case>/ with its decks and a file case.txt:

    # comment lines start with '#'
    title:  one line, the case's name in the table
    shows:  one line on what the case shows (for docs/verification.md)
    source: where the references come from
    run:    NAME CONTROL STRUCTURE [WORDS] [bifurcation] [from=RUN] [unitNN=FILE]
            [append=TOOL/FILE] [answer=FILE] [reply=TEXT]
            (decks of the folder, no .fem; WORDS: work array, millions;
            bifurcation: the control deck asks for a bifurcation check, so
            the program asks for the bifurcation file's name too; from=RUN:
            the run starts with copies of the results and print files that
            the earlier run RUN left, as a restart reads and extends them;
            unitNN=FILE: the folder's FILE is put where the program looks
            for the file of unit NN that no deck names, NAME_unitNN.txt in
            the run's folder, as an outside program would write it;
            append=TOOL/FILE: the structure file is the folder's deck
            followed by the file FILE that the side mode TOOL wrote;
            answer=FILE: the program asks for a further file on the
            terminal after the prefixes, such as the riser coefficient file
            when none lies beside the program: the path of the folder's
            FILE is the answer, one line per answer= in their order;
            reply=TEXT: a further terminal answer given as it stands, such
            as the prefix of a file the run writes into its own folder,
            taken in its order among the answer= words; append=RUN/FILE
            also takes a file that an earlier run RUN wrote into its folder)
    files:  NAMES   (further files of the folder that a run reads by the
            name its decks give, such as a vessel's response tables: they
            are copied into each run's folder)
    tool:   NAME MODE WORDS [make=SCRIPT] | ANSWERS
            (a side mode of the program, such as "dynres 2", run in a
            folder of its own with the terminal answers ANSWERS, in which
            "\\n" ends an answer and {RUN} stands for the prefix of the
            files of an earlier run RUN; the tool is an object under its
            NAME, see Tool below; make=SCRIPT: the folder's script
            SCRIPT.py first writes the tool's input into the tool's
            folder, which it gets as its argument; runs and tools go in
            the order of their lines)
    define: NAME = EXPRESSION   (a name the checks may use)
    check:  LABEL | QUANTITY | REFERENCE | TOLERANCE [| consistency]
            (a check marked "consistency" compares the program with
            itself, such as a restart with the run without a stop or two
            solvers with each other: it is listed under that name and not
            counted among the checks against references)
    long:   yes   (the case runs only with --long)

QUANTITY and REFERENCE are Python expressions. In them each run is an object
under its NAME (see Run below), `deck(NAME)` gives the records of the
folder's deck NAME.fem by keyword, `ref` holds the values that the folder's
reference.py (an independent calculation, when the case has one) prints as
"name value" lines, `module(NAME)` gives the folder's script NAME.py as a
module (an independent calculation whose input is a number the run
prints, such as a factor the program applies), and the functions of
`math` are at hand. TOLERANCE is a
relative error ("0.01"), or an absolute one ("abs 1e-3"); a check whose
REFERENCE is a text compares the quantity's text with it.
"""

import argparse
import concurrent.futures
import importlib.util
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zanto_results as zr  # noqa: E402


class Run:
    """A run of the program on two decks of a case folder, and what it left:
    status, print file, results file."""

    def __init__(self, folder, work, name, control, structure, words, zanto,
                 bifurcation=False, start=None, units=(), files=(), append=None,
                 later=()):
        self.name = name
        rundir = os.path.join(work, name)
        os.makedirs(rundir, exist_ok=True)
        for f in files:
            shutil.copyfile(os.path.join(folder, f), os.path.join(rundir, f))
        if append is not None:  # the deck followed by a file a side mode wrote
            joined = os.path.join(rundir, structure + "_joined")
            with open(joined + ".fem", "w") as out:
                for path in (os.path.join(folder, structure + ".fem"), append):
                    with open(path) as f:
                        out.write(f.read())
            structure = joined
        if start is not None:  # a restart reads the results file and adds to the print file
            for ext in (".raf", ".out"):
                shutil.copyfile(start.prefix + ext, os.path.join(rundir, name + ext))
        for unit, source in units:
            shutil.copyfile(os.path.join(folder, source),
                            os.path.join(rundir, "%s_unit%02d.txt" % (name, unit)))
        answers = "%s\n%s\n\n%s%s\n" % (os.path.join(folder, control),
                                        os.path.join(folder, structure),
                                        name + "_modes\n" if bifurcation else "", name)
        # Files the program asks for after the prefixes, by their paths (or
        # replies as they stand).
        answers += "".join((f[1] if f[0] == "reply" else os.path.join(folder, f[1])) + "\n"
                           for f in later)
        t0 = time.time()
        p = subprocess.run([zanto, str(words)], input=answers, cwd=rundir, text=True,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.seconds = time.time() - t0
        self.status = p.returncode
        self.terminal = p.stdout
        out = os.path.join(rundir, name + ".out")
        raf = os.path.join(rundir, name + ".raf")
        self.prefix = os.path.join(rundir, name)
        self.print = zr.PrintFile(out) if os.path.exists(out) else None
        self.raf = zr.ResultsFile(raf) if os.path.exists(raf) else None
        self.folder = rundir

    def path(self, name):
        """A file the run wrote into its folder."""
        return os.path.join(self.folder, name)

    # What the print file says.
    @property
    def end(self):
        return self.print.end_reason() if self.print else ""

    def steps(self):
        return self.print.steps() if self.print else []

    def peak(self):
        """The largest load level of an accepted step (print file)."""
        return max(level for level, _ in self.steps())

    def stiffness(self, step=-1):
        return self.steps()[step][1]

    PEAK = re.compile(r"[Pp]eak (?:of load combination\s+(\d+): )?load level\s+([-+0-9.E]+) at "
                      r"step\s+(\d+), control displacement\s+([-+0-9.E]+)"
                      r"(?:, reserve load factor\s+([-+0-9.E]+))?")

    def reported_peaks(self):
        """The peaks the print file gives at the end of the run, one per load
        combination, each a dict: combination (None when the run had one),
        level, step (the run's step count), control, reserve."""
        out = []
        for line in self.print.lines if self.print else []:
            if not (line.startswith(" Run ended: ") or line.startswith(" Peak of load")):
                continue
            m = self.PEAK.search(line)
            if m:
                out.append({"combination": int(m.group(1)) if m.group(1) else None,
                            "level": float(m.group(2)), "step": int(m.group(3)),
                            "control": float(m.group(4)),
                            "reserve": float(m.group(5)) if m.group(5) else None})
        return out

    def iteration_tables(self):
        """The load norms of each printed iteration table of the print file
        (one list per attempt of a step, iteration 0 first)."""
        tables = []
        for line in self.print.lines if self.print else []:
            if "ITER.  LOAD LEVEL  CUR.STIFN.   LOAD NORM" in line:
                tables.append([])
                continue
            m = zr.PrintFile.ROW.match(line)
            if m and tables:
                try:
                    tables[-1].append(float(m.group(4)))
                except ValueError:
                    pass
        return tables

    def reported_peak(self, k=-1):
        """The peak of the run-end line (k=-1: the last combination's)."""
        return self.reported_peaks()[k]

    def status_peaks(self):
        """The peaks of the status file (PREFIX_status.text), one per load
        combination, each a dict: level, combination, step (in the
        combination) and control."""
        out = []
        with open(self.prefix + "_status.text") as f:
            for line in f:
                if line.startswith("    Peak load level"):
                    w = line.split(":", 1)[1].split()
                    if len(w) == 4:  # the step's combination, step and level
                        out.append({"level": float(w[0]), "combination": int(w[1]),
                                    "step": int(w[2])})
                    else:  # the step's time
                        out.append({"level": float(w[0]), "time": float(w[1])})
                elif line.startswith("    Control displacement at the peak") and out:
                    out[-1]["control"] = float(line.split(":", 1)[1])
        return out

    def printed(self, text):
        return self.print is not None and text in self.print.text

    def numbers_after(self, label):
        """The numbers printed right after the label in the print file."""
        return self.print.numbers_after(label)

    def level_of_first(self, text):
        """The load level of the first printed step that holds the text."""
        return self.print.level_of_first(text)

    def buckling_values(self):
        return self.print.buckling_values() if self.print else []

    def level_when_all(self, events):
        """The load level of the printed step by which all the (element,
        text) events have been printed."""
        return self.print.step_blocks()[self.print.step_when_all(events)][0]

    def stiffness_when_all(self, events):
        """The current stiffness printed in that step."""
        block = self.print.step_blocks()[self.print.step_when_all(events)][1]
        return self.print.block_value(block, "Current stiffness parameter")

    # What the results file holds, by stored row (1 the first, -1 the last).
    def rows(self):
        return self.raf.rows()

    def _row(self, row):
        rows = self.rows()
        return rows[row]["row"] if row < 0 else row

    def level(self, row=-1):
        rows = self.rows()
        return rows[row if row < 0 else row - 1]["level"]

    def row_at(self, level, tol=1e-4):
        """The last stored row at the load level."""
        for r in reversed(self.rows()):
            if abs(r["level"] - level) <= tol * max(1.0, abs(level)):
                return r["row"]
        raise KeyError("%s: no stored row at load level %g" % (self.name, level))

    def u(self, node, dof, row=-1):
        """Displacement dof (1..6) of external node `node`."""
        n = self.raf.internal_node(node)
        return self.raf.array("U", self._row(row))[6 * (n - 1) + dof - 1]

    def array(self, name, row=-1):
        return self.raf.array(name, self._row(row))

    def reaction(self, dof, row=-1):
        """The sum of the reactions in dof (1..6) over the nodes held in that
        dof (the nodal force array holds the loads of the free nodes too)."""
        reac = self.raf.array("REAC", self._row(row))
        held = self.raf.array("NBOUN", 0)
        return sum(f for f, b in zip(reac[dof - 1::6], held[dof - 1::6]) if b == 1)


class Tool:
    """A side mode of the program run on scripted terminal answers in a
    folder of its own: its status, its terminal output and the files it
    wrote there."""

    def __init__(self, work, name, words, answers, zanto, case_folder, make):
        self.name = name
        self.folder = os.path.join(work, name)
        os.makedirs(self.folder, exist_ok=True)
        t0 = time.time()
        for script in make:  # the tool's input, written by a script of the case
            subprocess.run([sys.executable, os.path.join(case_folder, script + ".py"), self.folder],
                           cwd=case_folder, check=True)
        p = subprocess.run([zanto] + words, input=answers, cwd=self.folder, text=True,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.seconds = time.time() - t0
        self.status = p.returncode
        self.terminal = p.stdout

    def path(self, name):
        return os.path.join(self.folder, name)

    def lines(self, name):
        """The lines of a text file the tool wrote."""
        with open(self.path(name), errors="replace") as f:
            return f.read().split("\n")

    def numbers(self, name):
        """The rows of numbers of a text file the tool wrote (a row per
        line that holds only numbers)."""
        out = []
        for line in self.lines(name):
            try:
                row = [float(w) for w in line.split()]
            except ValueError:
                continue
            if row:
                out.append(row)
        return out


def load_module(folder, name):
    """The folder's script NAME.py as a module (its functions at hand for a
    reference that needs a number of the run, such as a factor the program
    prints and applies); it runs with the folder as working directory, as
    reference.py does."""
    here = os.getcwd()
    sys.path.insert(0, folder)
    try:
        os.chdir(folder)
        spec = importlib.util.spec_from_file_location(name, os.path.join(folder, name + ".py"))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        return module
    finally:
        os.chdir(here)
        sys.path.remove(folder)


def run_case(folder, zanto, work, long_runs):
    spec = {"run": [], "check": [], "define": [], "tool": [], "steps": []}
    with open(os.path.join(folder, "case.txt")) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or ":" not in line:
                continue
            key, value = line.split(":", 1)
            key, value = key.strip(), value.strip()
            if key in ("run", "tool"):  # runs and tools in the order given
                spec["steps"].append((key, value))
            if key in spec:
                spec[key].append(value)
            else:
                spec[key] = value
    case = os.path.basename(folder)
    if spec.get("long") == "yes" and not long_runs:
        return case, spec, None
    ref = {}
    if os.path.exists(os.path.join(folder, "reference.py")):
        p = subprocess.run([sys.executable, "reference.py"], cwd=folder, text=True,
                           stdout=subprocess.PIPE, check=True)
        for line in p.stdout.splitlines():
            words = line.split()
            if len(words) == 2:
                ref[words[0]] = float(words[1])
    names = {"ref": ref, "math": math, "zr": zr,
             "deck": lambda name: zr.read_deck(os.path.join(folder, name + ".fem")),
             "module": lambda name: load_module(folder, name)}
    names.update({k: getattr(math, k) for k in dir(math) if not k.startswith("_")})
    seconds = 0.0
    def run_tool(t):
        words, answers = [x.strip() for x in t.split("|", 1)]
        words = words.split()
        make = [w[5:] for w in words if w.startswith("make=")]
        words = [w for w in words if not w.startswith("make=")]
        prefixes = {k: v.prefix for k, v in names.items() if isinstance(v, Run)}
        answers = answers.replace("\\n", "\n")
        for k, v in prefixes.items():
            answers = answers.replace("{%s}" % k, v)
        tool = Tool(os.path.join(work, case), words[0], words[1:], answers, zanto, folder, make)
        names[words[0]] = tool
        return tool.seconds

    for kind, r in spec["steps"]:
        if kind == "tool":
            seconds += run_tool(r)
            continue
        words = r.split()
        numbers = [w for w in words[3:] if w.isdigit()]
        start = [names[w[5:]] for w in words[3:] if w.startswith("from=")]
        units = [(int(w[4:w.index("=")]), w[w.index("=") + 1:]) for w in words[3:]
                 if w.startswith("unit") and "=" in w]
        append = [names[w[7:].split("/")[0]].path(w[7:].split("/", 1)[1])
                  for w in words[3:] if w.startswith("append=")]
        later = [tuple(w.split("=", 1)) for w in words[3:]
                 if w.startswith("answer=") or w.startswith("reply=")]
        run = Run(folder, os.path.join(work, case), words[0], words[1], words[2],
                  int(numbers[0]) if numbers else 40, zanto, "bifurcation" in words[3:],
                  start[0] if start else None, units, spec.get("files", "").split(),
                  append[0] if append else None, later)
        seconds += run.seconds
        names[words[0]] = run
    for d in spec["define"]:
        exec(d, names)
    results = []
    for c in spec["check"]:
        fields = [x.strip() for x in c.split("|")]
        label, quantity, reference, tolerance = fields[:4]
        kind = "consistency" if fields[4:5] == ["consistency"] else "reference"
        try:
            got = eval(quantity, names)
            want = eval(reference, names)
        except Exception as e:  # a run that left no answer fails its check
            results.append((label, None, None, None, tolerance, False, repr(e), kind))
            continue
        if isinstance(want, str):
            ok = isinstance(got, str) and want in got
            results.append((label, want, shown_text(got, want), None, tolerance, ok, "", kind))
            continue
        absolute = tolerance.startswith("abs")
        tol = float(tolerance.split()[-1])
        err = abs(got - want) if absolute else abs(got - want) / abs(want)
        ok = math.isfinite(got) and err <= tol
        results.append((label, want, got, err, tolerance, ok, "", kind))
    return case, spec, (results, seconds)


def shown_text(got, want):
    """What the table shows of a text checked for a reference text: the
    line holding it (the quantity is often a whole print file or terminal
    text), or, when it is missing, the text itself if it is short."""
    if not isinstance(got, str):
        return got
    if want and want in got:
        if "\n" in want:
            return " ".join(want.split())
        for line in got.splitlines():
            if want in line:
                return " ".join(line.split())
    text = " ".join(got.split())
    return text if len(text) <= 80 else "not found in %d lines" % (got.count("\n") + 1)


def keyword_coverage(top, root):
    """The reader's keywords by manual topic page, each with whether some
    deck of the verification cases gives it as a record (the first word of
    a line that starts in the first column and is not a comment): [(page, used, unused)] and the totals."""
    spec = importlib.util.spec_from_file_location(
        "input_reference", os.path.join(top, "scripts", "input-reference.py"))
    ir = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(ir)
    vocabulary = [k for k, _slot in ir.read_vocabulary()]
    known = set(vocabulary)
    used = set()
    for case in os.listdir(root):
        folder = os.path.join(root, case)
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            if name == "case.txt" or name.endswith(".py"):
                continue
            try:
                with open(os.path.join(folder, name), errors="replace") as f:
                    for line in f:
                        words = line.split()
                        # A record starts in the first column; an indented
                        # line continues the record before it (a heading's
                        # text, a table's values).
                        if (words and line[0] not in "'!#" and not line[0].isspace()
                                and words[0].upper() in known):
                            used.add(words[0].upper())
            except (IsADirectoryError, UnicodeDecodeError):
                continue
    pages = {}
    for k in vocabulary:
        pages.setdefault(ir.page_of(k), ([], []))[0 if k in used else 1].append(k)
    return sorted((p, u, n) for p, (u, n) in pages.items()), len(used), len(vocabulary)


def write_coverage(f, top, root):
    pages, used, total = keyword_coverage(top, root)
    f.write("\n## Keywords the cases use\n\n")
    f.write("The decks of the cases give %d of the %d keywords the input reader\n"
            "accepts as records. Per page of the input reference (`docs/input/`):\n\n"
            % (used, total))
    f.write("| page | used | keywords the cases use | keywords no case uses |\n")
    f.write("|---|---|---|---|\n")
    for page, u, n in pages:
        f.write("| %s | %d of %d | %s | %s |\n" % (
            page, len(u), len(u) + len(n), " ".join("`%s`" % k for k in u) or "-",
            " ".join("`%s`" % k for k in n) or "-"))


def number(x):
    return "%.6g" % x if isinstance(x, float) else str(x)


def main():
    a = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    a.add_argument("build", nargs="?", default="build")
    a.add_argument("--long", action="store_true", help="also the cases marked long")
    a.add_argument("--case", action="append", help="only these cases (folder names)")
    a.add_argument("--keep", help="keep the runs' files in this folder")
    a.add_argument("--markdown", help="write the table to this file")
    a.add_argument("--jobs", type=int, default=1,
                   help="run this many cases side by side (each in a process of its own)")
    args = a.parse_args()
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    zanto = os.path.abspath(os.path.join(args.build, "zanto"))
    if not os.access(zanto, os.X_OK):
        sys.exit("verify: no program at %s" % zanto)
    root = os.path.join(top, "verification")
    cases = sorted(d for d in os.listdir(root)
                   if os.path.exists(os.path.join(root, d, "case.txt")))
    if args.case:
        cases = [c for c in cases if c in args.case]
    work = args.keep or tempfile.mkdtemp(prefix="zanto_verify_")
    rows, shown, failed, skipped, consistency = [], [], 0, 0, 0
    jobs = [(os.path.join(root, case), zanto, work, args.long) for case in cases]
    if args.jobs > 1:
        # A case changes the working directory while it loads a script of
        # its folder, so cases run side by side in processes, not threads.
        with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
            outcomes = list(pool.map(run_case, *zip(*jobs))) if jobs else []
    else:
        outcomes = [run_case(*job) for job in jobs]
    for name, spec, outcome in outcomes:
        if outcome is None:
            skipped += 1
            continue
        results, seconds = outcome
        shown.append((name, spec, seconds))
        for label, want, got, err, tol, ok, why, kind in results:
            failed += 0 if ok else 1
            consistency += kind == "consistency"
            rows.append((name, label, kind, number(want), number(got),
                         "%.2e" % err if err is not None else "-", tol,
                         "pass" if ok else "FAIL " + why))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    head = ("case", "quantity", "kind", "reference", "result", "rel. error", "tolerance",
            "verdict")
    width = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    for r in [head] + rows:
        print("  ".join(str(v).ljust(width[i]) for i, v in enumerate(r)))
    total = "%d checks in %d cases (%d against references, %d consistency): " \
        "%d passed, %d failed" % (len(rows), len(shown), len(rows) - consistency,
                                  consistency, len(rows) - failed, failed)
    if skipped:
        total += "; %d long cases not run (--long)" % skipped
    print(total)
    slowest = sorted(shown, key=lambda c: -c[2])[:5]
    if slowest:
        print("slowest cases: " + ", ".join("%s %.1f s" % (c[0], c[2]) for c in slowest))
    if args.markdown:
        os.makedirs(os.path.dirname(os.path.abspath(args.markdown)), exist_ok=True)
        with open(args.markdown, "w") as f:
            f.write("# Verification\n\n")
            f.write("Each case of `verification/` is a whole run of the program (or a few)\n"
                    "whose results are checked against a reference from outside the\n"
                    "program: a closed form, a published formula or table, or an\n"
                    "independent calculation shipped beside the case. The table is\n"
                    "written by `bash scripts/verify.sh`, which CI runs after the tests.\n\n")
            f.write("## Cases\n\n")
            for name, spec, seconds in shown:
                f.write("- `%s` (%.1f s): %s. %s Reference: %s.\n" % (
                    name, seconds, spec.get("title", ""), spec.get("shows", ""),
                    spec.get("source", "")))
            f.write("\n## Checks\n\n| " + " | ".join(head) + " |\n")
            f.write("|" + "---|" * len(head) + "\n")
            for r in rows:
                f.write("| " + " | ".join(str(v).replace("|", "/") for v in r) + " |\n")
            f.write("\n" + total + "\n")
            write_coverage(f, top, root)
    sys.exit(1 if failed or not rows else 0)


if __name__ == "__main__":
    main()
