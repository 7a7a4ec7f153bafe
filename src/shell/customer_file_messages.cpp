#include "shell/customer_file_messages.h"

#include "database/customer_file.h"
#include "database/customer_files_lookup.h"
#include "texts/file_texts.h"
#include "ui/screen.h"

namespace velda {

bool customer_file_loaded(int r) {
    return r == CUSTOMER_FILE_OK || r == CUSTOMER_FILE_INCOMPLETE || r == CUSTOMER_FILE_READ_FAILED ||
           r == CUSTOMER_FILE_SOME_SKIPPED;
}

void show_customer_file_result(UiContext& ui, int r, const std::string& customer, bool say_complete) {
    switch (r) {
    case CUSTOMER_FILE_CANNOT_OPEN:
    case CUSTOMER_FILE_NO_RECORDS:
        show_error(ui, text::CUSTOMER_FILE_NOT_READ, 3, 3000, 0);
        break;
    case CUSTOMER_FILE_NOT_REGULAR:
        show_not_regular_file(ui, customer + CUSTOMER_FILE_EXTENSION);
        break;
    case CUSTOMER_FILE_EXTENSION_NOT_REGULAR:
        show_not_regular_file(ui, customer + EXTENSION_FILE_EXTENSION);
        break;
    case CUSTOMER_FILE_INCOMPLETE:
        show_error(ui, text::CUSTOMER_FILE_INCOMPLETE_TEXT, 3, 3000, 0);
        break;
    case CUSTOMER_FILE_READ_FAILED:
        show_error(ui, text::CUSTOMER_FILE_READ_ERROR, 3, 3000, 0);
        break;
    case CUSTOMER_FILE_SOME_SKIPPED:
        show_warning(ui, text::CUSTOMER_FILE_SOME_SKIPPED, 3, 3000, 1, 0);
        break;
    default:
        if (say_complete) show_status_text(ui, text::READ_COMPLETE, 3, 1, 3000, 0);
        break;
    }
}

}  // namespace velda
