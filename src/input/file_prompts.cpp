// File prompts and file opening (see file_prompts.h).
#include "input/file_prompts.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/error_reporter.h"
#include "platform/edit.h"
#include "platform/environment.h"
#include "platform/file_opener.h"
#include "platform/fixed_text.h"
#include "platform/process.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::size_t kAnswerLength = 256;   // answer field and file name of the prompts
constexpr std::size_t kDumpNameLength = 72;  // array-dump file name
constexpr std::size_t kHomeLength = 255;     // path of a file beside the executable
constexpr std::size_t kEnvFieldLength = 256; // work fields of the variable expansion
constexpr int kMaxFailures = 5;

// Answers that end the run, case as written. Only an answer that is the word
// itself stops: a prefix that merely begins with one ("hellas_jacket",
// "exit2") names files.
constexpr std::array<std::string_view, 10> kStopWords = {
    "fuck", "FUCK", "hell", "HELL", "stop", "STOP", "exit", "EXIT", "QUIT", "quit"};

// Status codes of the general file opener.
constexpr int kOpenUnknown = 1;
constexpr int kOpenOld = 2;

// Status code used by the previous call of OPNNAM.
int g_opnnam_code = kOpenUnknown;

// Position (0-based) of the last "/" or "\" of the text, npos when none.
std::size_t last_separator(std::string_view s) { return s.find_last_of("/\\"); }

// Puts src into the fixed-length field dst, cut or blank-padded to its size.
void fill(std::string& dst, std::string_view src) { dst = pad_to(src, dst.size()); }

OpenStatus status_of(std::string_view text) {
  const std::string s = upper_ascii(trim(text));
  if (s == "OLD") return OpenStatus::Old;
  if (s == "NEW") return OpenStatus::New;
  return OpenStatus::Unknown;
}

// Reads the answer to a prompt from unit lti. An answer typed at a terminal
// ends the prompt's line; one read from a file or a pipe is not shown, so the
// line is ended here and the next prompt or message starts on a line of its
// own. Returns the status of the read.
int read_answer(int lti, int lto, std::string& answer, std::size_t width) {
  const int rc = unit_read_line(lti, answer, static_cast<int>(width));
  if (rc == 0 && !(lti == kUnitTerminalIn && terminal_input_is_interactive())) {
    unit_write_line(lto, "");
  }
  return rc;
}

}  // namespace

void WRIPRM(int lunit, std::string_view text) {
  unit_write_prompt(lunit, " " + std::string(text.substr(0, std::min<std::size_t>(text.size(), 80))));
}

void ASKFIL(std::string_view prompt, std::string_view ext, std::string_view status, int iopt,
            int lti, int lto, int& lun, std::string& name, int& ierr) {
  name.assign(kAnswerLength, ' ');
  const std::string extfield = pad_to(ext, 7);
  const bool k2f = extfield.compare(0, 3, "k2f") == 0;

  OpenSpec spec;
  spec.status = status_of(status);
  spec.access = OpenAccess::Sequential;
  spec.form = OpenForm::Formatted;

  int failures = 0;
  for (;;) {
    WRIPRM(lto, prompt);
    std::string answer(kAnswerLength, ' ');
    if (read_answer(lti, lto, answer, kAnswerLength) != 0) {
      // The terminal input is closed (or unreadable): no later attempt can
      // be answered either. End the open prompt line and give up at once.
      unit_write_line(lto, "");
      ierr = -1;
      return;
    }

    const int first = IFNBLK(answer);
    if (first == 0) {
      if (iopt != 0) {
        lun = 0;
        return;
      }
      if (++failures >= kMaxFailures) {
        ierr = -1;
        return;
      }
      continue;
    }

    const std::string_view given = trim(answer);
    for (std::string_view word : kStopWords) {
      if (given == word) {
        unit_write_line(lto, " " + std::string(trim_right(answer)));
        stop_run(0);
      }
    }

    if (failures >= kMaxFailures) {
      ierr = -1;
      return;
    }

    std::string file(trim(answer));
    if (k2f) file += "_001";
    file += ".";
    file += std::string(trim_right(extfield.substr(0, 3)));
    spec.file = file;

    const int code = unit_open(lun, spec);
    if (code == 0) {
      name = pad_to(file, std::max(kAnswerLength, file.size()));
      return;
    }
    unit_write_line(lto, edit_x(21) + "Error  opening  file    : " + file);
    unit_write_line(lto, edit_x(21) + "IOSTAT (file system)    : " + edit_i(code, 10));
    ++failures;
  }
}

