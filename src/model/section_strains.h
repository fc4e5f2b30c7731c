// Fibre strains of a beam section from its plastic deformation: the section
// record of an evaluation point of a tapered member, the peak fibre strain
// of a point from its strain components, and the axial strain and the two
// curvatures at the ends of a beam part (an element, or one half of a beam
// with a midspan hinge) from the plastic displacements at those ends.
//
// Twelve-value vectors hold six values at the first end of the part and six
// at its second end (word 1 axial, words 5 and 6 the two bending
// components). Strain tables are column-major: three components (axial
// strain, curvature about the first and about the second axis) per point or
// end.
#pragma once

namespace zanto {

// Words of the section input record that the strain routines work on.
inline constexpr int kStrainSectionWords = 20;

// The three strain-model parameters of a material from its hardening record
// (thapa, mxhapr words; words 26 to 28), or the defaults 1.3, 0.15, 20.0
// (four-byte values) when the record is shorter than 28 words or word 26 is
// below 1e-6.
void strain_model_parameters(const double* thapa, int mxhapr, double& p1, double& p2, double& p3);

// The section record of a point of a member of section type `type` (1 tube,
// 2 I-section, 3 box): the first n words of rec copied to out, and for a
// tapered member the end values replaced by those of the point: option 1
// end 1, 2 end 2, 3 the mean of both. Other types are copied unchanged.
void Strain_Sel(int type, const double* rec, int option, int n, double* out);

// Peak fibre strain of point k (1 end 1, 2 end 2, 3 midspan) from the 3 x 3
// strain table (components by points): e1 + sqrt((e2 a/2)^2 + (e3 b/2)^2)
// with the section sizes a, b of the point; 0 for types other than 1 to 3.
double STRREF(const double* strain, int type, const double* rec, int k);

// Strain components at the two ends of a beam part.
//   p, f          plastic displacements and forces of the part (12 each)
//   ell           element length; sigy, emod yield stress and modulus
//   type, rec     section type and the element's 20-word section record
//   lmax          upper bound of the hinge length
//   icomp         0: all components of a tube; else only its total strains
//   p1, p2, p3    strain-model parameters (ultimate/yield stress, hardening
//                 fraction, ultimate/yield strain)
//   half          1: end 1 and midspan; 2: midspan and end 2
//   out           3 x 2 table (first end, second end)
//   hinge         plain and corrected hinge-length factors of the first
//                 end (tubes only)
// A failing section evaluation reports and lowers ierr by 1; out keeps its
// previous contents.
void GTSTRA(const double* p, const double* f, double ell, int type, const double* rec,
            double sigy, double emod, double lmax, int icomp, double p1, double p2, double p3,
            int half, double* out, double* hinge, int lpu, int& ierr);

// Tube evaluation. pa, pb: plastic displacements of the first and second end
// (6 each); fa, fb: their forces; area and r: area and radius of the first
// end; total (2): total strain of each end; hinge (2): the factors of the
// first end; mp (4): plastic moments about the first and second axis at the
// first end, then at the second end; area_b, r_b: the second end's area and
// radius; comp (6): components at the first and second end.
void STRAN1(const double* pa, const double* pb, const double* fa, const double* fb, double area,
            double r, double ell, double sigy, double emod, double* total, double lmax,
            double* hinge, const double* mp, double area_b, double r_b, double* comp, double p1,
            double p2, double p3, int lpu, int& ierr);

// Plain hinge-length factor l and the factor lc corrected for the axial
// force, both as fractions of ell, from the end moment m, the opposite
// moment mo, the plastic moment mp, the axial force n (magnitude) and the
// squash load np, the bound lmax, the radius r and the hardening term k.
void Hinge_Len(double m, double mo, double mp, double n, double np, double ell, double lmax,
               double r, double k, double& l, double& lc);

// Total outer-fibre strain of a tube end with the normalised deformation e.
double Strain_Tot(double e, double epsy, double epsu, double p2, double sigu, double dsig,
                  double ell, double r);

// Splits the total strain eps of end `end` (1 or 2) into its axial strain
// and two curvatures (out, 3) from the axial term a, the rotation magnitude
// theta, the deformation e, the two rotations r5, r6, the factor lc and the
// radius r. Any other end is reported and sets ierr to -1.
void Stran5(double eps, double a, double theta, double e, double r5, double r6, double lc,
            double r, int end, double* out, int lpu, int& ierr);

}  // namespace zanto
