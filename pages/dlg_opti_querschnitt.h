// "Startquerschnitt Optimieren": the cross-section from which a series of cross-sections starts.
// The list offers the inner dimensions of the system and shape; the first one whose area reaches
// the required area is marked as the recommended start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pages/core/start_cross_section.h"
#include "uilib/xrc_dialog.h"

class CTabQuerschn;

class CDlgOptiQuerschnitt : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 377;
  // `tabelle` null: the program's cross-section table; `innentab` empty: the program's file.
  CDlgOptiQuerschnitt(wxWindow* parent, int form, long system, double flaeche, CTabQuerschn* tabelle = nullptr,
                      std::string innentab = {});

  const std::vector<pages::CStartEintrag>& Eintraege() const { return m_Eintraege; }
  int Auswahl() const;
  void Waehle(int index);
  // OK or a double click: the selected entry, or cancel without one.
  void SaveAndEnd() override;

  // After OK: the hydraulic diameter, diameter or side 1, side 2 [m].
  double m_dDh = 0.0;
  double m_dA = 0.0;
  double m_dB = 0.0;

 private:
  std::vector<pages::CStartEintrag> m_Eintraege;
};

// The choice of a series' start cross-section as the calculation run asks for it (required area,
// shape, system; the chosen hydraulic diameter and sides out; true on OK).
std::function<bool(double, int, int, double&, double&, double&)> StartQuerschnittWahl(
    std::function<wxWindow*()> eltern);