void OPNDMP(int lun, int lto, int& ierr) {
  WRIPRM(lto, "      Complete arraydump file name:  ");
  std::string dump(kDumpNameLength, ' ');
  if (read_answer(kUnitTerminalIn, lto, dump, kDumpNameLength) != 0) {
    // No answer can come: report it as a failed open.
    unit_write_line(lto, "");
    ierr = -1;
  } else {
    SAMOPN(dump, lun, kOpenUnknown, 10, 1, 0, 0, -1, -lto, ierr);
  }
  if (ierr != 0) write_error_in(lto, "OPNDMP", {.stars = 4, .closing = 5});
}

void ADDEXT(std::string& name, std::string_view ext) {
  std::string joined(trim(name));
  joined += ext;
  fill(name, joined);
}

void OPNNAM(std::string_view name, int lun, int icode, int& ierr) {
  if (icode > 0) {
    g_opnnam_code = kOpenOld;
  } else if (icode == 0) {
    g_opnnam_code = kOpenUnknown;
  }
  int status = 0;
  SAMOPN(trim_right(name), lun, g_opnnam_code, 0, 1, 0, 0, 0, -1, status);
  if (status != 0) ierr = -1;
}

void OPNHOM(std::string_view /*home*/, std::string_view name, int lpu, int lun, int& ierr) {
  std::string dir(kHomeLength, ' ');
  PRGDIR(dir);
  std::string base = pad_to(name, std::max(kHomeLength, name.size()));
  BASNAM(base);
  const std::string path = std::string(trim_right(dir)) + std::string(trim_right(base));

  ierr = 0;
  OPNNAM(path, lun, 1, ierr);
  if (ierr < 0 && lpu > 0) {
    const std::string hyphens = " " + std::string(41, '-');
    unit_write_line(lpu, "");
    unit_write_line(lpu, hyphens);
    unit_write_line(lpu, " Can not open : " + path);
    unit_write_line(lpu, hyphens);
    unit_write_line(lpu, "");
  }
}

void BASNAM(std::string& name) {
  const std::string_view used = trim_right(name);
  const std::size_t sep = last_separator(used);
  if (sep == std::string_view::npos || sep + 1 >= used.size()) return;
  fill(name, std::string(used.substr(sep + 1)));
}

void PRGDIR(std::string& text) {
  MODPTH(text);
  CUTDIR(text);
}

void MODPTH(std::string& text) {
  const std::string path = executable_path();
  fill(text, std::string_view(path).substr(0, std::min(path.size(), kHomeLength)));
}

void CUTDIR(std::string& text) {
  const std::size_t sep = last_separator(text);
  const std::size_t keep = sep == std::string::npos ? 0 : sep + 1;
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(keep), text.end(), ' ');
}

void EXPENV(std::string_view namein, std::string& namout, int mode, int& ierr) {
  const std::string work = pad_to(namein, kEnvFieldLength);
  ierr = 0;

  const std::size_t dollar = work.find('$');
  const std::size_t close =
      dollar == std::string::npos || dollar + 1 >= work.size() || work[dollar + 1] != '('
          ? std::string::npos
          : work.find(')', dollar + 2);
  if (close == std::string::npos) {
    if (mode == 1 || mode == 3 || mode == 5 || mode == 7) ierr = 1;
    return;
  }

  std::string value(kEnvFieldLength, ' ');
  int len = 0;
  ENVVAL(std::string_view(work).substr(dollar + 2, close - dollar - 2), value, len);

  const bool keep_output = len == 0 && (mode == 2 || mode == 3 || mode >= 6);
  if (!keep_output) {
    fill(namout, work.substr(0, dollar) + value.substr(0, static_cast<std::size_t>(len)) +
                     work.substr(close + 1));
  }
  if (len == 0 && mode >= 4) ierr = 4;
}

void ENVVAL(std::string_view varnam, std::string& value, int& len) {
  const std::size_t blank = varnam.find(' ');
  const std::string_view var = varnam.substr(0, blank);
  std::string env;
  if (!env_lookup(var, env)) env.clear();
  fill(value, env);
  len = static_cast<int>(trim_right(value).size());
}

}  // namespace zanto
