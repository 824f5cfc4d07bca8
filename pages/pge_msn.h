// The pages of the multiple occupancy's measure catalogue: the pressure condition (with the
// measures of the heat generator chosen in the installation's sketch), the temperature condition
// and the minimum flue-gas velocity. Each page's toggles change the sheet's measures at once; the
// chosen heat generator's four measures reach them on another choice and on accept.
#pragma once

#include <memory>
#include <optional>

#include "pages/core/measure_rules.h"
#include "pages/measure_buttons.h"
#include "uilib/quarn_property.h"

class CAufBauE;
class CMsnSkizze;

// The measure pages' base: a page command (calculate, installation room, basic data, structure)
// accepts the sheet; the command itself is not run afterwards.
class CZntPropPage : public CQUARNPropPage {
 public:
  CZntPropPage(int vorlage, const char* titel);
  const char* Titel() const { return m_pTitel; }
  // The command that accepted the sheet (0: none).
  int GemerkterBefehl() const { return m_nBefehl; }
  void OnInitDialog() override;
  // Binds the page's toggles once (the sheet does it for every page when it adds them).
  void Vorbereiten();

 protected:
  virtual void BindeKnoepfe() = 0;

 private:
  const char* m_pTitel;
  int m_nBefehl = 0;
  bool m_bVorbereitet = false;
};

class CPgeMsn : public CZntPropPage {
 public:
  CPgeMsn(pages::MsnSeite seite, COpti_M& opti);
  CQUARNBitmapButton* Knopf(int id) const { return m_Knoepfe.Knopf(id); }

 protected:
  void BindeKnoepfe() override;
  void WickleText(int knopf);
  pages::MsnSeite m_Seite;
  COpti_M& m_Opti;
  CMassnahmeKnoepfe m_Knoepfe;
};

class CPgeMsn_P : public CPgeMsn {
 public:
  CPgeMsn_P(COpti_M& opti, CAufBauE* aufbau);
  // A click into the sketch at `punkt` (sketch coordinates): a heat generator there becomes the
  // chosen one; outside every heat generator nothing changes. True on a hit.
  bool KlickInSkizze(const wxPoint& punkt);
  // Writes the chosen heat generator's measures into the sheet's measures.
  void Schreibe();
  const pages::CDruckAuswahl& Auswahl() const { return m_Auswahl; }
  CQUARNBitmapButton* FeuerstaettenKnopf(int id) const { return m_JeFeuerstaette.Knopf(id); }
  CMsnSkizze* Skizze() const { return m_pSkizze; }

 protected:
  void BindeKnoepfe() override;

 private:
  void SetzeTitel();
  CAufBauE* m_pAufbau;
  pages::CDruckAuswahl m_Auswahl;
  CMassnahmeKnoepfe m_JeFeuerstaette;
  CMsnSkizze* m_pSkizze = nullptr;
};

// The sketch of the pressure page: the installation with the chosen heat generator highlighted.
class CMsnSkizze : public wxWindow {
 public:
  CMsnSkizze(wxWindow* parent, CAufBauE* aufbau, const pages::CDruckAuswahl& auswahl);
  // The highlighted rectangle as drawn last (all 0 when nothing was highlighted).
  const CSkizzenRechteck& Markiert() const { return m_Markiert; }
  int Zeichnungen() const { return m_nZeichnungen; }
  // Called with a left click's point.
  std::function<void(const wxPoint&)> klick;

 private:
  void OnPaint(wxPaintEvent& e);
  CAufBauE* m_pAufbau;
  const pages::CDruckAuswahl& m_Auswahl;
  CSkizzenRechteck m_Markiert;
  int m_nZeichnungen = 0;
};
