// The options sheet "Optionen": the pages of the option groups a take-over or chimney template
// needs, each a template of the extension's own resource set whose choices are groups of bitmap
// buttons (the pressed button's index is the value). The tender program's windows register it as
// the extension's options chooser; without windows the headless chooser confirms the start values.
#pragma once

#include <memory>
#include <vector>

#include "extension/options.h"
#include "foundation/values.h"
#include "uilib/buttons.h"
#include "uilib/quarn_property.h"

// One page of the sheet. The sixteen pages differ only in their template, their groups and a few
// rules (hidden and disabled buttons by system and diameter, the roof page's form group, the counts
// and the wall distance), so one class serves them all, configured by the page number.
class COptionenSeite : public CQUARNPropPage {
 public:
  COptionenSeite(int seite, COptionenWerte& werte, int schornSys, int durchm);
  ~COptionenSeite() override;

  void OnInitDialog() override;
  int UpdateData(int store) override;

  int Seite() const { return m_nSeite; }
  // The button group of the page's `n`-th row (0-based); null when the row holds none.
  CQUARNBitmapButtonGroup* Gruppe(int n);
  // The bitmap button of row `n`, position `k` (its control id).
  static int KnopfId(int n, int k) { return 1001 + 10 * n + k; }

  // The roof page's reaction to a pressed button of its form group.
  void OnGruppeGeaendert(int index, CQUARNBitmapButton* knopf);

 private:
  void BindeGruppen();
  void ZeigeMitLabel(int id, bool zeigen);
  // The counts of the deflections page; false (after the message) when one is no count.
  bool LiesAnzahlen();

  int m_nSeite;
  COptionenWerte& m_Werte;
  int m_nSchornSys;
  int m_nDurchm;
  std::vector<std::unique_ptr<CQUARNBitmapButtonGroup>> m_Gruppen;  // by row; null where none
  CWShort m_Wandabstand;                                            // [mm] the wall-distance page's value
  bool m_bGebunden = false;
};

class CDlgOptionen : public CQUARNPropSheet {
 public:
  // `werte` holds the start values; the sheet's pages edit a copy, taken back on OK.
  CDlgOptionen(wxWindow* parent, unsigned flags, int schornSys, int durchm, const COptionenWerte& werte);

  // The pages of the flags, modal; 1 for OK, 2 for cancel. The boiler codes are set either way.
  int RunModal();
  const COptionenWerte& Werte() const { return m_Werte; }
  // The pages added, in their order (page numbers 1..16).
  const std::vector<int>& Seiten() const { return m_Seiten; }
  COptionenSeite* SeiteNr(int seite);

 private:
  COptionenWerte m_Werte;
  unsigned m_nFlags;
  int m_nSchornSys;
  int m_nDurchm;
  std::vector<int> m_Seiten;
};

// The options chooser of the windows: the sheet with the main frame as its parent, so that it
// stays in front of the program's windows.
class COptionenBlatt : public COptionenWahl {
 public:
  int Waehlen(unsigned flags, int schornSys, int durchm, COptionenWerte& werte) override;
};

// Registers the sheet as the extension's options chooser; EntferneOptionenBlatt restores the
// headless one (before the toolkit ends).
void RegistriereOptionenBlatt();
void EntferneOptionenBlatt();

// While it lives, the sheet is the options chooser.
class COptionenBlattRegistrierung {
 public:
  COptionenBlattRegistrierung() { RegistriereOptionenBlatt(); }
  ~COptionenBlattRegistrierung() { EntferneOptionenBlatt(); }
  COptionenBlattRegistrierung(const COptionenBlattRegistrierung&) = delete;
  COptionenBlattRegistrierung& operator=(const COptionenBlattRegistrierung&) = delete;
};
