// Element type codes and their routes, instruction texts and their
// comparison, and the reports of an unknown instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

// ------------------------------------------------------------ type codes

struct TypeCase {
  int type;
  // -1 stands for a supported code and 0 for an unsupported one, the same pair of values the model
  // checks further down expect.
  int supported;  // XELCLS
  const char* name;
  // The two routes are independent: code 15 has both, 18 only the classic one, 484 only a handler
  // and 0 neither. ELNULL counts as a classic route, unlike None.
  ClassicRoutine classic;
  ElementHandler handler;
};

// Holds all 22 codes of ELTLST plus eight unsupported ones. The name does not tell whether a code
// is supported: 70 and 112 are supported yet named "Unknown / illegal". A code added to ELTLST
// needs a row here too, or its name and routes go untested.
const TypeCase kTypes[] = {
    {9, -1, "Membrane", ClassicRoutine::PLATE, ElementHandler::None},
    {15, -1, "Beam", ClassicRoutine::EL01ST, ElementHandler::BEAM},
    {18, -1, "Spring to ground", ClassicRoutine::EL02ST, ElementHandler::None},
    {20, -1, "JointFlex", ClassicRoutine::EL03ST, ElementHandler::None},
    {24, -1, "Shell-4", ClassicRoutine::ELNULL, ElementHandler::QuadSh},
    {25, -1, "Shell-3", ClassicRoutine::ELNULL, ElementHandler::TRISH},
    {48, -1, "NL spring to ground", ClassicRoutine::EL04ST, ElementHandler::Spring00},
    {49, -1, "2-nod NL spring", ClassicRoutine::EL05ST, ElementHandler::Spring00},
    {491, -1, "2-nod NL spring", ClassicRoutine::EL05ST, ElementHandler::Spring00},
    {70, -1, "Unknown / illegal", ClassicRoutine::GEMAEL, ElementHandler::None},
    {181, -1, "SpudCan", ClassicRoutine::SPUCEL, ElementHandler::None},
    {484, -1, "1-nod Fric Spring", ClassicRoutine::None, ElementHandler::Spring00},
    {494, -1, "2-nod Fric Spring", ClassicRoutine::None, ElementHandler::Spring00},
    {495, -1, "2-nod Bearing", ClassicRoutine::None, ElementHandler::Spring00},
    {112, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {120, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {241, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {485, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {486, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {496, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {497, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    {498, -1, "Unknown / illegal", ClassicRoutine::None, ElementHandler::Spring00},
    // Codes of neither route, including neighbours of listed codes.
    {0, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {111, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {499, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {-15, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {16, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {132, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {487, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
    {490, 0, "Unknown / illegal", ClassicRoutine::None, ElementHandler::None},
};

TEST(ElementTypes, EveryCodeHasItsClassNameAndRoutes) {
  for (const auto& c : kTypes) {
    // Adds the type code to any failure message below, since the expectations do not print it
    // themselves.
    SCOPED_TRACE(c.type);
    EXPECT_EQ(XELCLS(c.type), c.supported);
    EXPECT_EQ(element_type_name(c.type), c.name);
    EXPECT_EQ(classic_routine(c.type), c.classic);
    EXPECT_EQ(element_handler(c.type), c.handler);
  }
}

TEST(ElementTypes, SupportedListIsTheTwentyTwoCodesInSearchOrder) {
  // The order is part of the check, so moving a code within ELTLST fails the test even though the
  // set of codes stays the same.
  const std::int32_t expected[] = {15, 18, 9, 24, 25, 70, 48, 49, 491, 181, 20,
                                   241, 494, 484, 495, 120, 496, 485, 497, 498, 112, 486};
  // Must stop the test on a mismatch: the loop below runs to the size of ELTLST and would read
  // past the end of expected if the list had grown.
  ASSERT_EQ(ELTLST.size(), std::size(expected));
  for (std::size_t i = 0; i < ELTLST.size(); ++i) EXPECT_EQ(ELTLST[i], expected[i]) << i;
  // Every supported code has at least one route, and every code with a route
  // is supported.
  for (const auto& c : kTypes) {
    // One route is enough. Code 70 has GEMAEL and no handler, so it counts as routed and must be
    // -1; code 111 has neither and must be 0.
    const bool routed =
        c.classic != ClassicRoutine::None || c.handler != ElementHandler::None;
    EXPECT_EQ(routed, c.supported == -1) << c.type;
  }
}

// The beam and spring handlers know different sets of models, so the same number is put to both.
// Models 7 and 102 are known for springs only.
TEST(ElementTypes, ModelCodesKnownToTheHandlers) {
  struct Case {
    int model;
    int beam;
    int spring;
  };
  // Includes values just outside the accepted ones, such as 0, 11 and 101, so that a check widened
  // to a plain range would be noticed.
  const Case cases[] = {{0, 0, 0},  {1, -1, -1},  {2, -1, -1}, {6, -1, -1},  {7, 0, -1},
                        {10, -1, -1}, {11, 0, 0}, {102, 0, -1}, {-1, 0, 0}, {101, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(beam_model_known(c.model), c.beam) << c.model;
    EXPECT_EQ(spring_model_known(c.model), c.spring) << c.model;
  }
}

// ------------------------------------------------------- instruction texts

TEST(ElementInstructions, TextIsFortyCharactersBlankPadded) {
  const std::string t = element_instruction(kInstrUpdate);
  EXPECT_EQ(t.size(), 40u);
  // The literal has 10 characters, so 30 blanks fill the text up to 40.
  EXPECT_EQ(t, "**Update**" + std::string(30, ' '));
}

TEST(ElementInstructions, ComparisonCoversTheLiteralsFullLength) {
  struct Case {
    // An owned string rather than a padded instruction, so that rows can also pass texts shorter
    // than 40 characters.
    std::string instruction;
    std::string_view literal;
    bool match;
  };
  // A match needs the instruction to begin with the whole literal. "**Update*" has 9 characters
  // against the literal's 10 and fails, as does the empty text, while "**Update**xyz" agrees in
  // the first 10 and passes. The test is therefore not symmetric: the order of the two arguments
  // matters.
  const Case cases[] = {
      {element_instruction(kInstrUpdate), kInstrUpdate, true},
      {"**Update**", kInstrUpdate, true},  // unpadded text of the literal's length
      // The closing asterisks keep longer texts apart.
      {element_instruction(kInstrUpdateTfleMidnode), kInstrUpdate, false},
      {element_instruction(kInstrUpdateMaterialStatus), kInstrUpdate, false},
      {element_instruction(kInstrUpdateTotals), kInstrUpdate, false},
      {element_instruction(kInstrFinalUpdate), kInstrUpdate, false},
      {element_instruction(kInstrUpdate), kInstrUpdateTfleMidnode, false},
      // Leading characters only: text after the literal does not matter.
      {element_instruction("**Update**xyz"), kInstrUpdate, true},
      {element_instruction("**Special Only transform"), kInstrSpecialOnly, true},
      // Exact characters: case, leading blanks, truncation.
      {element_instruction("**update**"), kInstrUpdate, false},
      {element_instruction(" **Update**"), kInstrUpdate, false},
      {"**Update*", kInstrUpdate, false},
      {"", kInstrUpdate, false},
      {std::string(40, ' '), kInstrPointers, false},
      {element_instruction(kInstrRecallStiffness), kInstrCalculateStiffness, false},
      {element_instruction(kInstrCalculateStiffness), kInstrCalculateStiffness, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(instruction_is(c.instruction, c.literal), c.match)
        << "'" << c.instruction << "' vs '" << c.literal << "'";
  }
}

// ------------------------------------------------- unknown instructions

class UnknownInstruction : public TerminalTest {};

TEST_F(UnknownInstruction, HandlerReportDropsTrailingBlanks) {
  report_unknown_instruction(element_instruction("**Bogus**"), kUnitTerminalOut);
  // The 31 blanks that pad "**Bogus**" to 40 characters are gone from the report; only the line
  // end follows the text.
  EXPECT_EQ(printed(), "** Unknown instruction: **\n**Bogus**\n");
}

TEST_F(UnknownInstruction, ElnullAcceptsTheClassicInstructionsSilently) {
  const std::string_view accepted[] = {
      kInstrCalculateStiffness, kInstrRecallStiffness, kInstrFullIncrement,
      kInstrScaleIncrement,     kInstrUpdateTotals,    kInstrInternalForces,
      kInstrUpdateMaterialStatus};
  for (std::string_view lit : accepted) {
    // A start value other than 0 shows that ELNULL leaves the status alone rather than clearing
    // it; the counter of 7 serves the same purpose.
    int ierr = -3;
    int counter = 7;
    // The array arguments are null, so ELNULL must not read or write through them for these
    // instructions.
    ELNULL(nullptr, nullptr, element_instruction(lit), 5, &counter, nullptr, nullptr, nullptr,
           kUnitTerminalOut, ierr);
    EXPECT_EQ(ierr, -3) << lit;
    EXPECT_EQ(counter, 7) << lit;
    EXPECT_EQ(printed(), "") << lit;
  }
}

TEST_F(UnknownInstruction, ElnullReportsAnyOtherInstructionAsPassed) {
  // The last entry differs from an accepted instruction only in its lower-case letters, which is
  // enough to make it unknown.
  const std::string_view unknown[] = {kInstrUpdate, kInstrPointers, kInstrInitiate,
                                      kInstrFinalUpdate, "**calculate stiffness**"};
  for (std::string_view lit : unknown) {
    const std::string instr = element_instruction(lit);
    // An unknown instruction is reported in print only. Starting from both 0 and -2 shows that the
    // status is neither set to an error nor reset to success.
    for (int status : {0, -2}) {
      int ierr = status;
      ELNULL(nullptr, nullptr, instr, 1, nullptr, nullptr, nullptr, nullptr, kUnitTerminalOut,
             ierr);
      EXPECT_EQ(ierr, status) << lit;
      // Unlike the handler report, this one keeps the padding, so the full 40 characters are
      // expected. The exact comparison in each pass also relies on printed() returning just the
      // output since its previous call.
      EXPECT_EQ(printed(), "** UNKNOWN INSTRUCTION: **\n" + instr + "\n") << lit;
    }
  }
}

}  // namespace
}  // namespace zanto
