#include "shell/editor_handlers.h"

#include "shell/menu.h"

namespace velda {

Handler editor_handler(int menu, int item) {
    (void)menu;
    (void)item;
    return nullptr;
}

}  // namespace velda
