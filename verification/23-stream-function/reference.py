"""Stream-function waves of the decks solved here by Fenton's Fourier
approximation method (fourier.py, 24 terms; Rienecker & Fenton 1981,
Fenton 1988), the numerical form of Dean's (1965) theory: wave length,
crest and trough above the still-water level, the horizontal velocity at
the probes and the Morison force per metre on the probe 2.125 wave
lengths away (phase 45 degrees). Before it prints, the script checks
that its own solution has converged in the number of terms: 18 and 24
terms agree to 1e-4 on every printed value. For the wave of moderate
height in 46.84 m, Fenton's fifth-order Stokes theory (fenton.py of case 22) holds
as well; its values are printed with the suffix _stokes. The gravity is
the program's one for this wave, 32.17 ft/s^2."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "22-stokes-fifth"))
from zanto_results import read_deck  # noqa: E402
import fenton  # noqa: E402
import fourier  # noqa: E402

G, RHO = 32.17 * 0.3048, 1025.0


def deck(name):
    return read_deck(name + ".fem")


def values(w, fixed, T, D, Cd, Cm):
    out = {"length": w.L, "crest": w.eta(0.0), "trough": w.eta(math.pi)}
    for j, n in enumerate(fixed, 1):
        x, z = n[1], n[3]
        th = w.k * x - 2.0 * math.pi / T * 10.0  # t = 10 s, the control deck's step
        u, vz = w.velocity(th, z)
        out["u%d" % j] = u
        out["fx%d" % j] = (0.5 * RHO * Cd * D * math.hypot(u, vz) * u
                           + RHO * Cm * math.pi * D * D / 4.0 * w.acceleration(th, z))
    return out


for name in ("d010", "d030", "d010_steep"):
    r = deck(name + "_structure")
    _, _, H, T, _, _, _, d = r["WAVEDATA"][0]
    D = r["PIPE"][0][1]
    Cd, Cm = r["HYDROPAR"][0][:2]
    fixed = [n for n in r["NODE"] if len(n) > 4]
    v24 = values(fourier.Wave(G, T, d, H, N=24, steps=8), fixed, T, D, Cd, Cm)
    v18 = values(fourier.Wave(G, T, d, H, N=18, steps=8), fixed, T, D, Cd, Cm)
    for key in v24:
        assert abs(v24[key] - v18[key]) <= 1e-4 * max(1.0, abs(v24[key])), (name, key)
        print("%s_%s %.10g" % (name, key, v24[key]))
    if name == "d030":
        for key, val in values(fenton.Wave(G, T, d, H), fixed, T, D, Cd, Cm).items():
            print("%s_%s_stokes %.10g" % (name, key, val))
