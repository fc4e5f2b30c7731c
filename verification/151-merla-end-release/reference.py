"""A propped cantilever by hand: a Timoshenko beam of two equal elements,
fixed at x = 0, pinned at x = L (its bending rotation free there), under a
load P at mid-span.

The stiffness method with the exact two-node Timoshenko element (the
stiffness EI / (l^3 (1 + phi)) [12, 6l, -12, 6l; 6l, (4+phi) l^2, ...],
phi = 12 EI / (G As l^2); Przemieniecki 1968, Theory of Matrix Structural
Analysis, the beam element with shear deformation), which is exact for
loads at the nodes; As = A / 2 of a thin tube. Unknowns: the mid-span deflection and rotation and the end
rotation at the pin. Printed: the mid-span deflection, the reactions at
the fixed end (force and moment) and at the pin, and for comparison the
Euler-Bernoulli values 7 P L^3 / (768 E I), 11 P / 16, 3 P L / 16 and
5 P / 16 (Roark's Formulas for Stress and Strain, Table 8.1, case 1c).
"""
import math

e, nu, d, t, length, p = 2.1e11, 0.3, 0.5, 0.02, 10.0, 1.0e4
di = d - 2 * t
area = math.pi / 4 * (d ** 2 - di ** 2)
ei = e * math.pi / 64 * (d ** 4 - di ** 4)
gas = e / (2 * (1 + nu)) * area / 2
l = length / 2
phi = 12 * ei / (gas * l * l)
f = ei / (l ** 3 * (1 + phi))
ke = [[12, 6 * l, -12, 6 * l],
      [6 * l, (4 + phi) * l * l, -6 * l, (2 - phi) * l * l],
      [-12, -6 * l, 12, -6 * l],
      [6 * l, (2 - phi) * l * l, -6 * l, (4 + phi) * l * l]]
# global dofs: w1 th1 w2 th2 w3 th3 (w upward, th = dw/dx)
k = [[0.0] * 6 for _ in range(6)]
for el in (0, 1):
    idx = [2 * el, 2 * el + 1, 2 * el + 2, 2 * el + 3]
    for a in range(4):
        for b in range(4):
            k[idx[a]][idx[b]] += f * ke[a][b]
free = [2, 3, 5]
load = {2: -p, 3: 0.0, 5: 0.0}
a = [[k[i][j] for j in free] for i in free]
b = [load[i] for i in free]
# Gauss elimination on the 3 x 3 system
n = 3
for i in range(n):
    for r in range(i + 1, n):
        m = a[r][i] / a[i][i]
        for c in range(i, n):
            a[r][c] -= m * a[i][c]
        b[r] -= m * b[i]
x = [0.0] * n
for i in range(n - 1, -1, -1):
    x[i] = (b[i] - sum(a[i][c] * x[c] for c in range(i + 1, n))) / a[i][i]
u = [0.0] * 6
for i, dof in enumerate(free):
    u[dof] = x[i]
react = [sum(k[i][j] * u[j] for j in range(6)) for i in range(6)]
print("mid_deflection %.12g" % u[2])
print("fixed_force %.12g" % react[0])
print("fixed_moment %.12g" % react[1])
print("pin_force %.12g" % react[4])
print("pin_moment %.12g" % react[5])
print("eb_mid_deflection %.12g" % (-7 * p * length ** 3 / (768 * ei)))
print("eb_fixed_force %.12g" % (11 * p / 16))
print("eb_fixed_moment %.12g" % (3 * p * length / 16))
