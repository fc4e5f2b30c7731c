// The response of a thin cylindrical shell to a unit point load on its
// surface, for generating influence tables of the chord wall of a tubular
// joint: the radial displacement w and the circumferential displacement v
// at a response point, for a radial load and for a circumferential load,
// as functions of the slenderness R/T, the axial distance x (in radii)
// and the angle phi between load and response point.
//
// Method: the load is expanded in a Fourier series round the circumference
// (cos n phi for the radial load, the companion series for the
// circumferential one); each harmonic n is solved along the axis.
//   - Long cylinder: the harmonic's eighth-order ODE has the characteristic
//     roots s = +-a_r (four pairs); the response for x > 0 is the sum of the
//     four decaying exponentials exp(-a_r x), with the weights that meet the
//     point load's jump conditions at x = 0. They are found as the residues
//     of the harmonic's axial Fourier transform N(mu) / D(mu), mu = lambda^2
//     (D the determinant of the 3 x 3 shell operator, N the cofactor of the
//     component): integral_0^inf cos(lambda x) / (lambda^2 + a^2) d lambda =
//     pi exp(-a x) / (2 a). Roots at mu = 0 (the beam bending of n = 1 and
//     the torsion of n = 0 for a circumferential load, which grow without
//     bound along an infinite tube) are the chord's beam action: their polar
//     part is left out, the rest is the shell's local response.
//   - Finite cylinder of length 2 l with shear-diaphragm ends (w = v = 0,
//     no axial force or moment), load at mid-length: the double Fourier
//     series of the same operator, sin(m pi (x + l) / 2 l), m odd.
// Shell operator: Donnell, or Fluegge's (which keeps the rigid-body motion
// of n = 1 free of strain), Poisson ratio nu, k = T^2 / (12 R^2).
// Normalisation: displacement times E R / P (E the modulus, P the load).
#pragma once

#include <complex>
#include <vector>

namespace zanto::bench {

enum class ShellTheory { donnell, flugge };

struct CylinderShell {
  double r_over_t = 10.0;
  double nu = 0.3;
  ShellTheory theory = ShellTheory::flugge;
};

// Component of the harmonic's response: the radial displacement to a radial
// load (ww), the circumferential displacement to a radial load (vw), the
// circumferential displacement to a circumferential load (vv).
enum class Pair { ww, vw, vv };

// One harmonic of the long cylinder: value(x) = Re sum weight_r exp(-decay_r x)
// equals integral_0^inf cos(lambda x) K^-1(lambda, n) d lambda without the
// polar part at lambda = 0.
struct HarmonicResponse {
  std::vector<std::complex<double>> decay, weight;
  double value(double x) const;
};
HarmonicResponse long_harmonic(const CylinderShell& shell, int n, Pair pair);

// The harmonic's 3 x 3 inverse operator entry at axial wavenumber lambda
// (for tests and the finite cylinder).
double inverse_operator(const CylinderShell& shell, int n, Pair pair, double lambda);

// The three responses (times E R / P) at (x, phi). The circumferential load
// is spread uniformly over an angle of +-patch (0: a point load, whose
// response under the load is logarithmically unbounded); harmonics 0..nmax.
struct PointResponse {
  double a = 0.0, b = 0.0, q = 0.0;
};
// The long cylinder's harmonics 0..nmax, solved once.
class LongCylinder {
 public:
  LongCylinder(const CylinderShell& shell, int nmax);
  PointResponse response(double x, double phi, double patch) const;

 private:
  CylinderShell shell_;
  std::vector<HarmonicResponse> ww_, vw_, vv_;
};
PointResponse finite_cylinder_response(const CylinderShell& shell, double half_length, double x,
                                       double phi, int nmax, int mmax, double patch);

}  // namespace zanto::bench
