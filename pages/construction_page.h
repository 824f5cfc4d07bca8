// The construction-type page of a pipe section (connecting piece or chimney section): the five
// layers of its wall, each a product system or a material from the lists or typed in freely, with
// λ or 1/Δ per layer, the wall thickness and the roughness the chosen system brings.
//
// The layer designations are not bound to the field engine: a designation changes only by a
// choice in a list or by typing it in free input, so that opening and leaving the page never
// rewrites a stored layer (a stored layer the lists no longer offer stays as it is, shown as free
// input until the user chooses).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "pages/core/construction_tables.h"
#include "pages/page_base.h"

class CRohr;
class CMyComboBox;
class wxTextCtrl;
class wxKeyEvent;

class CDlgBauart : public CZntDialog {
 public:
  // `vorlage` 484 (pipe kinds 1 to 3) or 489 (single-walled).
  CDlgBauart(int vorlage, CRohr* rohr);

  int UpdateData(int store) override;

  // What the page's commands do, reachable for the tests as a user reaches them by key or list.
  void WaehleHersteller(bool schacht, int index);
  void WaehleSchicht(int schicht, int index);
  void SchalteEingabe(int schicht);   // F6 on a layer designation: list <-> free input
  void SchalteLeitwert(int schicht);  // F6 on a thermal value: λ <-> 1/Δ
  void Voreinstellung(int schicht);   // F2 on a layer designation (0 or 4)
  bool SchachtFix() const { return m_bSchachtFix; }
  CMyComboBox* Kombi(int schicht) const;
  // The insulation-shell information (parent, the section's profile section) that the hint
  // button opens; until one is registered the button stays disabled.
  static std::function<void(wxWindow*, const std::string&)>& DaemmInfo();
  wxTextCtrl* FreiEdit(int schicht) const;

 protected:
  void OnInitDialog() override;

 private:
  // The warning of the system whose flue gas may not exceed 120 °C, once for the first heat
  // generator above it.
  void PruefeAbgastemperatur();
  void FuelleHersteller(bool schacht);
  void FuelleSystemListe(bool schacht);
  void FuelleMaterialListe(int schicht, unsigned flags, bool strich);
  void UebernehmeSchicht(int schicht);
  void ZeigeLeitwert(int schicht);
  void ZeigeModus(int schicht);
  void PruefeSchachtModus();
  void BerechneWangendicke();
  void WaehleGespeicherte(int schicht);
  void OnTaste(wxKeyEvent& e, int schicht, bool leitwert);
  int Nummer() const;
  bool Frei(int schicht) const;
  static std::vector<pages::ListenEintrag> ListeVon(const CMyComboBox& k);

  CRohr* m_pRohr;
  pages::ProduktTabellen m_Tabellen;
  bool m_bInit = false;
  bool m_bSchachtFix = false;
  int m_nStatusBeiStart = 0;
  // Layers whose stored designation the lists do not offer: shown as free input until the user
  // chooses, their values untouched.
  std::array<bool, 5> m_Fremd{};
  std::string m_EintragText;  // the answer to a combo's question for an entry's text
};
