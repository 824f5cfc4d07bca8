// Printing through CUPS and the printer definition files.
//
// The report hands a finished PDF to the print server, which every Linux desktop has. Every
// connection is made with a time-out and every request gives up after a while, so a print server
// that is missing or hangs ends in a clear message instead of a frozen program. The printer
// definition files are plain INI text of our own.
//
// The print server's client library is loaded when a job first talks to the server, not with the
// program: it brings some thirty libraries of its own (encryption, name service, message bus)
// whose loading would cost every start of the program, while most runs never print.
#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/report/engine.h"
#include "platform/text/text.h"

namespace plat::report {
namespace {

std::string g_server;  // SetPrintServer; empty: the CUPS default

constexpr const char* kCupsLibrary = "libcups.so.2";

// The calls of the print server's client library this file makes.
struct CupsCalls {
  decltype(&::cupsServer) server = nullptr;
  decltype(&::ippPort) port = nullptr;
  decltype(&::cupsEncryption) encryption = nullptr;
  decltype(&::httpConnect2) connect = nullptr;
  decltype(&::httpSetTimeout) setTimeout = nullptr;
  decltype(&::httpClose) close = nullptr;
  decltype(&::cupsLastErrorString) lastErrorString = nullptr;
  decltype(&::cupsGetDests2) getDests = nullptr;
  decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&::cupsFreeDests) freeDests = nullptr;
  decltype(&::cupsAddOption) addOption = nullptr;
  decltype(&::cupsFreeOptions) freeOptions = nullptr;
  decltype(&::cupsPrintFile2) printFile = nullptr;
  decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
  decltype(&::cupsFindDestSupported) findDestSupported = nullptr;
  decltype(&::cupsFindDestDefault) findDestDefault = nullptr;
  decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
  decltype(&::ippGetCount) ippCount = nullptr;
  decltype(&::ippGetString) ippString = nullptr;
};

template <typename F>
bool Resolve(void* library, const char* name, F& call, std::string& missing) {
  call = reinterpret_cast<F>(::dlsym(library, name));
  if (!call && missing.empty()) missing = name;
  return call != nullptr;
}

struct LoadedCups {
  CupsCalls calls;
  std::string error;  // empty: `calls` are all there
};

LoadedCups LoadCups() {
  LoadedCups l;
  // The library stays loaded for the rest of the process: its calls may have left state behind.
  void* library = ::dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = ::dlerror();
    l.error = std::string("Die Druckbibliothek ") + kCupsLibrary + " kann nicht geladen werden" +
              (why ? std::string(": ") + why : std::string());
    return l;
  }
  std::string missing;
  CupsCalls& c = l.calls;
  bool ok = Resolve(library, "cupsServer", c.server, missing);
  ok = Resolve(library, "ippPort", c.port, missing) && ok;
  ok = Resolve(library, "cupsEncryption", c.encryption, missing) && ok;
  ok = Resolve(library, "httpConnect2", c.connect, missing) && ok;
  ok = Resolve(library, "httpSetTimeout", c.setTimeout, missing) && ok;
  ok = Resolve(library, "httpClose", c.close, missing) && ok;
  ok = Resolve(library, "cupsLastErrorString", c.lastErrorString, missing) && ok;
  ok = Resolve(library, "cupsGetDests2", c.getDests, missing) && ok;
  ok = Resolve(library, "cupsGetNamedDest", c.getNamedDest, missing) && ok;
  ok = Resolve(library, "cupsFreeDests", c.freeDests, missing) && ok;
  ok = Resolve(library, "cupsAddOption", c.addOption, missing) && ok;
  ok = Resolve(library, "cupsFreeOptions", c.freeOptions, missing) && ok;
  ok = Resolve(library, "cupsPrintFile2", c.printFile, missing) && ok;
  ok = Resolve(library, "cupsCopyDestInfo", c.copyDestInfo, missing) && ok;
  ok = Resolve(library, "cupsFindDestSupported", c.findDestSupported, missing) && ok;
  ok = Resolve(library, "cupsFindDestDefault", c.findDestDefault, missing) && ok;
  ok = Resolve(library, "cupsFreeDestInfo", c.freeDestInfo, missing) && ok;
  ok = Resolve(library, "ippGetCount", c.ippCount, missing) && ok;
  ok = Resolve(library, "ippGetString", c.ippString, missing) && ok;
  if (!ok) l.error = std::string("Die Druckbibliothek ") + kCupsLibrary + " kennt \"" + missing + "\" nicht";
  return l;
}

// The loaded library's calls, loaded on the first use; null with the reason in `error`.
const CupsCalls* Cups(std::string* error) {
  static const LoadedCups loaded = LoadCups();
  if (!loaded.error.empty()) {
    if (error) *error = loaded.error;
    return nullptr;
  }
  return &loaded.calls;
}

constexpr int kConnectTimeoutMs = 3000;
constexpr double kRequestTimeoutS = 15;

int GiveUp(http_t*, void*) { return 0; }  // asked after kRequestTimeoutS without answer: stop

struct HttpDeleter {
  decltype(&::httpClose) close;
  void operator()(http_t* h) const { close(h); }
};
using HttpPtr = std::unique_ptr<http_t, HttpDeleter>;

// A connection to the print server and the calls to use on it; `http` is null (with `error` set)
// when the library or the server is missing.
struct Connection {
  const CupsCalls* cups = nullptr;
  HttpPtr http{nullptr, HttpDeleter{nullptr}};
};

