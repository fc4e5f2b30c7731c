// Benchmark frames: the stiffness model of a braced 3-D space frame of
// tubular beam elements, six dofs per node, the base nodes fixed.
//
// A frame of NX x NY x NZ nodes stands on a grid of 6 m x 6 m bays with
// 4 m storeys; beams run along the three grid directions and every bay of
// the four outer faces carries an X-brace. A slender NX x NY with a large
// NZ is a jacket-like tower, NX = NY = NZ a compact block. The same model
// can be read from an element file: line 1 "nodes N fixed F dofs 6", then
// one line per beam with its two node numbers and the 144 entries of its
// 12x12 global stiffness, row by row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct FrameModel {
  std::string name;
  std::int32_t nodes = 0;  // nodes 1..nodes
  std::int32_t fixed = 0;  // nodes 1..fixed have no equations
  // Beam end nodes (1-based) and 12x12 global stiffnesses, row by row
  // (symmetric), 144 reals each: one per beam, or (matrix_of not empty) one
  // per distinct beam with matrix_of[b] the one of beam b. A generated
  // frame's beams of one direction and length share theirs, so that the
  // assembly finds its element matrix in the caches, as the program's finds
  // the one its element routine has just computed.
  std::vector<std::int32_t> ends;
  std::vector<double> stiffness;
  std::vector<std::int32_t> matrix_of;
  // Coordinates x, y, z of each node (generated frames only).
  std::vector<double> xyz;

  std::int32_t beams() const { return static_cast<std::int32_t>(ends.size() / 2); }
  std::int32_t equations() const { return 6 * (nodes - fixed); }
  // Equation (0-based) of local dof d (0..5) of node n, -1 for a fixed node.
  std::int32_t equation(std::int32_t n, std::int32_t d) const {
    return n <= fixed ? -1 : 6 * (n - fixed - 1) + d;
  }
  const double* beam_matrix(std::int32_t b) const {
    return stiffness.data() + 144 * std::size_t(matrix_of.empty() ? b : matrix_of[b]);
  }
};

// The tube of the frame's beams (m^2, m^4): area, second moment about
// either bending axis, polar moment.
struct TubeSection {
  double area = 0.0, inertia = 0.0, polar = 0.0;
};
TubeSection tube_section();

// The axes of a beam from point A to point B (x, y, z each): rows of R the
// local x (along the beam), y and z axes in global components. The local y
// axis is normal to the beam and the global z axis, or to the global x
// axis for a beam within 25 degrees of vertical. Returns the length.
double beam_axes(const double* a, const double* b, double (&R)[3][3]);

// GLOBAL = T^T LOCAL T of a 12x12 element matrix (row by row) of a beam
// with axes R (T: R on each of its four 3x3 diagonal blocks).
void beam_to_global(const double* local, const double (&R)[3][3], double* global);

// The standard frame of NX x NY x NZ nodes.
FrameModel make_frame(int nx, int ny, int nz);

// Reads an element file. Returns false with a message in ERROR when the
// file cannot be read or is malformed.
bool read_element_file(const std::string& path, FrameModel& model, std::string& error);

// The assembled matrix, lower triangle by columns (compressed columns,
// 0-based, row indexes increasing in each column, diagonal first), in the
// equation numbering of FrameModel::equation.
struct LowerCsc {
  std::int64_t n = 0;
  std::vector<std::int64_t> colptr;
  std::vector<std::int64_t> rowind;
  std::vector<double> values;
};

LowerCsc assemble_lower(const FrameModel& model);

// y = A x with the symmetric matrix whose lower triangle is A.
void symmetric_product(const LowerCsc& a, const double* x, double* y);

// ||A x - b||_2 / ||b||_2.
double relative_residual(const LowerCsc& a, const double* x, const double* b);

}  // namespace bench
