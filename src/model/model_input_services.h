// Model-input routines that the QAF structure reader calls while it reads:
// spring-node boundary codes, beam end hinges, imperfection groups and the
// conversion of element references to internal numbers.
#pragma once

#include <cstdint>

#include "input/end_fixations.h"
#include "model/imperfection_input.h"
#include "model/model_data_checks.h"

