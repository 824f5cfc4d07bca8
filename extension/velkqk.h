// The frame of libvelkqk.so, the manufacturer extension of the tender program: the library's
// application object with the state that lives as long as the library, and the two plain entry
// points the tender program binds by name.
//
// Call protocol of one take-over (the tender program's side):
//   CSP_Zenth2VELK k;                       // on the caller's stack
//   std::string optionen; int ergebnis = 1;
//   GetOptionen(schornSys, verbSys, modus, text, optionen, &ergebnis);
//   if (ergebnis == 1) k.vGetZenthString(text, optionen);   // modus 0
//                      (or k.vGetTemplateString(text, optionen) for modus 2)
// SetPointers runs once at the tender program's start, before any conversion.
#pragma once

#include <memory>
#include <string>

#include "extension/messages.h"
#include "extension/options.h"
#include "tagtext/tag_parser.h"

class CDLLDatabase;
class CVELKApp;

// The library's application object: one instance per process, made when the library is loaded.
// It holds the borrowed pointers of SetPointers, the one tag parser of the rule runtime, the
// option state between calls and the hooks the GUI registers (options chooser, messages).
class CVelkqkApp {
 public:
  CVelkqkApp();
  ~CVelkqkApp();
  CVelkqkApp(const CVelkqkApp&) = delete;
  CVelkqkApp& operator=(const CVelkqkApp&) = delete;

  // The library's object.
  static CVelkqkApp& Get();

  // Sets the settings-file path: "VELKQK.INI" in the folder of the program that loaded the
  // library (not the library's own folder); without one, the current directory.
  bool InitInstance();
  int ExitInstance();
  const std::string& IniPfad() const { return m_strIniPfad; }
  // Another settings file (tests work in their own folder).
  void SetIniPfad(const std::string& pfad) { m_strIniPfad = pfad; }

  // --- hooks ----------------------------------------------------------------------------------
  // The options chooser the GUI registers; null restores the headless one (confirms unchanged).
  void SetOptionenWahl(std::unique_ptr<COptionenWahl> wahl);
  COptionenWahl& OptionenWahl() { return *m_pOptionenWahl; }
  // The message interface the GUI registers; null restores the headless one (standard error,
  // questions answered with the preset answer).
  void SetMeldungen(std::unique_ptr<CVelkqkMeldungen> meldungen);
  CVelkqkMeldungen& Meldungen() { return *m_pMeldungen; }

  // --- state of the library -------------------------------------------------------------------
  CDLLDatabase* m_pDatenbank = nullptr;  // borrowed from the tender program (SetPointers)
  CVELKApp* m_pApp = nullptr;            // borrowed from the tender program (SetPointers)
  CTagParser m_Tag;                      // the tag object of the rule runtime
  unsigned m_nOptionFlags = 0;           // option groups the last GetOptionen needed
  int m_nBrandschutzVorgabe = 0;         // start value of the L30/L90 choice
  bool m_bBrandschutzFest = false;       // the L30/L90 choice is fixed (hidden)

 private:
  std::string m_strIniPfad;
  std::unique_ptr<COptionenWahl> m_pOptionenWahl;
  std::unique_ptr<CVelkqkMeldungen> m_pMeldungen;
};

// The settings-file path for a host program at `programmPfad` (full path of its executable):
// its folder + "/VELKQK.INI". Without an absolute program path the absolute `ersatzOrdner` (the
// library's own folder) stands in; empty when neither names a folder (no settings are read).
std::string VelkqkIniPfad(const std::string& programmPfad, const std::string& ersatzOrdner = {});

extern "C" {
// Stores the tender program's database layer and application object (borrowed; a second call
// replaces both). Returns the database pointer.
CDLLDatabase* SetPointers(CDLLDatabase* datenbank, CVELKApp* app);

// Derives the option groups of a take-over (modus 0: installation text) or of a chimney template
// (modus 2), lets the options chooser confirm them and writes the option lines into `optionen`
// (replacing its content). *ergebnis: 1 go on, 2 stop (cancelled, or a template refused); it keeps
// the caller's value when no option group was needed. The connecting-piece system is not used.
void GetOptionen(int schornSys, int verbSys, int modus, const std::string& text, std::string& optionen, int* ergebnis);
}
