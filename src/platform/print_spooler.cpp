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

bool no_answer() {
    const ipp_status_t e = cupsLastError();
    return e == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || e == IPP_STATUS_ERROR_INTERNAL;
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

// A spooler's view of its queue in the BIOS printer-status terms.
int status_of(cups_dest_t* dest) {
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* reasons = cupsGetOption("printer-state-reasons", dest->num_options, dest->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (has_reason(reasons, "media-empty") || has_reason(reasons, "media-needed")) return PRINTER_OUT_OF_PAPER;
    if (has_reason(reasons, "timed-out") || has_reason(reasons, "connecting-to-device")) return PRINTER_TIME_OUT;
    if ((state && std::strcmp(state, "5") == 0) || (accepting && std::strcmp(accepting, "false") == 0) ||
        has_reason(reasons, "offline") || (reasons && std::strstr(reasons, "-error")))
        return PRINTER_IO_ERROR;
    return PRINTER_READY;
}

const char* queue_name(const std::string& queue, cups_dest_t* dest) {
    return queue.empty() && dest ? dest->name : queue.c_str();
}

}  // namespace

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

int spooler_start_job(const std::string& queue, const char* title) {
    cups_dest_t* dest = find_queue(queue);
    if (!dest) return 0;
    const std::string name = queue_name(queue, dest);
    cupsFreeDests(1, dest);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.c_str(), title, 0, nullptr);
    if (job <= 0) return 0;
    // Plain text: a queue with a printer driver lays it out, a raw queue takes it as it is.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.c_str(), job, title, CUPS_FORMAT_TEXT, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
        return 0;
    }
    return job;
}

bool spooler_write(std::string_view bytes) {
    return cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
}

bool spooler_finish_job(const std::string& queue, int job) {
    cups_dest_t* dest = find_queue(queue);
    const std::string name = queue_name(queue, dest);
    if (dest) cupsFreeDests(1, dest);
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str()) != IPP_STATUS_OK) return false;
    // The job is the spooler's now; one that it already gave up is a failure.
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.c_str(), 0, CUPS_WHICHJOBS_ALL);
    bool ok = true;
    for (int i = 0; i < n; ++i)
        if (jobs[i].id == job) ok = jobs[i].state != IPP_JSTATE_ABORTED && jobs[i].state != IPP_JSTATE_CANCELED;
    cupsFreeJobs(n, jobs);
    return ok;
}

void spooler_cancel_job(const std::string& queue, int job) {
    cups_dest_t* dest = find_queue(queue);
    const std::string name = queue_name(queue, dest);
    if (dest) cupsFreeDests(1, dest);
    cupsFinishDocument(CUPS_HTTP_DEFAULT, name.c_str());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.c_str(), job, 0);
}

}  // namespace velda
