// The numerical directional energy spectrum of a spectral sea (spectrum
// kind 3): its file, its conversion into wave components and its weighting
// by a heading window.
//
// Spectrum arrays: nd directions (degrees), nf frequency rows with frequency
// f(j) (Hz), band width df(j) (Hz) and energy densities E(j, i) (per hertz
// and radian), column-major with leading dimension nf.
#pragma once

#include <string_view>

namespace zanto {

// Prepares the free-format reader on lunit (above 0, or the internal text
// source) with lines of `length` characters and `columns` match columns,
// the apostrophe as comment mark, and rewinds. Another unit, or a reader
// that does not open: "*** ERROR IN INIFII_2 ***", ierr lowered by 1.
void INIFII_2(int length, int columns, int lunit, int lpu, int& ierr);

// Reads the energy-spectrum file open on lunit. The block opens at a record
// whose first item is a text beginning "WIND" (a second one ends reading);
// its first numeric record holds the nd directions, every further numeric
// record one row f, df, E(j, 1..nd). "Size" returns nd and nf; "Init"
// stores the values with nf (as sized, in) as leading dimension and turns
// every direction by 180 degrees (less 360 above 360). A row of another
// length, more rows or directions than sized, or another message:
// "*** ERROR IN LOAI08b ***" and ierr lowered by 1.
void LOAI08b(std::string_view msg, int& nd, int& nf, double* dirs, double* freqs, double* bands,
             double* energies, int lunit, int lpu, int& ierr);

// The wave components of the full numerical spectrum: every cell whose
// energy E(j, i) df(j) dtheta pi/180 reaches `threshold` becomes a component
// (amplitude sqrt(2 e factor), angular frequency 2 pi f(j), a deterministic
// phase from `seed`, direction theta(i) + offset in radians), directions
// outermost. block: four reals a component; maxc the room for components.
// More components than room, or fewer than two directions:
// "*** ERROR IN Spect_Num2 ***", ierr lowered by 1. A summary goes to lpu.
void Spect_Num2(double* block, int maxc, int& ncomp, int nd, int nf, double threshold,
                double factor, const double* dirs, const double* freqs, const double* bands,
                const double* energies, double seed, double offset, int lpu, int& ierr);

// Directional-window density at w (rad/s): the rows' energies of the
// direction sectors more than 5 % inside the window of width `window`
// (degrees) around `heading` (degrees), as densities over angular
// frequency; 0 when negative or when the first band width is below 1e-6.
double Spread_SectW(double w, double heading, double window, int nd, int nf, const double* bands,
                    const double* dirs, const double* freqs, const double* energies);
// The share of the sector [centre - width/2, centre + width/2) (degrees)
// that lies within half the window width of the heading (degrees),
// measured across the wrap at 360 degrees.
double Spread_SectFrac(double centre, double width, double heading, double window);

}  // namespace zanto
