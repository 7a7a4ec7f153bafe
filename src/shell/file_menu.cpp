// WRITE FILE and READ FILE: the customer's files joined to the bottom line.
#include "database/customer_file.h"
#include "shell/customer_file_messages.h"
#include "shell/handlers.h"
#include "texts/file_texts.h"

namespace velda {

namespace {

CustomerFiles files_of(const App& app) {
    CustomerFiles f;
    f.customer = app.customer_name;
    return f;
}

RecordContext record_context(App& app) {
    RecordContext ctx(app.db, app.config);
    ctx.changes = &app.changes;
    ctx.origin = RecordOrigin::file;
    return ctx;
}

// Any key but "Y" / "y" is a no; an extended key is read whole.
bool confirmed(UiContext& ui, const char* question) {
    show_warning(ui, question, 3, 0, 1, 0);
    const int key = ui.keys.read_byte();
    if (key == 0) {
        ui.keys.read_byte();
        return false;
    }
    return key == 'Y' || key == 'y';
}

}  // namespace

int write_customer_file(App& app) {
    UiContext& ui = app.ui;
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    if (confirmed(ui, text::CONFIRM_OVERWRITE)) {
        show_status_text(ui, text::WRITING_CUSTOMER_FILE, 3, 1, 0, 0);
        RecordContext ctx = record_context(app);
        // The SMDR record counts as written only once the file holding it is in place.
        int smdr_written = 0;
        ctx.smdr_record_written = &smdr_written;
        if (store_customer_file(files_of(app), ctx) == CUSTOMER_FILE_OK) {
            if (smdr_written) app.link.smdr_record_written = 1;
            show_status_text(ui, text::WRITE_COMPLETE, 3, 1, 3000, 0);
            app.changes.database_saved = 1;
        } else {
            show_error(ui, text::CUSTOMER_FILE_NOT_WRITTEN, 3, 3000, 0);
        }
    }
    restore_bottom_line(ui, saved);
    return 1;
}

int read_customer_file(App& app) {
    UiContext& ui = app.ui;
    BottomLineBuffer saved;
    save_bottom_line(ui, saved);
    show_status_text(ui, text::READING_CUSTOMER_FILE, 3, 1, 0, 0);
    RecordContext ctx = record_context(app);
    const int r = load_customer_file(files_of(app), ctx, true);
    show_customer_file_result(ui, r, app.customer_name, true);
    // Whatever was decoded now differs from the KSU and from the file on disk.
    if (customer_file_loaded(r)) app.changes.set_all_modified_flags();
    restore_bottom_line(ui, saved);
    return 1;
}

int write_file_handler(App& app) { return write_customer_file(app); }
int read_file_handler(App& app) { return read_customer_file(app); }

}  // namespace velda
