#!/usr/bin/env python3
"""Keeps the input reference (docs/input/) in step with the program's own
vocabulary.

Reads the identifier vocabulary (src/input/identifier_vocabulary_table.cpp:
every keyword the input reader accepts, with its identifier slot) and the
parameter-word tables (src/input/parameter_words_table.cpp: the words a
record accepts in place of a number, by value position), and

  * writes docs/input/README.md, the index of every keyword with its page
    and slot (wholly generated);
  * keeps on each topic page (docs/input/<page>.md) one entry per keyword of
    that topic: a heading "## `KEYWORD`", then a generated block between
    "<!-- skeleton -->" and "<!-- /skeleton -->" (slot, the value positions
    that accept words and their words), then the text written by hand. The
    hand-written text is kept as it is; an entry that is missing is added as
    a stub that says its fields are not described yet.

Usage:
  python3 scripts/input-reference.py            rewrite docs/input/
  python3 scripts/input-reference.py --check    change nothing; exit 1 and name
                                                what is missing or stale

Which page a keyword goes to is the table TOPICS below; a keyword that no
rule names goes to the page "other".
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VOCABULARY = os.path.join(TOP, "src", "input", "identifier_vocabulary_table.cpp")
WORDS = os.path.join(TOP, "src", "input", "parameter_words_table.cpp")
DOCS = os.path.join(TOP, "docs", "input")

STUB = "Its fields are not described yet."
BEGIN = "<!-- skeleton -->"
END = "<!-- /skeleton -->"

# (page, title, introduction, keywords named outright, patterns). A keyword
# goes to the first page that names it outright; failing that, to the first
# page one of whose patterns matches it from its start.
TOPICS = [
    ("analysis-control", "Analysis and iteration control",
     "Records of the control file that choose the kind of analysis, its load "
     "steps, the equilibrium iteration, the equation solver and restart.",
     "CZANTO CICYQOR CDYNAMIC STATIC DYNAMIC CITER CPROPAR CRESTART CSAVE CMAXSTEP "
     "CUNFAL ARC_OFF DETEROFF DETER_ON PCOR_ON PCOR_OFF SPARSE SKYSOL CBIFURC "
     "BUCKMODE EIGENVAL EIGFORCE LITER ITERSKIP MAXEVENT TERMINAT SWITCHES OPTION "
     "DUMPWORK NOLINEAR STAT_INI TIMEUNIT INI_TIME POSTCOLL POST70 KEEPELAS "
     "LIN_ELEM LIN_RULE DATACHEC CHECKELM UTILFLAG SURF2OFF SURF2CON "
     "XQOR XQORFULL DENT_OFF CONVUNIT", []),
    ("load-control", "Load control and combinations",
     "Records that group load cases into combinations, bind combinations to "
     "time histories and scale or convert load cases.",
     "CCOMB LOADHIST TIMEHIST LCASETIM TOTL2INC COMBLOAD SCALELOA LOA2MASS "
     "MERGLOAD KEEPLOAD NOADDLOA LOADFILE LOADTRAN MAKELOAD TDLOAD TDEPFUNC "
     "OCCURREN", []),
    ("output-control", "Output control",
     "Records that say what is printed, stored on the results file and "
     "written to the other output files.",
     "HEAD IDENT IEND CPRINT CNODES PRINTELM PRINTNOD PRINTMAS "
     "SURFPLOT MOVIEPRI SHADPLOT GLVIEW VTF VTFPRESS PATRAN RAF WRUPDCOO WRIJOINT "
     "HOTSPOT HOTLIST INVISIBL TEMP_PLO VIEWTUBE SELECT EXTRACT EXCLUDE",
     ["DYNRES_"]),
    ("model", "Nodes, elements, materials and sections",
     "Records of the structure file that define the nodes, the elements, "
     "their materials and their cross-sections. A structure file is in one of "
     "two formats: the QAF format (`NODE`, `BEAM`, `MATERIAL`, `PIPE` ...) or "
     "the MERLA format (`GNODE`, `GCOORD`, `GELMNT1`, `MISOSEL`, `GPIPE` ...); "
     "the two may not be mixed.",
     "NODE BEAM BAR GENBEAM MATERIAL PIPE BOX IHPROFIL PLTHICK LSECTION CHANNEL "
     "USYMMI ARBITOPN NODTRANS UNITVEC ECCENT STRUTRAN ELASTIC HYPELAST ELPLCURV "
     "GNODE GCOORD GELMNT1 GELMNT2 GELREF1 GPIPE GIORH GBOX GBEAMG GBOUND GUNIVEC "
     "GECCEN GELTH GLSEC GCHAN GBARM GUSYI GUMIX MISOPL MISOIEP MISOSEL MREF "
     "MPLASMON MPLASCYC BNBCD BNTRCOS BNINCO BELFIX BLINDP2 NONSTRU GROUTED "
     "BEAMHING BEAMTYPE MEMBER GIRDER PANEL STRUCTEL NO_MNODE REFINE BANANA "
     "NOBANANA DISCRCUR STEELTDE ALUMTDEP USERTDEP TEMPDEPY TIMDEPMA ELMPAR "
     "CNOHINX CELHINX PLASTHIN CINIDEF GEOMETRY NODESET GROUPDEF GROUPNOD MKGROUP GSETMEMB REMOVE ECC2ELM HING2ELM "
     "GIMPER GELIMP DENT_TYP COMPOSIT QAF MERLA SACS ABAQUS TOLMERGE MERGSTRU "
     "MERGELEM COOTRANS", ["CHG", "ID_ADD", "INT_", "MK"]),
    ("loads", "Loads",
     "Records of the load cases: nodal and element loads, gravity, pressure, "
     "temperatures, prescribed motions and the other step loads.",
     "NODELOAD BEAMLOAD PRESSURE GRAVITY BNLOAD BELOAD1 BGRAV BNWALO BEWALO1 "
     "BELTEMP BEISTE BEUSLO BELPRESS BNDISPL NODEDISP NODEVELO NODEACC INI_VELO "
     "ELEMTEMP NODETEMP COROLOAD EXTPRES SURFLEV WEIGHT MAGNET ACCFIELD PUSHDOWN "
     "LOAFIELD PRESSHIS PRESSDAT PIPEFLOW PIPEPRES PIPEDATA MKIPRES MKPRETUB "
     "TUBEHAVE SHELLOAD SHELPRES MOVELOAD LOAD DLOA2NLO KMB_LOAD COROSPRI "
     "SOILDISP SOILACC", []),
    ("springs", "Springs and general elements",
     "Springs to ground and between nodes, spring models, the general matrix "
     "element and linear substructures.",
     "MGSPRNG SPRNG2GR SPRIDIAG SPRIFULL SPRI_MOD SPRIFORC SPRIDISP SPRISCAL "
     "SPRITYPE SPRIDAMP AMATRIX AMDSTIFF AMDLOAD SUBSTRU CSUBSTRU SUB_STRU "
     "SUBBOUND SUBSMULT SUBSTIFF SUBTRANS LINESPRI LSMAT LSGEO LSBEAM EQUIP_1N "
     "EQUIP_2N EQUIP_4N MOORING CABLENET GEBE2PIP CHG2GENB", []),
    ("joints", "Tubular joints",
     "Joint capacities after the design codes, joint flexibility, joint "
     "fracture and the joint connection records.",
     "CHJOINT JSURFSIZ JNTPLAS JNT_FORM JNTOPTIO JNTCLASS JNTFRACT JNTTRANS "
     "JOINTGAP OVERLAP CAP_RED CODCHECK WELDLINE CONNECT FATIGUE FATGROUP", []),
    ("piles", "Piles, soil and footings",
     "Piles in soil, soil curves, pile groups and spudcan footings.",
     "PILE PILEGEO SOILCHAR PILE_D-T API_SOIL DISCSOIL SOILUNLO SOILDIAM "
     "GEN_PILE PILGROUP PILEGEN PILEOPT PILEMAT INNERPIL MSPUD SPUDMAT "
     "X_SOILDA CONV_DEP", []),
    ("waves", "Waves, current and hydrodynamics",
     "Wave and current load cases, the maximum-wave search, hydrodynamic "
     "coefficients, buoyancy, flooding and floating bodies.",
     "WAVEDATA CURRENT M_GROWTH HYDROPAR WAVCASE1 REL_VELO EQ_CORR FLUIDINT "
     "WAVE_KRF HYDRO_CD HYDRO_CM HYD_CDCM HYDROCOE HYDMASS HYDROXTR MAXWAVE "
     "WAVMXSCL WAVE_INT FLOODED BUOYANCY BUOYELEM BUOYGEO BUOYHIST BUOYELM4 "
     "BEAMBUOY BUOYFORM CURRHIST CURFIELD CURRBLOC CURDIROF NET_DRAG WET_ELEM "
     "DRY_ELEM SHIELD UNPROTEC NONHYDRO INTFLUID SPOOLWAV WKINCORR HYDBODY1 "
     "HYDBODY2 HYDBODY3 HBODYDAT VESSEL DRAGLOAD VORTEX VORPAKEY VORPAMOD "
     "VORPADAT RISERNOD GUIDETUB CFD_SECT MIRVOLAN WIBAT", []),
    ("wind-ice", "Wind, rotor and ice",
     "Wind fields and wind loads, wind-turbine rotors and blades, and ice "
     "floes.",
     "WINDDATA WINDELEM WINDFIEL WINDPAR WINDHIST MAXWIND WINMXSCL NONAERO "
     "WINGPROF BLADPROP BLADELEM BLADE BLADEGEN W_COEFFS TOWERPAR PITCHELM "
     "ICELOAD MAXICE ELMCOEFF", []),
    ("dynamics", "Dynamics and eigenmodes",
     "Masses, damping and the parameters of a dynamic run.",
     "CDYNPAR BNMASS BEMASS1 NODEMASS ADDMBEAM LUMPMASS CONSIMAS RAYLDAMP "
     "DAMPRATI DAMPDATA DAMPDEP SYSDAMP ELEMDAMP MGDAMP MGMASS MAP_MASS LOCNMASS "
     "X_ELMASS DISPMODE", []),
    ("shells", "Shells and meshes",
     "Shell, membrane and solid elements and the meshing of members into "
     "shells.",
     "SHELL MEMBRANE TRISHELL QUADSHEL SOLID8 TRISH6 SUBSHELL MSHGLSP "
     "RM_2D_EL SINGFACE REMESH_B REMESH_I SHRINK SHRIPROP MESH_TYP",
     ["MESH", "SURF", "INTG", "EXP_"]),
    ("superelement", "The shell super element",
     "A beam meshed into a local shell model tied to its ends.",
     "SUPERELM SI SI_STIFF INTERFAC IOP_STRU F2S", []),
    ("impact-fire-damage", "Impact, fracture, fire and damage",
     "Ship impact, dropped objects, fracture criteria, fire and explosion "
     "loads, passive fire protection and damage definitions.",
     "MSHIP BIMPACT BIMPDATA DYNIMPCT MAXIMPAC MULT_IMP SURFIMP IW_INC MFRACT "
     "CFRACT CTFRACT TFRACT USERFRAC FIREFRAC STRAINMO DAMAGE USERDELU DELUGPAR "
     "DELUGEXP FIRECHK FIREINT HCFIRE ISOFIRE MOVFIRE LIMTFIRE USERFIRE USERJET "
     "USERTEMP USERFLUX USERFLAR USERSPIL TEMPCAP TEMPMESH TEMPRANG TEMPSIM "
     "TMPLOCON TMPCASE1 TOTALTMP TVOLHEAT TCONHEAT THERMDEP THERMPAR TIMINSUL "
     "INITEMP HEATELEM ELEMFLUX ELMGRAD ELMINSID ELMINSUL ELMTHERM INSIDDEP "
     "INSIDPAR INSULDEP INSULPAR SHAPFACT COOLMEDI BULLTEMP EXPOSURE NOEXPOSU "
     "RADGROUP PFPSCALE PFPLOCAL PFP_HIST EXPLOCAL WYKODRAP ACTIVELM ACTIVSUR "
     "PARTDATA PARTELEM", ["INS_"]),
    ("controllers", "Controllers",
     "Controllers of wind turbines and of springs in a dynamic run.",
     "CONTROL GWF ARBSWITC", []),
    ("other", "Other records",
     "Records that belong to none of the other pages: format conversions, "
     "data for other programs and special options.",
     "", []),
]


def read_vocabulary():
    """The keywords in slot order: (slot, keyword) for every slot that holds a
    name (blank and zero-byte slots have none; a name that stands twice is
    taken at its first slot, as the reader finds it)."""
    text = open(VOCABULARY, encoding="utf-8").read()
    start = text.index("kIdentifierTable = {")
    end = text.index("kIgnoreList = {", start)
    items = re.findall(r'"((?:[^"\\]|\\.)*)"sv', text[start:end])
    seen = {}
    for slot, raw in enumerate(items, start=1):
        name = raw.rstrip(" ")
        if not name or "\\" in name or name in seen:
            continue
        seen[name] = slot
    if len(items) < 500:
        sys.exit("input-reference: the vocabulary table was not understood")
    return sorted(seen.items(), key=lambda kv: kv[1])


def read_words():
    """Per slot: the number of value positions that accept words, and the
    words of each position as (word, number)."""
    text = open(WORDS, encoding="utf-8").read()
    covered = {}
    a = text.index("kCoveredPositions = {")
    b = text.index("kParameterWords = {", a)
    for slot, count in re.findall(r"\{(\d+),\s*(\d+)\}", text[a:b]):
        covered[int(slot)] = int(count)
    words = {}
    for slot, pos, word, number in re.findall(
            r'\{(\d+),\s*(\d+),\s*"([^"]*)",\s*(-?\d+)\}', text[b:]):
        words.setdefault(int(slot), {}).setdefault(int(pos), []).append((word, int(number)))
    return covered, words


def page_of(keyword):
    for page, _title, _intro, names, patterns in TOPICS:
        if keyword in names.split():
            return page
    for page, _title, _intro, _names, patterns in TOPICS:
        if any(keyword.startswith(p) for p in patterns):
            return page
    return "other"


def skeleton(slot, covered, words):
    lines = [BEGIN, f"Identifier slot {slot}."]
    if slot in covered:
        lists = words.get(slot, {})
        parts = []
        for pos in sorted(lists):
            ws = ", ".join(f"`{w}` ({n})" for w, n in lists[pos])
            parts.append(f"value {pos}: {ws}")
        text = f"Words in place of numbers at the first {covered[slot]} values"
        lines.append(text + (": " + "; ".join(parts) + "." if parts else
                             " (none accepted yet)."))
    lines.append(END)
    return "\n".join(lines)


HEADING = re.compile(r"^## `([^`]+)`\s*$")


def split_page(text):
    """(head text, [(keyword, body)]) of a topic page."""
    head, entries, current, body = [], [], None, []
    for line in text.splitlines():
        m = HEADING.match(line)
        if m:
            if current is not None:
                entries.append((current, body))
            current, body = m.group(1), []
        elif current is None:
            head.append(line)
        else:
            body.append(line)
    if current is not None:
        entries.append((current, body))
    return head, entries


def hand_text(body):
    """The body of an entry without its generated block."""
    out, inside = [], False
    for line in body:
        if line.strip() == BEGIN:
            inside = True
            continue
        if line.strip() == END:
            inside = False
            continue
        if not inside:
            out.append(line)
    while out and not out[0].strip():
        out.pop(0)
    while out and not out[-1].strip():
        out.pop()
    return out


def build_page(page, title, intro, keywords, covered, words, old, hand):
    head, entries = split_page(old) if old else ([], [])
    # The page's own order is kept; new keywords come after, in slot order.
    order = [k for k, _ in entries if k in keywords]
    order += [k for k in keywords if k not in order]
    if not head or not any(l.strip() for l in head):
        head = [f"# {title}", "", intro, "",
                "Each entry gives the record's identifier slot and the words it "
                "accepts in place of numbers (both generated from the program's "
                "tables by `scripts/input-reference.py`), then what the record "
                "does and its values in order. How records are written is in "
                "[the index](README.md#how-a-record-is-written).", ""]
    while head and not head[-1].strip():
        head.pop()
    lines = head + [""]
    for k in order:
        lines += [f"## `{k}`", "", skeleton(keywords[k], covered, words), ""]
        lines += (hand.get(k) or [STUB]) + [""]
    return "\n".join(lines).rstrip("\n") + "\n"


INDEX_HEAD = """# Input reference

