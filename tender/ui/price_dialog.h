// The price maintenance (CDlgPreis, template 1088 "Preispflege"): catalogue articles found by the
// beginning of their number or match code, or by system and diameter, listed as lines whose unit
// price can be changed; "S&peichern" writes the prices back, "&Bearbeiten" and "&Neu" open the
// article record editor and search again after it stored.
//
// The found lines stand in a grid whose row editor takes the unit price of the current row.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

#include "tender/ui/core/price_maintenance.h"

class CDaBa;
class CVELKDoc;
class CQUARNGrid;
class CDlgPreisArtikel;
class wxPanel;
class CDlgDbBearbeiten;
class CVelkGuiProgramm;

class CDlgPreis : public wxDialog {
 public:
  CDlgPreis(wxWindow* parent, CVELKDoc& doc, CDaBa& db);
  ~CDlgPreis() override;

  // Runs the record editor modally (a test answers instead); its result.
  std::function<int(CDlgDbBearbeiten&)> m_Bearbeiten;

  void OnArtikelnummer();
  void OnMatchcode();
  void OnSystemDurchmesser();
  void OnChangeSuche();
  void OnSystemGewaehlt();
  void OnDurchmesserGewaehlt();
  // Asks 61454, then writes; the message of lines not stored.
  void OnSpeichern();
  void OnBearbeiten();
  void OnNeu();

  const velkui::CPreisZeilen& Zeilen() const { return m_Zeilen; }
  int Modus() const { return m_nModus; }
  CQUARNGrid* Gitter() const { return m_pGitter; }
  CDlgPreisArtikel* Editor() const { return m_pEditor; }
  bool KnoepfeAktiv() const;

 private:
  void Suche();
  void Zeige();
  void EditorLaufen(CDlgDbBearbeiten& editor);

  CVELKDoc& m_Doc;
  CDaBa& m_Db;
  int m_nModus = velkui::kPreisNachNummer;
  velkui::CPreisZeilen m_Zeilen;
  CQUARNGrid* m_pGitter = nullptr;
  CDlgPreisArtikel* m_pEditor = nullptr;
  wxPanel* m_pKoepfe = nullptr;
};

// The list view's button 1005 (shown with [User] "Chef" 1).
void Preispflege(CVelkGuiProgramm& app);
