#pragma once
// The REPORT menu: 31 items in a scrolling list (12 visible), Enter prints the
// current item, Esc and F10 leave. Returns the last extended key read (F10
// gives 24; 0 when none).
//
//   report_screen(ctx)       the menu handler
//   run_report_item(ctx, n)  prints item n (0..30) as Enter on it does, after
//                            the nation check; false when the nation refused it
//   report_item_handlers[31] the item handlers, by item number
#include "report/report_context.h"
#include "ui/screen_result.h"

namespace velda {

using ReportItemHandler = void (*)(ReportRun&);
extern const ReportItemHandler report_item_handlers[31];

ScreenResult report_screen(ReportContext& ctx);
bool run_report_item(ReportContext& ctx, int item);

}  // namespace velda
