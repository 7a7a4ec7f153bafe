#pragma once
// Messages about a file that every layer above shows the same way.
//
//   show_not_regular_file(ui, "ACME.CST")   " ACME.CST is not a regular file, not read .. "
#include <string>

#include "ui/context.h"

namespace velda {

void show_not_regular_file(UiContext& ui, const std::string& name);

}  // namespace velda
