#include "database/init_database.h"
#include "shell/handlers.h"
#include "texts/init_texts.h"
#include "ui/screen.h"

namespace velda {

// CONFIG / INIT DATABASE. Only "Y" or "y" goes ahead; any other key (an
// extended key counts as one) leaves every table as it was.
int init_database_handler(App& app) {
    if (app.shell.init_asks_confirmation) {
        BottomLineBuffer saved;
        save_bottom_line(app.ui, saved);
        show_warning(app.ui, text::INIT_DATABASE_QUESTION, 3, 0, 1, 0);
        int key = app.ui.keys.read_byte();
        if (key == 0) {
            app.ui.keys.read_byte();
            key = -1;
        }
        restore_bottom_line(app.ui, saved);
        if (key != 'Y' && key != 'y') return 1;
    }
    return init_database(app.db, app.config);
}

}  // namespace velda
