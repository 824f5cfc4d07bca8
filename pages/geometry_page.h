// The geometry pages of a pipe section: lengths, height, surface shares (in % or as lengths) and
// the cross-sections of the inner pipe and the shaft (`CDlgGeomet`, connecting pieces); the
// chimney section's page adds the offset, computed from two given quantities, which corrects the
// length or the height and enters the offset bends as a fitting (`CDlgGeomet_V`).
#pragma once

#include <functional>

#include "pages/page_base.h"

class CRohr;
class wxKeyEvent;

// What the selection of standard inner dimensions answers (F4 on a diameter).
struct CInnenAuswahl {
  int form = 0;          // 0 round, 1 square, 2 rectangular, 3 oval
  int system = 0;        // the system whose dimensions are offered, 0 all
  bool schacht = false;  // the shaft's dimensions of the system
  double d = 0.0;        // diameter [m] (round)
  double a = 0.0;        // side a [m]
  double b = 0.0;        // side b [m]
  bool tabelleGeaendert = false;
};

class CDlgGeomet : public CZntDialog {
 public:
  CDlgGeomet(int vorlage, CRohr* rohr);

  int UpdateData(int store) override;

  // The dialog of standard inner dimensions that F4 on a diameter opens (parent, the question in,
  // the chosen dimensions out; true on OK). Until one is registered F4 there does nothing.
  static std::function<bool(wxWindow*, CInnenAuswahl&)>& InnenAuswahl();

  // The page's commands as the keys and lists reach them (also for the tests).
  void WaehleForm(bool schacht, int form);
  void SchalteMantelflaechen();       // F6 on a surface share
  void Voreinstellung(bool schacht);  // F2 on a shape
  int Spin(int id, int code);         // a spin step on 1039 or 1051 (0 up, 1 down)
  void Auswahl(int id);               // F4 on 1039 or 1051
  void SchalteSchachteingabe();

 protected:
  void OnInitDialog() override;
  CRohr& Rohr() const { return *m_pRohr; }
  bool m_bInit = false;

 private:
  void ZeigeRohrForm();
  void ZeigeSchachtForm();
  void ZeigeForm(bool schacht);
  void ZeigeMantelflaechen();
  void ZeigeSchachtgruppe();
  void PruefeFormZumSystem();
  void OnTaste(wxKeyEvent& e, int id);

  CRohr* m_pRohr;
};

class CDlgGeomet_V : public CDlgGeomet {
 public:
  explicit CDlgGeomet_V(CRohr* rohr);

  void WaehleVersatzArt(int modus);
  void SchalteGroesse(int index);  // one of the four check boxes
  void Ermitteln();
  // The hint button shows while L and H differ.
  bool HinweisSichtbar() const;

 protected:
  void OnInitDialog() override;

 private:
  void ZeigeVersatz();
  void SetzeVersatzKnick(double alpha);
  void EntferneVersatzKnick();
  int m_nModus = 0;
};
