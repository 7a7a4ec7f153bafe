#pragma once
// The system's print spooler (CUPS, through libcups) as the printer channel
// uses it. A queue name "" is the spooler's default queue.
//
//   spooler_status(queue)            printer-status bits (see printer.h)
//   spooler_queue_status(state, reasons, accepting)
//                                    the same from the queue's printer-state,
//                                    printer-state-reasons and
//                                    printer-is-accepting-jobs (each may be null)
//   spooler_queue_problem(queue)     "" when the spooler knows the queue, else why not
//   SpoolerJob job; job.start(queue, title)  false on failure; the document is open
//   job.write(bytes)                 false when the spooler refused the data
//   job.finish()                     closes the document; false when the job failed
//   job.cancel()                     drops a job whose data could not be sent
// A job streams on a connection of its own, so that asking about the queue
// meanwhile does not cut into the document.
#include <string>
#include <string_view>

namespace velda {

int spooler_status(const std::string& queue);
int spooler_queue_status(const char* state, const char* reasons, const char* accepting);
std::string spooler_queue_problem(const std::string& queue);

class SpoolerJob {
public:
    SpoolerJob() = default;
    ~SpoolerJob();
    SpoolerJob(const SpoolerJob&) = delete;
    SpoolerJob& operator=(const SpoolerJob&) = delete;

    bool start(const std::string& queue, const char* title);
    bool write(std::string_view bytes);
    bool finish();
    void cancel();
    bool open() const { return id_ > 0; }

private:
    void close();
    void* http_ = nullptr;  // http_t
    std::string queue_;
    int id_ = 0;
};

}  // namespace velda
