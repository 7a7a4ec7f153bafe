#pragma once
// The system's print spooler (CUPS, through libcups) as the printer channel
// uses it. A queue name "" is the spooler's default queue.
//
//   spooler_status(queue)            printer-status bits (see printer.h)
//   spooler_queue_problem(queue)     "" when the spooler knows the queue, else why not
//   spooler_start_job(queue, title)  job id, 0 on failure; the document is open
//   spooler_write(bytes)             false when the spooler refused the data
//   spooler_finish_job(queue, job)   closes the document; false when the job failed
//   spooler_cancel_job(queue, job)   drops a job whose data could not be sent
#include <string>
#include <string_view>

namespace velda {

int spooler_status(const std::string& queue);
std::string spooler_queue_problem(const std::string& queue);
int spooler_start_job(const std::string& queue, const char* title);
bool spooler_write(std::string_view bytes);
bool spooler_finish_job(const std::string& queue, int job);
void spooler_cancel_job(const std::string& queue, int job);

}  // namespace velda
