"""First bending period of a uniform cantilever, from the deck's own
numbers: omega = lambda^2 sqrt(E I / (m L^4)) with lambda = 1.87510407
(Blevins 1979, "Formulas for natural frequency and mode shape", table
8-1, clamped-free beam). The mass per length m is the steel's rho_s A_s,
the internal water's rho pi/4 d^2 (d = D - 2t, the tube flooded) and the
added mass Ca rho pi/4 D^2 with Ca = Cm - 1 = 1 of the water outside
(the added-mass coefficient of a circular cylinder, Sarpkaya & Isaacson
1981); the mass counted twice, m + Ca rho pi/4 D^2, is printed too."""
import math

E, RHO_S, RHO_W = 2.1e11, 7850.0, 1025.0
D, T, L, CM = 0.5, 0.02, 10.0, 2.0
LAMBDA = 1.87510407

d = D - 2.0 * T
I = math.pi / 64.0 * (D ** 4 - d ** 4)
m_steel = RHO_S * math.pi / 4.0 * (D * D - d * d)
m_inner = RHO_W * math.pi / 4.0 * d * d
m_added = (CM - 1.0) * RHO_W * math.pi / 4.0 * D * D


def period(m):
    return 2.0 * math.pi / (LAMBDA ** 2 * math.sqrt(E * I / (m * L ** 4)))


print("period %.10g" % period(m_steel + m_inner + m_added))
print("period_twice %.10g" % period(m_steel + m_inner + 2.0 * m_added))
print("addmbeam %.10g" % (m_inner + m_added))
