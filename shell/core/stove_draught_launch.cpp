/*
 * Starts the outside stove program with a launch code, waits for its end and picks up the files it
 * leaves. Starte renews the code and calls FuehreAus; VollerAustausch puts the writing and reading
 * of the exchange file around that. LiesErgebnis is called separately and compares the file with
 * the code of the latest Starte, so it belongs after a run. Failures are reported through
 * m_nErgebnis.
 */
#include "shell/core/stove_draught_launch.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "foundation/helpers.h"
#include "foundation/ui_hooks.h"
#include "platform/process/process.h"
#include "platform/profile/files.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

std::string ImProgrammOrdner(const char* name) { return plat::ProgramFolder() + "/" + name; }

// The last decimal digit without its sign (27 gives 7, -3 gives 3), so each field fills exactly
// one place in the code.
int Ziffer(int n) { return (n < 0 ? -n : n) % 10; }

// True for an empty string as well; the caller checks the length first.
bool NurZiffern(const std::string& s) {
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::string CHagosStart::BaueCode(int zahl1, int zahl2, int wahl, const std::string& alterCode, const std::tm& jetzt) {
  // An earlier code gives its two leading digits and its stamp (at most nine characters); one
  // that does not have that shape starts the stove anew.
  if (alterCode.size() > 3 && NurZiffern(alterCode.substr(0, 3))) {
    const std::string stempel = alterCode.substr(3, 9);
    return plat::Format("%01d%01d%01d%s", alterCode[0] - '0', alterCode[1] - '0', Ziffer(wahl), stempel.c_str());
  }
  // Last digit of the year, day of the year counted from 0, hour, minute. Digits 2 and 4 with
  // choice 1 on 16 April 2013 at 14:05 give "241" + "31051405"; choice 3 later turns this into
  // "24331051405".
  const std::string stempel =
      plat::Format("%d%03d%02d%02d", jetzt.tm_year % 10, jetzt.tm_yday, jetzt.tm_hour, jetzt.tm_min);
  return plat::Format("%01d%01d%01d%s", Ziffer(zahl1), Ziffer(zahl2), Ziffer(wahl), stempel.c_str());
}

int CHagosStart::FuehreAus() {
  const std::string programm = plat::ResolveProgramPath(ImProgrammOrdner(kProgramm));
  const std::vector<std::string> argv{programm, "Zenthor", m_strCode};
  plat::StartOptions opt;
  opt.workingFolder = plat::ProgramFolder();
  plat::Process p;
  errno = 0;
  if (!p.Start(argv, opt)) {
    // Saved at once, because building the message may change errno. It was cleared before the
    // start so that no older error shows up.
    const int code = errno;
    m_strMeldung = "Fehler beim ausführen von ;\n" + programm + " Zenthor " + m_strCode +
                   plat::Format("\n(Code : %08x)", unsigned(code));
    QMessageBox(m_strMeldung);
    m_nErgebnis = LAUF_FEHLER;
    return m_nErgebnis;
  }
  if (m_Warten)
    m_Warten(p);
  else
    p.Wait(plat::Process::kInfinite);
  // Also waits after the hook, which may return early: the exchange file is read right after this.
  // LAUF_OK says nothing about the program's exit code.
  p.Wait(plat::Process::kInfinite);
  m_nErgebnis = LAUF_OK;
  return m_nErgebnis;
}

void CHagosStart::Starte(int wahl) {
  std::tm jetzt{};
  if (m_Uhr) {
    jetzt = m_Uhr();
  } else {
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &jetzt);
  }
  // The old code goes in and is replaced, so emptying m_strCode beforehand yields a new stamp.
  m_strCode = BaueCode(m_nZahl1, m_nZahl2, wahl, m_strCode, jetzt);
  m_nAktuell = wahl;
  FuehreAus();
}

void CHagosStart::VollerAustausch() {
  const std::string datei = ImProgrammOrdner(kAustauschDatei);
  if (!m_strAustausch.empty() && !plat::WriteFileAtomic(datei, m_strAustausch)) {
    QMessageBox("Die Datei " + datei + " kann nicht geschrieben werden.");
    m_nErgebnis = LAUF_FEHLER;
    return;
  }
  Starte(1);
  // After a failed start the stored stove data stay as they were.
  if (m_nErgebnis != LAUF_OK) return;
  std::string inhalt;
  if (!plat::ReadFile(datei, inhalt)) {
    m_strAustausch.clear();
    return;
  }
  // Only the part before the first zero byte is kept.
  const std::size_t null = inhalt.find('\0');
  if (null != std::string::npos) inhalt.resize(null);
  m_strAustausch = inhalt;
  std::error_code ec;
  // The error code overload does not throw when the removal fails, and the result is ignored.
  std::filesystem::remove(datei, ec);
}

bool CHagosStart::LiesErgebnis(CHagosErgebnis& out) const {
  const std::string datei = ImProgrammOrdner(kErgebnisDatei);
  // An empty code must be refused here, since a file without "Key" would otherwise match it.
  if (m_strCode.empty() || !std::filesystem::is_regular_file(datei)) return false;
  auto text = [&](const char* key, const char* def = "") {
    return plat::GetPrivateProfileString("WRZ", key, def, datei);
  };
  // The outside program writes its numbers with a decimal comma: the first comma is the point.
  auto zahl = [&](const char* key) {
    std::string t = text(key);
    if (const std::size_t komma = t.find(','); komma != std::string::npos) t[komma] = '.';
    return StrToDouble(t);
  };
  if (text("Key") != m_strCode) return false;
  // Filled separately and moved to `out` only at the end.
  CHagosErgebnis e;
  e.hersteller = text("Hersteller");
  e.typ = text("Typ");
  e.art = text("Art");
  e.brennstoff = plat::GetPrivateProfileInt("WRZ", "Brennstoff", 11, datei);
  e.qn = zahl("Qn");
  e.eta = zahl("ETA");
  e.qf = zahl("Qf");
  e.tw = zahl("Tw");
  e.co2 = zahl("CO2");
  e.m = zahl("m");
  e.pw = std::max(0.0, zahl("Pw"));
  e.dhw = zahl("Dhw");
  const int form = plat::GetPrivateProfileInt("WRZ", "QForm", -1, datei);
  if (form >= 0) e.qForm = form;
  e.lw1 = zahl("LW1");
  // Forms 0 and 1 leave lw2 empty even if the file holds a value.
  if (form > 1) e.lw2 = zahl("LW2");
  out = std::move(e);
  return true;
}
