// "Gruppierungen": the group number of every heat generator, connecting piece, chimney section
// or installation room of a multiple occupancy, one list per kind chosen above it; the sketch
// numbers the elements of the chosen kind.
#pragma once

#include "pages/core/setup_rules.h"
#include "pages/page_base.h"

class CAufBauE;
class CListDlg;
class CMehrStatic;
class wxChoice;

class PInitGruppe : public CZntDialog {
 public:
  static constexpr int kVorlage = 362;
  explicit PInitGruppe(CQUARNBase* daten);

  // The kind chosen (the combo box's index).
  void WaehleArt(pages::GroupingKind art);
  void FuelleZeilen();
  pages::GroupingKind Art() const { return m_Art; }
  CListDlg& Liste() { return *m_pListe; }
  CMehrStatic& Skizze() { return *m_pSkizze; }

 protected:
  void OnInitDialog() override;

 private:
  CAufBauE* m_pAufbau;
  pages::GroupingKind m_Art = pages::GroupingKind::Feuerstaetten;
  wxChoice* m_pArt = nullptr;
  CListDlg* m_pListe = nullptr;
  CMehrStatic* m_pSkizze = nullptr;
};
