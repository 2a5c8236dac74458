#include "platform/printer_cups.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <memory>

#include "platform/cp437.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kConnectTimeoutMs = 3000;
constexpr double kCheckTimeoutSeconds = 5;
constexpr double kJobTimeoutSeconds = 30;

struct CloseConnection {
  void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;
struct DeleteMessage {
  void operator()(ipp_t* message) const { ippDelete(message); }
};
using Message = std::unique_ptr<ipp_t, DeleteMessage>;

// The terminal belongs to the screen: libcups must never prompt on it.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// A connection to the scheduler, or null when it cannot be reached in time.
// Every wait on it gives up after timeoutSeconds.
Connection Connect(double timeoutSeconds) {
  Connection http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr));
  if (http) httpSetTimeout(http.get(), timeoutSeconds, nullptr, nullptr);
  return http;
}

// The default queue as CUPS chooses it, or "" when there is none.
std::string DefaultQueue(http_t* http) {
  const char* name = cupsGetDefault2(http);
  return name == nullptr ? "" : name;
}

// Whether the queue exists, is not stopped and accepts jobs.
bool TakesJobs(http_t* http, const std::string& queue) {
  Message request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-is-accepting-jobs"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  const Message response(cupsDoRequest(http, request.release(), "/"));  // frees the request
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) return false;
  ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
  ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  return state != nullptr && accepting != nullptr && ippGetInteger(state, 0) != IPP_PSTATE_STOPPED &&
         ippGetBoolean(accepting, 0) != 0;
}

}  // namespace

CupsPrinter::CupsPrinter(std::string queue) : queue_(std::move(queue)) { cupsSetPasswordCB2(NoPassword, nullptr); }

CupsPrinter::~CupsPrinter() {
  try {
    EndJob();
  } catch (const RuntimeError&) {
    // Nothing can be reported any more.
  }
}

bool CupsPrinter::Ready() {
  const Connection http = Connect(kCheckTimeoutSeconds);
  if (!http) return false;
  const std::string queue = queue_.empty() ? DefaultQueue(http.get()) : queue_;
  if (queue.empty() || !TakesJobs(http.get(), queue)) return false;
  resolved_ = queue;
  return true;
}

void CupsPrinter::StartJob(std::string_view title) { title_ = Cp437TextToUtf8(title); }

// The run is collected and sent whole when it ends rather than streamed line
// by line: the scheduler drops a request that stays silent for long (15
// minutes by default), while a screen may well stay open longer between two
// printed lines; and a job is printed only once it is complete anyway.
void CupsPrinter::Write(std::string_view text) { pending_ += Cp437TextToUtf8(text); }

void CupsPrinter::EndJob() {
  const std::string text = std::move(pending_);
  const std::string title = std::move(title_);
  pending_.clear();
  title_.clear();
  if (text.empty()) return;
  const Connection http = Connect(kJobTimeoutSeconds);
  std::string queue = resolved_.empty() ? queue_ : resolved_;
  if (http && queue.empty()) queue = DefaultQueue(http.get());
  const RuntimeError failure{kWriteFault, "printer cups:" + queue,
                             "Der Drucker hat den Druckauftrag nicht angenommen."};
  if (!http || queue.empty()) throw failure;
  const int job = cupsCreateJob(http.get(), queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw failure;
  const bool sent =
      cupsStartDocument(http.get(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(http.get(), text.data(), text.size()) == HTTP_STATUS_CONTINUE &&
      cupsFinishDocument(http.get(), queue.c_str()) <= IPP_STATUS_OK_CONFLICTING;
  if (!sent) {
    if (const Connection again = Connect(kCheckTimeoutSeconds)) cupsCancelJob2(again.get(), queue.c_str(), job, 0);
    throw failure;
  }
}
