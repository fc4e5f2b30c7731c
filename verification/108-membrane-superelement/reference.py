"""A rectangular plate in uniform plane stress (elementary elasticity,
e.g. Timoshenko and Goodier, Theory of Elasticity, 3rd ed. 1970, chapter 1):
the tension P spread over the edge b t gives sigma = P / (b t), the
stretch u = sigma L / E along the plate and the contraction
v = nu sigma b / E across it. Plate, material and loads from the deck."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from zanto_results import read_deck  # noqa: E402

s = read_deck("structure.fem")
e, nu = s["MISOIEP"][0][1:3]
t = s["PLTHICK"][0][1]
xs = [n[1] for n in s["NODE"]]
ys = [n[2] for n in s["NODE"]]
length, width = max(xs) - min(xs), max(ys) - min(ys)
p = sum(r[2] for r in s["NODELOAD"])
sigma = p / (width * t)
print("stretch", sigma * length / e)
print("contraction", nu * sigma * width / e)
