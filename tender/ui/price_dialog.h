// The price maintenance (CDlgPreis, template 1088 "Preispflege"): catalogue articles found by the
// beginning of their number or match code, or by system and diameter, listed as lines whose unit
// price can be changed; "S&peichern" writes the prices back, "&Bearbeiten" and "&Neu" open the
// article record editor and search again after it stored.
//
// The marked row's price is edited in the field below the list (1011): it stands in for the grid
// row editor until the grid's row-editor base is there.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

#include "tender/ui/core/price_maintenance.h"

class CDaBa;
class CVELKDoc;
class CQUARNListCtrl;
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
  void OnZeileGewaehlt(long zeile);
  void OnPreisGeaendert();
  // Asks 61454, then writes; the message of lines not stored.
  void OnSpeichern();
  void OnBearbeiten();
  void OnNeu();

  const velkui::CPreisZeilen& Zeilen() const { return m_Zeilen; }
  int Modus() const { return m_nModus; }
  CQUARNListCtrl* Liste() const { return m_pListe; }
  bool KnoepfeAktiv() const;

 private:
  void Suche();
  void Zeige();
  void EditorLaufen(CDlgDbBearbeiten& editor);

  CVELKDoc& m_Doc;
  CDaBa& m_Db;
  int m_nModus = velkui::kPreisNachNummer;
  velkui::CPreisZeilen m_Zeilen;
  long m_nZeile = -1;
  CQUARNListCtrl* m_pListe = nullptr;
};

// The list view's button 1005 (shown with [User] "Chef" 1).
void Preispflege(CVelkGuiProgramm& app);
