#pragma once
// The bottom-line message of a customer file read, the same for READ FILE and
// the sign-on's read.
//
//   customer_file_loaded(r)                        the tables were replaced (r a CUSTOMER_FILE_ code)
//   show_customer_file_result(ui, r, customer, say_complete)
#include <string>

#include "ui/context.h"
#include "ui/file_messages.h"

namespace velda {

bool customer_file_loaded(int result);
// say_complete: a clean read shows "  read complete .... " (READ FILE); the
// sign-on shows nothing for it.
void show_customer_file_result(UiContext& ui, int result, const std::string& customer, bool say_complete);

}  // namespace velda