Connection Connect(std::string* error) {
  Connection c;
  c.cups = Cups(error);
  if (!c.cups) return c;
  const CupsCalls& cups = *c.cups;
  std::string host = g_server.empty() ? std::string(cups.server()) : g_server;
  int port = cups.port();
  if (!host.empty() && host[0] != '/') {
    // "host:port", but not the colons of a bare IPv6 address
    const std::size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(':') == colon) {
      port = int(AtoI(host.substr(colon + 1)));
      host = host.substr(0, colon);
    }
  }
  if (host.empty()) host = "localhost";
  http_t* http = cups.connect(host.c_str(), port, nullptr, AF_UNSPEC, cups.encryption(), 1, kConnectTimeoutMs, nullptr);
  if (!http) {
    if (error)
      *error = "Kein Druckserver erreichbar (" + host + (host[0] == '/' ? "" : ":" + std::to_string(port)) + ")";
    return c;
  }
  cups.setTimeout(http, kRequestTimeoutS, GiveUp, nullptr);
  c.http = HttpPtr(http, HttpDeleter{cups.close});
  return c;
}

std::string LastCupsError(const CupsCalls& cups) {
  const char* s = cups.lastErrorString();
  return s && *s ? s : "unbekannter Fehler";
}

}  // namespace

void SetPrintServer(std::string server) { g_server = std::move(server); }

bool detail::CheckPrintServer(std::string* error) { return Connect(error).http != nullptr; }

std::vector<std::string> ListPrinters(std::string* error) {
  std::vector<std::string> names;
  const Connection c = Connect(error);
  if (!c.http) return names;
  cups_dest_t* dests = nullptr;
  const int n = c.cups->getDests(c.http.get(), &dests);
  for (int i = 0; i < n; ++i) {
    if (!dests[i].instance) names.emplace_back(dests[i].name);
  }
  c.cups->freeDests(n, dests);
  std::sort(names.begin(), names.end());
  return names;
}

PrinterChoices QueryPrinterChoices(const std::string& name, std::string* error) {
  PrinterChoices choices;
  const Connection c = Connect(error);
  if (!c.http) return choices;
  const CupsCalls& cups = *c.cups;
  cups_dest_t* dest = cups.getNamedDest(c.http.get(), name.empty() ? nullptr : name.c_str(), nullptr);
  if (!dest) {
    if (error) {
      *error = name.empty() ? "Der Druckserver hat keinen Standarddrucker"
                            : "Der Druckserver kennt den Drucker \"" + name + "\" nicht";
    }
    return choices;
  }
  if (cups_dinfo_t* info = cups.copyDestInfo(c.http.get(), dest)) {
    auto values = [&](const char* option, std::vector<std::string>& list, std::string& standard) {
      if (ipp_attribute_t* a = cups.findDestSupported(c.http.get(), dest, info, option)) {
        for (int i = 0; i < cups.ippCount(a); ++i) {
          const char* v = cups.ippString(a, i, nullptr);
          if (v && *v && std::find(list.begin(), list.end(), v) == list.end()) list.emplace_back(v);
        }
      }
      if (ipp_attribute_t* d = cups.findDestDefault(c.http.get(), dest, info, option)) {
        const char* v = cups.ippString(d, 0, nullptr);
        if (v) standard = v;
      }
    };
    values(CUPS_MEDIA, choices.media, choices.defaultMedia);
    values(CUPS_SIDES, choices.sides, choices.defaultSides);
    cups.freeDestInfo(info);
  } else if (error) {
    *error = "Der Druckserver nennt die Optionen von \"" + std::string(dest->name) + "\" nicht: " + LastCupsError(cups);
  }
  cups.freeDests(1, dest);
  return choices;
}

bool PrintPdfFile(const std::string& pdfPath, const PrinterSettings& printer, int copies, const std::string& title,
                  std::string* error) {
  const Connection c = Connect(error);
  if (!c.http) return false;
  const CupsCalls& cups = *c.cups;
  cups_dest_t* dest = cups.getNamedDest(c.http.get(), printer.name.empty() ? nullptr : printer.name.c_str(), nullptr);
  if (!dest) {
    if (error) {
      *error = printer.name.empty() ? "Der Druckserver hat keinen Standarddrucker"
                                    : "Der Druckserver kennt den Drucker \"" + printer.name + "\" nicht";
    }
    return false;
  }
  int numOptions = 0;
  cups_option_t* opts = nullptr;
  for (const auto& [key, value] : printer.options)
    numOptions = cups.addOption(key.c_str(), value.c_str(), numOptions, &opts);
  if (copies > 1)
    numOptions = cups.addOption("copies", std::to_string(std::min(copies, 999)).c_str(), numOptions, &opts);
  const int id = cups.printFile(c.http.get(), dest->name, pdfPath.c_str(), title.empty() ? "Bericht" : title.c_str(),
                                numOptions, opts);
  const std::string destName = dest->name;
  cups.freeOptions(numOptions, opts);
  cups.freeDests(1, dest);
  if (id == 0) {
    if (error) *error = "Drucken auf \"" + destName + "\" abgelehnt: " + LastCupsError(cups);
    return false;
  }
  return true;
}

bool Job::SetPrinter(const std::string& name) {
  if (name.empty()) {
    SetPrinterToDefault();
    return true;
  }
  const Connection c = Connect(nullptr);
  if (!c.http) return false;
  cups_dest_t* dest = c.cups->getNamedDest(c.http.get(), name.c_str(), nullptr);
  if (!dest) return false;
  c.cups->freeDests(1, dest);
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
  std::string text = "; Druckerdefinition des Berichts\r\n[Printer]\r\nName=" + clean(p.name) +
                     "\r\nCopies=" + std::to_string(Options().copies) + "\r\n[Options]\r\n";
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
