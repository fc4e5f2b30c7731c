"""Spectral moments of the two seas of the deck and the linear estimate of
the inertia base shear of the tube, from the published spectra (DNV-RP-C205
2010, section 3.5; Pierson & Moskowitz 1964 in the form of the ISSC, with
the zero-crossing period Tz; Hasselmann et al. 1973 for JONSWAP):

  Pierson-Moskowitz: S(w) = 4 pi^3 Hs^2 / (Tz^4 w^5) exp(-16 pi^3 / (Tz^4 w^4)),
      whose zeroth moment is Hs^2/16 exactly and whose peak lies at
      wp^4 = (4/5) 16 pi^3 / Tz^4 (Tp = 1.408 Tz);
  JONSWAP: S(w) = A_g 5/16 Hs^2 wp^4 w^-5 exp(-5/4 (wp/w)^4) g^r,
      r = exp(-(w - wp)^2 / (2 s^2 wp^2)), s 0.07 below wp and 0.09 above,
      A_g = 1 - 0.287 ln g (the normalisation, good to about 1 %).

The components span 1.5 to 30 s, so each spectrum is also integrated over
that band (Simpson, 20000 intervals). The tube (D 0.4 m, Cm 2, no drag) in
200 m of water carries, per component of amplitude a and frequency w, the
inertia base shear rho Cm (pi D^2/4) w^2 a int cosh(k(z + d))/sinh(k d) dz
= rho Cm (pi D^2/4) g a tanh(k d) from the bed to the still-water level,
so its standard deviation is rho Cm (pi D^2 / 4) g sqrt(int S tanh^2(k d) dw)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from linear_waves import simpson, wave_number  # noqa: E402

G, RHO = 9.81, 1025.0


def deck(name):
    return read_deck(name + ".fem")


r = deck("tube_structure")
D = r["PIPE"][0][1]
Cm = r["HYDROPAR"][0][1]
Ar = math.pi * D * D / 4.0
for name, rec in (("jonswap", r["WAVEDATA"][0]), ("pm", r["WAVEDATA"][1])):
    Hs, T, d = rec[2], rec[3], rec[7]
    tmin, tmax = rec[11], rec[12]
    if name == "pm":
        def S(w, Hs=Hs, Tz=T):
            return 4 * math.pi ** 3 * Hs ** 2 / (Tz ** 4 * w ** 5) * math.exp(
                -16 * math.pi ** 3 / (Tz ** 4 * w ** 4))
        wp = (0.8 * 16 * math.pi ** 3 / T ** 4) ** 0.25
    else:
        gam = rec[14]
        wp = 2 * math.pi / T

        def S(w, Hs=Hs, wp=wp, gam=gam):
            s = 0.07 if w <= wp else 0.09
            rr = math.exp(-(w - wp) ** 2 / (2 * s * s * wp * wp))
            return ((1 - 0.287 * math.log(gam)) * 5.0 / 16.0 * Hs ** 2 * wp ** 4 * w ** -5
                    * math.exp(-1.25 * (wp / w) ** 4) * gam ** rr)
    wlo, whi = 2 * math.pi / tmax, 2 * math.pi / tmin
    print("%s_m0_full %.10g" % (name, Hs * Hs / 16.0))
    print("%s_m0_band %.10g" % (name, simpson(S, wlo, whi)))
    print("%s_m0_normalised %.10g" % (name, simpson(S, 0.05, 20.0, 200000)))
    print("%s_tp %.10g" % (name, 2 * math.pi / wp))
    var = simpson(lambda w: S(w) * math.tanh(wave_number(w, d, G) * d) ** 2, wlo, whi, 4000)
    print("%s_shear_sd %.10g" % (name, RHO * Cm * Ar * G * math.sqrt(var)))
