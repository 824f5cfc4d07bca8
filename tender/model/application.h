// The application object of the tender program and its section interface.
//
// The extension library receives a pointer to this object at start and creates, finds and fills
// the sections and lines of the open tender only through these operations; the tender program's
// own take-overs and commands use them too. Sections and lines stay owned by the document; the
// interface hands out pointers. Nothing below this object looks it up: the document is made
// with it, sections and lines are made with their document, and the extension receives it
// through its call interface.
#pragma once

#include <memory>
#include <string>

#include "foundation/ui_hooks.h"
#include "tender/model/document_hooks.h"
#include "tender/model/view_hooks.h"

class CDaBa;
class CVELKDatenbank;
class CVELKDoc;
class CVelkAbschnitt;
class CVelkArtikel;

namespace velk {
// The format version of the tender file that this program writes.
inline constexpr int kFormatVersion = 84;
}  // namespace velk

class CVELKApp {
 public:
  CVELKApp();
  virtual ~CVELKApp();
  CVELKApp(const CVELKApp&) = delete;
  CVELKApp& operator=(const CVELKApp&) = delete;

  // Makes "<name>_qk.INI" in the program folder the settings file of the program ("velk" gives
  // "velk_qk.INI"); every profile read and write then uses it. Returns the path.
  std::string ChangeINI(const std::string& profileName = "velk");

  // The article database of the program (owned; the document opens it, ExitInstance closes it).
  CDaBa& Datenbank() { return *m_pDaBa; }

  // --- folders (the program sets them at start; nothing reads or changes the working folder) --
  // The folder the program was started in and its database folder (empty when it has none or
  // it cannot be reached).
  void SetOrdner(const std::string& startOrdner, const std::string& datenbankOrdner);
  const std::string& StartOrdner() const { return m_strStartOrdner; }
  // The folder that relative names of the settings count from: the database folder, else the
  // start folder; empty when neither is known.
  const std::string& ArbeitsOrdner() const;
  // `pfad` made absolute from the working folder; an absolute or empty path stays as it is.
  std::string Absolut(const std::string& pfad) const;
  // The folder of the tender files with a trailing "/": [Global] "DatPfad" (a relative one
  // counts from the working folder), else the working folder; empty when neither is known.
  std::string DatenOrdner() const;

  // --- the user -----------------------------------------------------------------------------
  // Where the tender model and the program tell and ask the user; empty sinks fall back to the
  // message-box hook (the GUI's box, or standard error and the default answer headless).
  void SetMeldungsSenken(MessageSink meldung, QuestionSink frage);
  void Melde(const std::string& text, unsigned type = MB_OK) const;
  bool Frage(const std::string& text, unsigned type = MB_YESNO | MB_ICONQUESTION) const;

  // The view interface the GUI registers; null restores the one that does nothing.
  void SetAnsicht(std::unique_ptr<CVelkAnsicht> ansicht);
  CVelkAnsicht& Ansicht() { return *m_pAnsicht; }

  // What follows the reading and writing of a tender file (GAEB auto-save, portal write-back);
  // the program fills it at start-up.
  CVELKDocHooks& DokumentHooks() { return m_DocHooks; }

  // --- section interface ------------------------------------------------------------------
  // Keeps the project for the next new tender, marks the document modified, deletes all sections.
  void Loeschen();
  // Stores the chimney build-up data and whether the sketch may be shown.
  void Aufbaudaten(int fussKasten, int innen, int schacht, int aufsatz, int anschlussart, int versatz,
                   int zweiteOeffnung, int skizzeErlaubt, double wert1, double wert2);
  int GetAbschnAnzahl() const;
  // Diameter [mm] of the n-th section (1-based position); std::invalid_argument outside the list.
  int GetAbschnDurchm(int n) const;
  // Creates a section: before the section numbered n (which then renumbers), else appended.
  // Returns the new section's number; 0 when there is no document.
  int AbschnittAnleg(int n);
  // Recomputes every line and section and the totals; the list view then shows tab n + 1.
  void Zeichnen(int n);
  // Shows or hides the section page while the extension builds sections.
  void Einblenden(int zeigen);
  // The section numbered n; null when there is none (callers stop).
  CVelkAbschnitt* GetAbschnZeiger(int n);
  // The m-th line (1-based) of section n; null when there is no such section,
  // std::invalid_argument when m lies outside its lines.
  CVelkArtikel* GetArtikelZeiger(int n, int m);
  // The first line of section n with that article number, appended from the article table when
  // the section has none; null when the section or the article does not exist.
  CVelkArtikel* GetArtikelZeigerByArtNr(int n, const std::string& artNr);
  // Quantity of the last line of section n with that article number; -1 when there is none.
  double GetArtikelAnz(int n, const std::string& artNr);
  // Number of lines of section n; 0 when there is no such section.
  int GetArtikelAnzahl(int n);
  // Appends an empty line to section n and returns its 1-based index; 0 when there is no such
  // section.
  int ArtikelAnleg(int n);
  // Reorders the sections by their sort key, which becomes their number.
  void SortAbschnitte();
  // Stores the project texts of a take-over in the project record and, when the document has
  // no path yet, derives it from the project number.
  void ProjektDaten(const std::string& projektNr, const std::string& bearbeiter, const std::string& datum,
                    const std::string& eName1, const std::string& eName2, const std::string& eStrasse,
                    const std::string& ePlz, const std::string& eOrt, const std::string& eTel, const std::string& eFax,
                    const std::string& eHandy, const std::string& eEmail, const std::string& eUrl,
                    const std::string& eAnrede, const std::string& eAnsprech, const std::string& sName1,
                    const std::string& sName2, const std::string& sStrasse, const std::string& sPlz,
                    const std::string& sOrt, const std::string& kdNr, const std::string& matchcode,
                    const std::string& vertNr);
  // The private per-user temporary folder with a trailing "/"; empty when none can be made.
  std::string GetTempPathA() const;
  // The plain text of an RTF text.
  std::string RTFinText(const std::string& rtf) const;

  CVELKDoc* m_pDoc = nullptr;                   // the one document (registered by it, not owned)
  CVelkAbschnitt* m_pAktAbschnitt = nullptr;    // current section of the section interface
  CVelkArtikel* m_pAktArtikel = nullptr;        // current line of the section interface
  int m_bProjektBehalten = 0;                   // keep-project flag for the next new tender
  std::string m_strWaehrung1;                   // first currency name (string 16, "Euro")
  std::string m_strWaehrung2;                   // second currency name, empty unless set
  std::string m_strSprachKZ;                    // language code ([Global] "SprachKZ")
  CVELKDatenbank* m_pVelkDatenbank = nullptr;   // tender database context (set at start-up, not owned)

 private:
  CVELKDocHooks m_DocHooks;
  MessageSink m_Meldung;
  QuestionSink m_Frage;
  std::string m_strStartOrdner;
  std::string m_strDatenbankOrdner;
  std::unique_ptr<CDaBa> m_pDaBa;
  std::unique_ptr<CVelkAnsicht> m_pAnsicht;
};

namespace velk {
// Makes `path` (a project number from outside) a plain file-name component: separators, ".."
// sequences and control characters are removed; what is left of "." alone becomes empty.
std::string PlainFileName(const std::string& path);
}  // namespace velk
