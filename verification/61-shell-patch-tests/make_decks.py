import sys
# Distorted patch of MacNeal & Harder (1985): 0.24 x 0.12, four inner nodes, five quads
xy = {1:(0,0),2:(0.24,0),3:(0.24,0.12),4:(0,0.12),5:(0.04,0.02),6:(0.18,0.03),7:(0.16,0.08),8:(0.08,0.08)}
quads = [(1,2,6,5),(2,3,7,6),(3,4,8,7),(4,1,5,8),(5,6,7,8)]
s = 1e-5
def memb(x,y): return (s*(x+y/2), s*(y+x/2), 0, 0, 0, 0)
def bend(x,y): return (0,0, s*(x*x+x*y+y*y)/2, s*(y+x/2), -s*(x+y/2), 0)
kind, field = sys.argv[1], sys.argv[2]
f = memb if field == "membrane" else bend
out = []
nodes = dict(xy); boundary = {1,2,3,4}
elems = []
if kind in ("quad","panel"):
    elems = [("QUADSHEL", q) for q in quads]
else:
    tris = []
    import math
    def angles(t):
        out=[]
        for i in range(3):
            p,q,r=[xy[t[(i+k)%3]] for k in range(3)]
            u=(q[0]-p[0],q[1]-p[1]); v=(r[0]-p[0],r[1]-p[1])
            out.append(math.degrees(math.acos((u[0]*v[0]+u[1]*v[1])/math.hypot(*u)/math.hypot(*v))))
        return min(out)
    for a,b,c,d in quads:
        one=[(a,b,c),(a,c,d)]; two=[(a,b,d),(b,c,d)]
        tris += one if min(map(angles,one)) >= min(map(angles,two)) else two
    if kind == "tri":
        elems = [("TRISHELL", t) for t in tris]
    else:
        mids = {}
        def mid(i,j):
            k = (min(i,j),max(i,j))
            if k not in mids:
                n = 100 + len(mids) + 1
                mids[k] = n
                nodes[n] = ((xy[i][0]+xy[j][0])/2, (xy[i][1]+xy[j][1])/2)
                if i in boundary and j in boundary and {i,j} != {1,3} and {i,j} != {2,4}: boundary.add(n)
            return mids[k]
        elems = [("TRISH6", (a,b,c,mid(b,c),mid(c,a),mid(a,b))) for a,b,c in tris]
mids6 = {n for n in nodes if n > 100}
for n,(x,y) in sorted(nodes.items()):
    if n in boundary: code = "1 1 1 1 1 1"
    elif kind == "tri6": code = "1 1 1 0 0 1" if n in mids6 else "0 0 0 1 1 1"
    else: code = ""
    out.append(("NODE  %4d  %10.6f %10.6f 0.0   " % (n,x,y) + code).rstrip())
for i,(key,con) in enumerate(elems):
    out.append("%-8s %3d " % (key, i+1) + " ".join("%4d" % c for c in con) + "   1  1")
if kind in ("tri", "tri6"):
    out.append("ILLEGAL  4  10  5.0")
    out.append("ILLEGAL  4  20  1")
if kind == "panel":
    out.append("MATERIAL 1 22 1.0E+06 0.25 1.0E+20 7850.0 0.0 0.0 0.0 0.5")
    out.append("GEOMETRY 1 18 0.001")
else:
    out.append("MISOIEP  1    1.0E+06  0.25  1.0E+20  7850.0")
    out.append("PLTHICK  1    0.001")
for n,(x,y) in sorted(nodes.items()):
    if n in boundary:
        out.append("NODEDISP 1 %4d 123456 " % n + " ".join("%.10E" % v for v in f(x,y)))
head = ["' Patch test, %s field, on the distorted patch of MacNeal & Harder (1985):" % field,
        "' %s elements; the boundary nodes are held and given the exact field" % {
            "quad": "five four-node shell", "tri": "ten three-node shell",
            "tri6": "ten six-node triangle", "panel": "five stiffened-panel (model code 2) shell"}[kind],
        "' (written by make_decks.py)"]
print("\n".join(head + out))
