// Printing through CUPS and the printer definition files.
//
// The report hands a finished PDF to the print server, which every Linux desktop has. Every
// connection is made with a time-out and every request gives up after a while, so a print server
// that is missing or hangs ends in a clear message instead of a frozen program. The printer
// definition files are plain INI text of our own.
#include <cups/cups.h>

#include <algorithm>
#include <cstdlib>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/report/engine.h"
#include "platform/text/text.h"

namespace plat::report {
namespace {

std::string g_server;  // SetPrintServer; empty: the CUPS default

constexpr int kConnectTimeoutMs = 3000;
constexpr double kRequestTimeoutS = 15;

int GiveUp(http_t*, void*) { return 0; }  // asked after kRequestTimeoutS without answer: stop

struct HttpDeleter {
  void operator()(http_t* h) const { httpClose(h); }
};
using HttpPtr = std::unique_ptr<http_t, HttpDeleter>;

HttpPtr Connect(std::string* error) {
  std::string host = g_server.empty() ? std::string(cupsServer()) : g_server;
  int port = ippPort();
  if (!host.empty() && host[0] != '/') {
    // "host:port", but not the colons of a bare IPv6 address
    const std::size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(':') == colon) {
      port = int(AtoI(host.substr(colon + 1)));
      host = host.substr(0, colon);
    }
  }
  if (host.empty()) host = "localhost";
  http_t* http = httpConnect2(host.c_str(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectTimeoutMs, nullptr);
  if (!http) {
    if (error) *error = "Kein Druckserver erreichbar (" + host + (host[0] == '/' ? "" : ":" + std::to_string(port)) + ")";
    return nullptr;
  }
  httpSetTimeout(http, kRequestTimeoutS, GiveUp, nullptr);
  return HttpPtr(http);
}

std::string LastCupsError() {
  const char* s = cupsLastErrorString();
  return s && *s ? s : "unbekannter Fehler";
}

}  // namespace

void SetPrintServer(std::string server) { g_server = std::move(server); }

bool detail::CheckPrintServer(std::string* error) { return Connect(error) != nullptr; }

std::vector<std::string> ListPrinters(std::string* error) {
  std::vector<std::string> names;
  HttpPtr http = Connect(error);
  if (!http) return names;
  cups_dest_t* dests = nullptr;
  const int n = cupsGetDests2(http.get(), &dests);
  for (int i = 0; i < n; ++i) {
    if (!dests[i].instance) names.emplace_back(dests[i].name);
  }
  cupsFreeDests(n, dests);
  std::sort(names.begin(), names.end());
  return names;
}

bool PrintPdfFile(const std::string& pdfPath, const PrinterSettings& printer, int copies, const std::string& title,
                  std::string* error) {
  HttpPtr http = Connect(error);
  if (!http) return false;
  cups_dest_t* dest = cupsGetNamedDest(http.get(), printer.name.empty() ? nullptr : printer.name.c_str(), nullptr);
  if (!dest) {
    if (error) {
      *error = printer.name.empty() ? "Der Druckserver hat keinen Standarddrucker"
                                    : "Der Druckserver kennt den Drucker \"" + printer.name + "\" nicht";
    }
    return false;
  }
  int numOptions = 0;
  cups_option_t* opts = nullptr;
  for (const auto& [key, value] : printer.options) numOptions = cupsAddOption(key.c_str(), value.c_str(), numOptions, &opts);
  if (copies > 1) numOptions = cupsAddOption("copies", std::to_string(std::min(copies, 999)).c_str(), numOptions, &opts);
  const int id = cupsPrintFile2(http.get(), dest->name, pdfPath.c_str(), title.empty() ? "Bericht" : title.c_str(),
                                numOptions, opts);
  const std::string destName = dest->name;
  cupsFreeOptions(numOptions, opts);
  cupsFreeDests(1, dest);
  if (id == 0) {
    if (error) *error = "Drucken auf \"" + destName + "\" abgelehnt: " + LastCupsError();
    return false;
  }
  return true;
}

bool Job::SetPrinter(const std::string& name) {
  if (name.empty()) {
    SetPrinterToDefault();
    return true;
  }
  HttpPtr http = Connect(nullptr);
  if (!http) return false;
  cups_dest_t* dest = cupsGetNamedDest(http.get(), name.c_str(), nullptr);
  if (!dest) return false;
  cupsFreeDests(1, dest);
  PrinterSettings s;
  s.name = name;
  SetPrinterSettings(std::move(s));
  return true;
}

bool Job::SavePrinterConfiguration(const std::string& path) const {
  const PrinterSettings& p = Printer();
  auto clean = [](std::string s) {
    std::replace(s.begin(), s.end(), '\r', ' ');
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
  };
  std::string text = "; Druckerdefinition des Berichts\r\n[Printer]\r\nName=" + clean(p.name) + "\r\nCopies=" +
                     std::to_string(Options().copies) + "\r\n[Options]\r\n";
  for (const auto& [key, value] : p.options) {
    if (key.empty() || key.find_first_of("=[;\r\n") != std::string::npos) continue;
    text += clean(key) + "=" + clean(value) + "\r\n";
  }
  const bool ok = WriteFileAtomic(NormalizePath(path), Utf8ToCp1252(text));
  FlushProfileCache();
  return ok;
}

bool Job::RestorePrinterConfiguration(const std::string& path) {
  const std::string file = NormalizePath(path);
  std::string bytes;
  if (!ReadFile(file, bytes)) return false;
  const std::vector<std::string> sections = GetPrivateProfileSectionNames(file);
  if (std::none_of(sections.begin(), sections.end(), [](const std::string& s) { return EqualNoCase(s, "Printer"); })) {
    return false;
  }
  PrinterSettings s;
  s.name = GetPrivateProfileString("Printer", "Name", "", file);
  for (const std::string& key : GetPrivateProfileKeys("Options", file)) {
    s.options[key] = GetPrivateProfileString("Options", key, "", file);
  }
  const int copies = GetPrivateProfileInt("Printer", "Copies", 1, file);
  SetPrinterSettings(std::move(s));
  Options().copies = std::clamp(copies, 1, 999);
  return true;
}

}  // namespace plat::report
