#include "platform/print_spooler.h"

#include <cups/cups.h>

#include <cstring>

#include "platform/printer.h"

namespace velda {

namespace {

// The queue's destination as the spooler describes it; null when it has none
// (or no answer). The caller frees it.
cups_dest_t* find_queue(const std::string& queue) {
    return cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.empty() ? nullptr : queue.c_str(), nullptr);
}

constexpr int CONNECT_MS = 5000;

http_t* connect_to_spooler() {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, CONNECT_MS, nullptr);
}

// After a queue was not found: whether the spooler is there at all (libcups
// reports a missing spooler as a missing queue).
bool no_answer() {
    http_t* http = connect_to_spooler();
    if (!http) return true;
    httpClose(http);
    return false;
}

bool has_reason(const char* reasons, const char* reason) {
    if (!reasons) return false;
    const size_t n = std::strlen(reason);
    for (const char* p = reasons; (p = std::strstr(p, reason)) != nullptr; p += n) {
        // A reason at the start of a keyword: "media-empty-error" and
        // "media-empty-report" are media-empty too.
        if (p == reasons || p[-1] == ',') return true;
    }
    return false;
}

int status_of(cups_dest_t* dest) {
    return spooler_queue_status(cupsGetOption("printer-state", dest->num_options, dest->options),
                                cupsGetOption("printer-state-reasons", dest->num_options, dest->options),
                                cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options));
}

const char* queue_name(const std::string& queue, cups_dest_t* dest) {
    return queue.empty() && dest ? dest->name : queue.c_str();
}

}  // namespace

int spooler_queue_status(const char* state, const char* reasons, const char* accepting) {
    if (has_reason(reasons, "media-empty") || has_reason(reasons, "media-needed")) return PRINTER_OUT_OF_PAPER;
    if (has_reason(reasons, "timed-out") || has_reason(reasons, "connecting-to-device")) return PRINTER_TIME_OUT;
    if ((state && std::strcmp(state, "5") == 0) || (accepting && std::strcmp(accepting, "false") == 0) ||
        has_reason(reasons, "offline") || (reasons && std::strstr(reasons, "-error")))
        return PRINTER_IO_ERROR;
    return PRINTER_READY;
}

int spooler_status(const std::string& queue) {
    cups_dest_t* dest = find_queue(queue);
    if (!dest) return no_answer() ? PRINTER_TIME_OUT : PRINTER_IO_ERROR;
    const int s = status_of(dest);
    cupsFreeDests(1, dest);
    return s;
}

std::string spooler_queue_problem(const std::string& queue) {
    cups_dest_t* dest = find_queue(queue);
    if (dest) {
        cupsFreeDests(1, dest);
        return "";
    }
    if (no_answer()) return "the print spooler does not answer";
    return queue.empty() ? std::string("the print spooler has no default queue")
                         : "the print spooler has no queue \"" + queue + "\"";
}

SpoolerJob::~SpoolerJob() {
    if (open()) cancel();
    close();
}

void SpoolerJob::close() {
    if (http_) httpClose(static_cast<http_t*>(http_));
    http_ = nullptr;
    id_ = 0;
}

bool SpoolerJob::start(const std::string& queue, const char* title) {
    cups_dest_t* dest = find_queue(queue);
    if (!dest) return false;
    queue_ = queue_name(queue, dest);
    cupsFreeDests(1, dest);
    http_ = connect_to_spooler();
    if (!http_) return false;
    http_t* http = static_cast<http_t*>(http_);
    id_ = cupsCreateJob(http, queue_.c_str(), title, 0, nullptr);
    if (id_ <= 0) {
        close();
        return false;
    }
    // Plain text: a queue with a printer driver lays it out, a raw queue takes it as it is.
    if (cupsStartDocument(http, queue_.c_str(), id_, title, CUPS_FORMAT_TEXT, 1) != HTTP_STATUS_CONTINUE) {
        cancel();
        return false;
    }
    return true;
}

bool SpoolerJob::write(std::string_view bytes) {
    if (!open()) return false;
    return cupsWriteRequestData(static_cast<http_t*>(http_), bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
}

bool SpoolerJob::finish() {
    if (!open()) return false;
    http_t* http = static_cast<http_t*>(http_);
    const int job = id_;
    const bool sent = cupsFinishDocument(http, queue_.c_str()) == IPP_STATUS_OK;
    bool ok = sent;
    if (sent) {
        // The job is the spooler's now; one that it already gave up is a failure.
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(http, &jobs, queue_.c_str(), 0, CUPS_WHICHJOBS_ALL);
        for (int i = 0; i < n; ++i)
            if (jobs[i].id == job) ok = jobs[i].state != IPP_JSTATE_ABORTED && jobs[i].state != IPP_JSTATE_CANCELED;
        cupsFreeJobs(n, jobs);
    }
    close();
    return ok;
}

void SpoolerJob::cancel() {
    if (!open()) return;
    http_t* http = static_cast<http_t*>(http_);
    cupsFinishDocument(http, queue_.c_str());
    cupsCancelJob2(http, queue_.c_str(), id_, 0);
    close();
}

}  // namespace velda
