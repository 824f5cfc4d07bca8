// The article choice (CDlgArtikel, template 1079 "Artikelwahl"): catalogue articles found by the
// beginning of their number or by system and diameter, listed in a grid with the article-list row
// editor; "Übernahme" (or a double click on a row) hands the current row's line to the caller
// with its unit length.
#pragma once

#include <wx/dialog.h>

#include <string>

#include "tender/ui/core/article_choice.h"

class CDaBa;
class CVELKDoc;
class CVelkArtikel;
class CQUARNGrid;
class CLstDlgArtikel;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxPanel;

class CDlgArtikel : public wxDialog {
 public:
  // Search modes.
  static constexpr int kNachNummer = 0;
  static constexpr int kNachSystem = 1;

  CDlgArtikel(wxWindow* parent, CVELKDoc& doc, CDaBa& db);
  ~CDlgArtikel() override;

  // The chosen line after OK (owned by the dialog).
  const CVelkArtikel* Gewaehlt() const { return m_pGewaehlt; }
  const velkui::CWahlZeilen& Zeilen() const { return m_Zeilen; }
  CQUARNGrid* Gitter() const { return m_pGitter; }
  CLstDlgArtikel* Editor() const { return m_pEditor; }
  int Modus() const { return m_nModus; }

  void OnArtikelnummer();
  void OnSystemDurchmesser();
  void OnChangeArtNr();
  void OnSystemGewaehlt();
  void OnDurchmesserGewaehlt();
  // "Übernahme": the current row's line is chosen (OK); without a current row the dialog ends as
  // cancelled.
  void OnUebernahme();

 private:
  void FillListe();
  void Zeige();
  void Ende(int ergebnis);

  CVELKDoc& m_Doc;
  CDaBa& m_Db;
  int m_nModus = kNachNummer;
  velkui::CWahlZeilen m_Zeilen;
  const CVelkArtikel* m_pGewaehlt = nullptr;
  wxRadioButton* m_pNummerModus = nullptr;
  wxRadioButton* m_pSystemModus = nullptr;
  wxStaticText* m_pNummerLabel = nullptr;
  wxTextCtrl* m_pNummer = nullptr;
  wxStaticText* m_pSystemLabel = nullptr;
  wxChoice* m_pSystem = nullptr;
  wxStaticText* m_pDurchmLabel = nullptr;
  wxChoice* m_pDurchm = nullptr;
  CQUARNGrid* m_pGitter = nullptr;
  CLstDlgArtikel* m_pEditor = nullptr;
  wxPanel* m_pKoepfe = nullptr;
};