A run reads a control file and a structure file (and optionally an
additional file); each is a sequence of records. This reference has one page
per topic and one entry per keyword that the input reader accepts. The list
of keywords and the generated part of each entry (identifier slot, the
words a record accepts in place of numbers) come from the program's own
tables through `scripts/input-reference.py`; what a record does and what its
values mean are written by hand. An entry that says "Its fields are not
described yet." names a keyword the reader accepts whose values are not
described here yet.

## How a record is written

- A record begins with its keyword (at most 8 characters; letters may be
  given in either case) as the first item of a line, followed by its values
  separated by blanks.
- A line whose first item is a number continues the record above it: the
  values of one record may fill several lines, and they are counted on
  across the lines.
- A line that begins with `'` is a comment, and so is the rest of a line
  after `!`. Blank lines are skipped.
- Values are integers, reals such as `2.1E+11` or simple expressions; at
  the positions an entry names, a word may stand for a number. A word may
  be cut short as long as it still begins only one word of its list.
- A line with a keyword the reader does not know is reported
  ("*** Unknown identificator:") and skipped. Lines that begin with
  `DATE`, `PROGRAM:`, `COMPUTER`, `USER:`, `NAME`, `FILENAME` and the other
  header names of interface files are passed over without a message;
  `FILENAME KEY name` lines name the auxiliary data files of a feature.
