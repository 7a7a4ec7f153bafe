#include "report/report_screen.h"
#include "shell/handlers.h"

// REPORT: the report menu over the customer's data, printing where the
// settings say.
namespace velda {
int report_handler(App& app) {
    ReportContext ctx{app.ui, app.db, app.changes, app.config, app.settings.printer_destination, app.report};
    return code_of(report_screen(ctx));
}
}  // namespace velda
