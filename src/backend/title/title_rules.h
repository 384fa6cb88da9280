#pragma once

#include <string>
#include <vector>

#include "backend/title/title.h"

namespace lumenfort::backend {

// The rules that the game's and the backend's code take for granted of the title: table lengths, ids that
// screens match by substring, costs that read "row n reaches n", skills that fit the battle's timing, and
// what the catalogue must sell. A title that breaks one would not fail at once but play wrongly later, so
// the backend refuses to start on it and says where the fault stands.
struct TitleFault {
  std::string file;  // the title file, and for title data the key of the text
  std::string row;   // the table and row (counted from 1), or empty for a rule over a whole table
  std::string rule;
};

// Every broken rule of `title`, in a stable order; empty when the title holds them all.
std::vector<TitleFault> TitleFaults(const Title& title);

// One line for each fault: "file, row: rule".
std::string DescribeTitleFaults(const std::vector<TitleFault>& faults);

// Throws TitleError listing every fault when there is one.
void RequireTitleRules(const Title& title);

}  // namespace lumenfort::backend
