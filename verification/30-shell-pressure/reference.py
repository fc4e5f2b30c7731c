"""Water pressure on a plate 2 m x 2 m, by integration over its face
(Simpson, 200 intervals a side): in a calm sea the hydrostatic pressure
rho g (d0 - z) gives rho g h A with h the depth of the centroid (10 m
for both plates); under the crest of an Airy wave (H 1 m, T 10 s, in 30 m,
crest at x = 0 at t = 10 s) the horizontal plate at z = -10 m carries
besides the dynamic pressure of linear wave theory (Dean & Dalrymple 1991)
    p_d = rho g eta(x) cosh(k (z + d)) / cosh(k d),
eta(x) = a cos(k x), k from the dispersion relation by bisection. The
program measures the decay from the instantaneous surface (z - eta in
place of z, the stretching of Wheeler 1970), a second-order change of
k eta tanh(k (z + d)), 1.6 % of p_d here; that stretched form is printed
too."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402
from linear_waves import simpson, wave_number  # noqa: E402

G, RHO = 9.81, 1025.0
d, z, a, T = 30.0, -10.0, 0.5, 10.0
A = 4.0
w = 2.0 * math.pi / T
k = wave_number(w, d, G)


print("hydrostatic %.10g" % (RHO * G * 10.0 * A))
eta = lambda x: a * math.cos(w * 10.0 - k * x)
linear = lambda x: RHO * G * eta(x) * math.cosh(k * (z + d)) / math.cosh(k * d)
stretched = lambda x: RHO * G * eta(x) * math.cosh(k * (z - eta(x) + d)) / math.cosh(k * d)
# The plate spans x and y from 0 to 2; nothing varies along y.
print("dynamic_linear %.10g" % (2.0 * simpson(linear, 0.0, 2.0)))
print("dynamic_stretched %.10g" % (2.0 * simpson(stretched, 0.0, 2.0)))
