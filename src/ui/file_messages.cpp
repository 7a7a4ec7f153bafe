#include "ui/file_messages.h"

#include "texts/file_texts.h"
#include "ui/screen.h"

namespace velda {

void show_not_regular_file(UiContext& ui, const std::string& name) {
    // "./NAME" and "NAME" are the same file to the user.
    const std::string shown = name.rfind("./", 0) == 0 ? name.substr(2) : name;
    show_error(ui, " " + shown + text::NOT_A_REGULAR_FILE, 3, 3000, 0);
}

}  // namespace velda
