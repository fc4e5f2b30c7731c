// Answers of the side modes' terminal dialogues: a prompt written so that
// the answer follows on the same line, and the answer read as a text of
// fixed width or as a number in free form.
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// Writes the prompt (WRIPRM) and reads the answer line cut or blank-padded
// to `width` characters. False at the end of the terminal input.
bool ask_text(std::string_view prompt, int width, std::string& answer);

// Writes the prompt and reads a number in free form: the first item of the
// answer (items end at a blank, a comma or a slash). A blank line is passed
// over and the next one read, as a free-form read does; an answer that is
// not a number (for ask_integer: not a whole number) asks again. False at
// the end of the terminal input.
bool ask_number(std::string_view prompt, double& value);
bool ask_integer(std::string_view prompt, int& value);

// The first free-form item of a text as a whole number; false when there is
// none or it is not a whole number.
bool free_form_integer(std::string_view text, int& value);

}  // namespace zanto
