// Messages of the work-array store: the name-level printer DMSENM and the
// numbered-array printer DMSEAR. Both write on the print unit kept in word 4
// of the block and print nothing when it is 0 or negative.
#include <string>
#include <vector>

#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

const std::string kIndent = "     ";

void print_lines_work_array_store_messages(std::int32_t unit,
                                           const std::vector<std::string>& lines) {
  for (const std::string& line : lines) unit_write_line(unit, line);
}

std::string label_line(std::int32_t label) {
  return kIndent + "Detected by a DMS-routine called with label" + edit_i(label, 6);
}

// Text lines (without the five-blank indentation) of a name-level message.
std::vector<std::string> name_message(std::int32_t code, std::string_view name,
                                      std::int64_t value) {
  const std::string nm(name);
  const std::string head = "Array  " + nm + "  cannot be defined/redefined";
  switch (code) {
    case 11:
      return {"Array name  " + nm + "  is too long"};
    case 12:
      return {"Illegal character encountered in array name  " + nm};
    case 13:
      return {"Illegal \"character number\" ( =" + edit_i(value, 10) + " ) encountered",
              "during conversion from numbers to name - corrupt data?"};
    case 14:
      return {"Subroutine DMSANN is called out of order",
              "(or the DMS \"book-keeping-system\" is corrupt)"};
    case 15:
      return {"The DMS \"book-keeping-system\" exceeds available",
              "storage space in work array by " + edit_i(value, 6) + " words"};
    case 16:
      return {head, "Implicit numbering is requested, but not specified"};
    case 17:
      return {head, "The array name already exists (for array no." + edit_i(value, 5) + ")"};
    case 18:
      return {head, "Maximum number of data arrays ( =" + edit_i(value, 4) +
                        " ) has alreadybeen defined"};
    case 19:
      return {head, "Explicit numbering is requested, but not specified"};
    case 20:
      return {head, "The DMS \"book-keeping-system\" is corrupt"};
    case 21:
      return {head, "Illegal array number ( =" + edit_i(value, 5) + " ) requested"};
    case 22:
      return {"Storage allocation/release attempted for a non-", "existing array (" + nm + ")"};
    case 23:
      return {"Name requested for an illegal array number (=" + edit_i(value, 5) + ")"};
    case 24:
      return {"Pointer requested for an undefined array (" + nm + ")"};
    case 25:
      return {"Inconsistent (corrupt) DMS-info for array " + nm};
    case 51:
      return {"Occured for array  " + nm};
    default:
      return {};
  }
}

// Text lines (without the indentation) of a numbered-array message.
std::vector<std::string> number_message(std::int32_t code, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3) {
  switch (code) {
    case 1:
      return {"Primary storage requested for an array (no." + edit_i(v1, 5) + " )",
              "already occupying storage  -  old storage used"};
    case 11:
      return {"Illegal data array number ( =" + edit_i(v1, 6) + " ) specified"};
    case 12:
      return {"Illegal number of words per element ( =" + edit_i(v1, 4) + " )",
              "specified for array number" + edit_i(v2, 5)};
    case 13:
      return {"The DMS \"book-keeping-system\" (MCM) is corrupt"};
    case 14:
      return {"Available primary (\"core\") storage (of" + edit_i(v1, 8) + " words)",
              "exceeded (by" + edit_i(v2, 7) + " words) for array number" + edit_i(v3, 5)};
    case 15:
      return {"Implicit data array specification is incorrect"};
    case 16:
      return {"Primary storage address requested for",
              "an array ( no." + edit_i(v1, 5) + " ) having no storage"};
    case 24:
      return {"Primary storage allocation attempted for",
              "an undefined array  (no." + edit_i(v1, 5) + " )"};
    case 25:
      return {"Primary storage address requested for",
              "an undefined array  (no." + edit_i(v1, 5) + " )"};
    case 26:
      return {"Negative dimension specified for array number" + edit_i(v1, 5)};
    case 27:
      return {"Negative shrinking (i.e. expansion) attempted", "for array number" + edit_i(v1, 5)};
    case 30:
      return {"Attempt to redefine an array ( no." + edit_i(v1, 5) + " ) for which",
              "primary storage is already reserved"};
    default:
      return {};
  }
}

}  // namespace

void DMSENM(std::int32_t* iwa, std::int32_t code, std::int32_t label, std::string_view name,
            std::int64_t value) {
  if (code < 50) iwa[2] -= 1;  // word 3: error status
  const std::int32_t unit = iwa[3];
  if (unit <= 0) return;
  std::vector<std::string> out;
  if (code != 51) out = {"", "", "", " *** ERROR return from a  H O B  library routine"};
  for (const std::string& text : name_message(code, name, value)) out.push_back(kIndent + text);
  if (code != 14 && code != 51) out.push_back(label_line(label));
  print_lines_work_array_store_messages(unit, out);
}

void DMSEAR(const std::int32_t* iwa, std::int32_t code, std::int32_t label, std::int64_t v1,
            std::int64_t v2, std::int64_t v3) {
  const std::int32_t unit = iwa[3];
  if (unit <= 0) return;
  std::vector<std::string> out = {"", "", ""};
  out.push_back(code > 10 ? " *** ERROR return from a  H O B  library routine"
                          : " *** WARNING from a  H O B  library routine");
  for (const std::string& text : number_message(code, v1, v2, v3)) out.push_back(kIndent + text);
  if (label != 0) out.push_back(label_line(label));
  print_lines_work_array_store_messages(unit, out);
}

}  // namespace zanto
