// The quick article selection (CDlgSchnellAuswahl2, template 2003 "Auswahl"): lists the lines of
// the shown section or the articles of the catalogue (by number, by match code, or by system and
// diameter) and takes the chosen one with the typed quantity into the section, without leaving the
// keyboard. F9, Enter on "Über&nahme", a double click and message 1070 take over; the dialog stays
// open for the next article.
//
// What the rows are and what a take-over changes lives in tender/ui/core/quick_selection.h; this
// window shows them and routes the keys.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

#include "tender/ui/core/quick_selection.h"

class CDaBa;
class CVELKDoc;
class CVelkAbschnitt;
class CVelkArtikel;
class CQUARNListCtrl;
class CPromptMessage;

class CDlgSchnellAuswahl2 : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 78;

  // `abschnitt` takes the articles; a section without system or diameter (`unvollstaendig`) starts
  // with the catalogue and offers the search by system and diameter instead of the section.
  CDlgSchnellAuswahl2(wxWindow* parent, CVELKDoc& doc, CDaBa& db, CVelkAbschnitt& abschnitt, bool unvollstaendig);
  ~CDlgSchnellAuswahl2() override;

  // After each take-over: the index of the line taken over or added (the view refreshes its grid
  // and totals and selects that row).
  std::function<void(int index)> m_NachUebernahme;
  // Asks the position number of `zeile` (CDlgLvNr); true when it was set.
  std::function<bool(CVelkArtikel& zeile)> m_FrageLvNr;

  // --- handlers (also the tests' way in) -----------------------------------------------------
  void OnQuelleAbschnitt();
  void OnQuelleDatenbank();
  void OnArtikelnummer();
  void OnMatchcode();
  void OnSystemDurchmesser();
  void OnUpdateSuche();
  void OnSelChangeSystem();
  void OnDurchmesserGewaehlt();
  void OnImmerAnhaengen();
  void OnZeileGewaehlt(long zeile);
  // Takes the marked row over; false when nothing was taken over (the prompt line says why).
  bool OnUebernahme();
  // Message 1070 of a row editor: the take-over; answers 1.
  long OnMessage1070();

  // --- state (for the tests) -----------------------------------------------------------------
  int Quelle() const { return m_nQuelle; }
  int Suchmodus() const { return m_nModus; }
  const std::vector<velkui::CAuswahlZeile>& Zeilen() const { return m_Zeilen; }
  long MarkierteZeile() const;
  double Menge() const { return m_dMenge; }
  const std::string& PromptText() const { return m_strPrompt; }
  int PromptArt() const { return m_nPromptArt; }
  CQUARNListCtrl* Liste() const { return m_pListe; }

 private:
  // Data exchange: store (true) reads the controls; false when the quantity cannot be read.
  bool Lesen();
  void Zeigen();
  void Spalten(int modus);
  void FuelleListe(std::vector<velkui::CAuswahlZeile> zeilen);
  void ErsteZeileMarkieren();
  void MengeVorschlagen(long zeile);
  void Prompt(int art, const std::string& text);
  void ZeigeSuche(bool textSuche);
  void FuelleDurchmesser();
  void FuelleListeSystem();
  void OnTaste(wxKeyEvent& e);
  bool InEuro() const;

  CVELKDoc& m_Doc;
  CDaBa& m_Db;
  CVelkAbschnitt& m_Abschnitt;
  bool m_bUnvollstaendig;
  int m_nQuelle = velkui::kQuelleAbschnitt;
  int m_nModus = velkui::kModusArtikelnummer;
  bool m_bLvNr = false;
  bool m_bAnhaengen = false;
  double m_dMenge = 1.0;
  std::vector<velkui::CAuswahlZeile> m_Zeilen;
  std::vector<std::string> m_Systeme;  // the system combo's entries
  int m_nVorherSystem = -1;
  std::string m_strLetztesSystem, m_strLetzterDurchm;
  CQUARNListCtrl* m_pListe = nullptr;
  CPromptMessage* m_pPrompt = nullptr;
  std::string m_strPrompt;
  int m_nPromptArt = 0;
};

// Opens the quick selection on the section of the view's current tab (the list view's button
// 1004); the view's grid and totals follow each take-over.
class CVelkGuiProgramm;
void Schnellauswahl(CVelkGuiProgramm& app);
