// Hand-over of a tiled stove to the outside stove draught program and back.
//
// The outside program ("ziravo5.exe" in the program folder) is started with an argument vector,
// never through a shell, with a launch code that names one stove: the page's two digits, the
// chosen calculation and a time stamp. A later run of the same stove keeps the digits and the
// stamp, so the outside program recognises the stove. The stove data the outside program keeps
// between runs travel in "zenthor.hap" (written atomically, read back and removed after the run);
// its results come back in "quarn_transfer.ini" and are taken only when their key is this
// stove's launch code, so a result file left by another stove is never taken.
//
// While the outside program runs, the caller's wait hook runs (the GUI keeps painting with its
// input locked); without one the call simply waits.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace plat {
class Process;
}

// What the outside program reports about the stove.
struct CHagosErgebnis {
  std::string hersteller, typ, art;
  int brennstoff = 11;
  double qn = 0, eta = 0, qf = 0, tw = 0, co2 = 0, m = 0;
  double pw = 0;             // [Pa], never negative
  double dhw = 0;            // [m]
  std::optional<int> qForm;  // only when the file gives a form of 0 or more
  double lw1 = 0;
  std::optional<double> lw2;  // only for a form above 1
};

class CHagosStart {
 public:
  static constexpr const char* kProgramm = "ziravo5.exe";
  static constexpr const char* kAustauschDatei = "zenthor.hap";
  static constexpr const char* kErgebnisDatei = "quarn_transfer.ini";
  enum { LAUF_OK = 1, LAUF_FEHLER = 2 };

  // The launch code for `wahl` (1..5): a new stamp from `jetzt` without an earlier code, else the
  // earlier code's digits and stamp.
  static std::string BaueCode(int zahl1, int zahl2, int wahl, const std::string& alterCode, const std::tm& jetzt);

  // Choice 1: exchange file out, run, exchange file back.
  void VollerAustausch();
  // Choices 2..5: the run alone.
  void Starte(int wahl);
  // Runs the program with the current code; sets and answers the run result.
  int FuehreAus();
  // Reads the result file of the program folder; false (and `out` untouched) when it is missing
  // or its key is not the current launch code.
  bool LiesErgebnis(CHagosErgebnis& out) const;

  int m_nWahl = -1;  // radio group value
  int m_nErgebnis = LAUF_OK;
  std::string m_strCode;
  std::string m_strAustausch;  // the outside program's stove data, kept between runs
  int m_nZahl1 = 0, m_nZahl2 = 0;
  int m_nAktuell = 1;        // current choice
  std::string m_strMeldung;  // the message of a failed start

  // Waits for the started program; the GUI keeps its windows painted meanwhile. Empty: wait.
  std::function<void(plat::Process&)> m_Warten;
  // The clock of the stamp (tests set a fixed one).
  std::function<std::tm()> m_Uhr;
};