- `HEAD` takes its own line and the two lines after it as the run's
  heading (columns 9 to 80 of each).
- Units are those of the model: the program takes the numbers as given in
  one consistent set of units (the examples use N, m, s, kg and Pa).

Example (from `examples/portal_control.fem`):

    HEAD    Portal frame pushover
    CZANTO  1 40 0.5 0.02
            1  0.2 4.2 40 0.001

## Pages

"""


def main():
    check = "--check" in sys.argv[1:]
    vocabulary = read_vocabulary()
    covered, words = read_words()
    by_page = {}
    for keyword, slot in vocabulary:
        by_page.setdefault(page_of(keyword), {})[keyword] = slot

    # The hand-written text of every entry, wherever it stands now: an entry
    # follows its keyword when the keyword moves to another page.
    known = {k for k, _ in vocabulary}
    olds, hand, problems = {}, {}, []
    for page, *_rest in TOPICS:
        path = os.path.join(DOCS, page + ".md")
        olds[page] = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        for k, body in split_page(olds[page])[1]:
            if k not in known:
                problems.append(f"{page}.md: `{k}` is not a keyword the reader accepts")
            elif k in hand:
                problems.append(f"{page}.md: `{k}` has a second entry")
            text = hand_text(body)
            if k not in hand or text != [STUB]:
                hand[k] = text
    outputs = {}
    for page, title, intro, _names, _patterns in TOPICS:
        path = os.path.join(DOCS, page + ".md")
        new = build_page(page, title, intro, by_page.get(page, {}), covered, words,
                         olds[page], hand)
        outputs[path] = (olds[page], new)

    index = [INDEX_HEAD.rstrip("\n"), ""]
    for page, title, intro, _names, _patterns in TOPICS:
        n = len(by_page.get(page, {}))
        index.append(f"- [{title}]({page}.md) ({n} keywords)")
    index += ["", "## Every keyword", "",
              "| keyword | page | slot |", "|---|---|--:|"]
    for keyword, slot in sorted(vocabulary):
        page = page_of(keyword)
        anchor = re.sub(r"[^a-z0-9_ -]", "", keyword.lower()).replace(" ", "-")
        index.append(f"| `{keyword}` | [{page}]({page}.md#{anchor}) | {slot} |")
    path = os.path.join(DOCS, "README.md")
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    outputs[path] = (old, "\n".join(index) + "\n")

    if check:
        for path, (old, new) in outputs.items():
            if old != new:
                problems.append(f"{os.path.relpath(path, TOP)} is not up to date: "
                                "run python3 scripts/input-reference.py")
        for p in problems:
            print("input-reference: " + p)
        return 1 if problems else 0

    os.makedirs(DOCS, exist_ok=True)
    for path, (old, new) in outputs.items():
        if old != new:
            with open(path, "w", encoding="utf-8") as f:
                f.write(new)
    for p in problems:
        print("input-reference: " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
