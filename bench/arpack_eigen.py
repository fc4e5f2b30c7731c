#!/usr/bin/python3
"""The lowest eigenvalues of K x = lambda M x by ARPACK (SciPy's eigsh in
shift-invert mode at sigma 0, which='LM'), the reference of the eigen
benchmark (zanto_eigen_bench).

    /usr/bin/python3 arpack_eigen.py K.mtx M.mtx MODES

K and M are symmetric matrices in Matrix Market form. Prints the CPU and
wall seconds of the eigsh call (the factorisation of K - sigma M included,
eigenvectors computed as well) and the MODES eigenvalues in increasing
order, one per line:

    seconds <cpu> <wall>
    value <lambda>
    ...

SciPy comes from Debian's package python3-scipy; the script installs it with
apt-get when it is missing.
"""
import os
import subprocess
import sys


def scipy_or_install():
    try:
        import scipy  # noqa: F401
        return
    except ImportError:
        pass
    if os.environ.get("ARPACK_EIGEN_INSTALLED"):
        sys.exit("arpack_eigen.py: SciPy is still missing after apt-get install python3-scipy")
    print("arpack_eigen.py: installing python3-scipy", file=sys.stderr)
    done = subprocess.run(["apt-get", "install", "-y", "python3-scipy"],
                          stdout=subprocess.DEVNULL)
    if done.returncode != 0:
        sys.exit("arpack_eigen.py: apt-get install -y python3-scipy failed")
    os.environ["ARPACK_EIGEN_INSTALLED"] = "1"
    os.execv(sys.executable, [sys.executable] + sys.argv)


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: arpack_eigen.py K.mtx M.mtx MODES")
    scipy_or_install()
    import time
    import numpy as np
    from scipy.io import mmread
    from scipy.sparse.linalg import eigsh

    k = mmread(sys.argv[1]).tocsc()
    m = mmread(sys.argv[2]).tocsc()
    modes = int(sys.argv[3])
    cpu0, wall0 = time.process_time(), time.perf_counter()
    values, vectors = eigsh(k, k=modes, M=m, sigma=0.0, which="LM")
    cpu, wall = time.process_time() - cpu0, time.perf_counter() - wall0
    del vectors
    print("seconds %.6f %.6f" % (cpu, wall))
    for v in np.sort(values):
        print("value %r" % float(v))


if __name__ == "__main__":
    main()
