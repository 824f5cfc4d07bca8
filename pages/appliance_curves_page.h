// The characteristic-curve page of a heat generator in a multiple occupancy: the coefficients of
// flue-gas temperature and draught for the four operating modes and their two diagrams. The page
// never decides the curve mode itself: it reports the user's choice and every edit to the
// heat-generator page beside it (synchronously, so that page has reacted when the handler
// returns), which derives or frees the curves and shows them here again.
//
// The page edits the curves of the module's working copy, the same object the heat-generator page
// derives them in; the diagrams read that working copy as well.
#pragma once

#include <wx/window.h>

#include <memory>

#include "pages/page_base.h"

class CWRZKennlinie;
class CWaerme;
class CWndDiagBasis;
class CSeitenRegister;

// A window that paints one curve diagram through the report canvas.
class CKurvenFenster : public wxWindow {
 public:
  CKurvenFenster(wxWindow* eltern, std::unique_ptr<CWndDiagBasis> diagramm);
  ~CKurvenFenster() override;
  CWndDiagBasis& Diagramm() { return *m_pDiagramm; }
  int Zeichnungen() const { return m_nZeichnungen; }

 private:
  void OnPaint(wxPaintEvent& e);
  std::unique_ptr<CWndDiagBasis> m_pDiagramm;
  int m_nZeichnungen = 0;
};

class CDlgWrzKennlinien : public CZntDialog {
 public:
  enum : int { MODUS_NORM = 0, MODUS_FREI = 1 };
  // Notification codes to the heat-generator page.
  enum : int { MELDUNG_BEARBEITET = 0, MELDUNG_NORM = 1, MELDUNG_FREI = 2 };

  explicit CDlgWrzKennlinien(CWRZKennlinie* kurven);

  // Shows `kurven` (copied into the page's curves when they are another object) in `modus`: the
  // edits are read-only in MODUS_NORM; the part-load and set-value rows show their edits only
  // while switched on.
  void Anzeigen(const CWRZKennlinie& kurven, int modus, bool teillast, bool einstellwert);
  // true: "nach EN 13384/2" enabled and chosen; false: it is disabled and "frei eingebbar" chosen.
  void SetzeNormModus(bool norm);
  void OnNachEN13384();
  void OnFreiEingebbar();
  int OnWertPruefen(CWerte* wert);

  // The heat-generator page that owns the curve logic, and the module whose curves the diagrams
  // show (its working copy).
  void SetzePartner(wxWindow* seite, CWaerme* modul);
  wxWindow* Partner() const { return m_pPartner; }
  CWRZKennlinie& Kurven();
  int Modus() const { return m_nModus; }
  bool Teillast() const { return m_bTeillast; }
  bool Einstellwert() const { return m_bEinstellwert; }
  CKurvenFenster* TemperaturDiagramm() const { return m_pTw; }
  CKurvenFenster* DruckDiagramm() const { return m_pPw; }
  // The 44 coefficient edits' control ids, row by row (out of operation, full load, part load,
  // set value), each row temperatures then draughts.
  static const std::vector<int>& KoeffizientenIds();
  void ZeichneNeu();
  // Stores the edits only while the curves are typed freely.
  int UpdateData(int store) override;

 protected:
  void OnInitDialog() override;

 private:
  void Melde(int code);
  void ZeichneLegende();
  wxWindow* m_pPartner = nullptr;
  CWaerme* m_pModul = nullptr;
  CKurvenFenster* m_pTw = nullptr;
  CKurvenFenster* m_pPw = nullptr;
  int m_nModus = MODUS_NORM;
  bool m_bTeillast = false;
  bool m_bEinstellwert = false;
};

// Registers the curve page and, for a multiple occupancy, the heat-generator page that works
// with it.
void RegistriereKennlinienSeiten(CSeitenRegister& reg);
