// The heat exchanger ("Wärmetauscher"): a component between the heat generator and the flue that
// the user describes by its data sheet only.
//
// Nothing of its inside is modelled: per operating state it sets the outlet temperature from the
// data sheet, adds its own pressure difference and the losses of the transitions into its inlet
// stub and out of its outlet stub, and hands the changed gas state on. The two transitions live
// in an embedded resistance list so that they are shown, stored and printed like every other
// section's transitions; the module steers those two entries itself because they depend on the
// neighbours' areas. Where its losses count (connecting piece or chimney) is decided by the
// installation structure it is bound to.
#pragma once

#include <cstdint>
#include <string>

#include "calc/gas_state.h"
#include "calc/module.h"
#include "calc/single_resistances.h"
#include "foundation/object_array.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;
class CRechnen;
class CWaerme;

class CWTauscher : public CModul, public CQUARNBase {
 public:
  // Heat-exchanger positions of the installation structure (CAufBauE::m_WTauscher).
  enum : int { POSITION_KEINE = 0, POSITION_VERBINDUNG = 1, POSITION_SCHORNSTEIN = 2 };
  // Page numbers handed to the GUI hook by ErzeugeSeiten.
  enum : int { SEITE_WTAUSCHER = 428, SEITE_ROHR = 450 };

  CWTauscher();
  ~CWTauscher() override;
  CWTauscher(const CWTauscher& other) = delete;
  // Copies check state, module part, texts, values, resistances, state index, deep copies of the
  // state records and the flags with the structure link.
  CWTauscher& operator=(const CWTauscher& other);
  bool operator==(const CWTauscher& other) const;
  bool operator!=(const CWTauscher& other) const { return !(*this == other); }

  // --- CModul overrides ---
  const char* GetRuntimeClassName() const override { return "CWTauscher"; }
  int GetModulTyp() const override { return MODUL_WTAUSCHER; }
  void Serialize(plat::Archive& ar) override;
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  // The following cross-section [m²]; -1 takes the inlet area.
  void SetzeFolgeQuerschnitt(double flaeche) override;
  // The outlet area [m²].
  double GetEintrittsQuerschnitt() override { return m_AustrittFlaeche.m_dWert; }
  void SetzeFolgeLuftQuerschnitt(double) override {}
  double GetLuftQuerschnitt() override { return 0.0; }
  int GetStatus() override { return m_nEingabeStatus; }
  std::string GetBezeichnung() override;
  void SetzeSumme(double) override {}
  void AddiereSumme(double) override {}
  double GetSumme() override { return 0.0; }
  void ResetSumme() override {}
  int HatAbzweig() override { return 0; }
  void Ausgabe(CObjektArray& liste, int& zeile) override;
  void Drucken(CDruckKontext* kontext, int a, int b) override;
  void EntferneLetztenZustand() override;
  // Deletes the record of state n and closes the gap, so that record i stays state i.
  int EntferneZustand(int n) override;
  // The enlargement transition takes (art, ζ, angle) of the neighbour; the arguments receive the
  // contraction transition's.
  void TauscheAnschluss(int& art, double& wert1, double& wert2) override;

  // --- pages (through the GUI hooks; headless nothing) ---
  // Sets the part-load flag from the part-load switch of the document's first heat generator
  // (null: off) and asks the GUI for the module's two pages.
  void ErzeugeSeiten(const CWaerme* ersterWaermeerzeuger);
  // What taking over the page's working copy changed.
  struct Uebernahme {
    bool geaendert = false;          // the module differs from before: mark the document modified
    bool strukturGeaendert = false;  // the position differs from the structure's: rebuild it
  };
  // Takes over the page's working copy and the heat-exchanger position chosen there (0..2);
  // sets the check state (1 valid, 2 a limit violated) and, when valid, the stub geometry. The
  // structure itself is left to the document (it owns the rebuild).
  Uebernahme UebernehmeKopie(const CWTauscher& kopie, int position);
  // Area, perimeter and hydraulic diameter of both stubs from their form and dimensions.
  void BerechneStutzen();

  // --- the module's two transitions (entries 6 and 5 of the resistance list) ---
  // Contraction from the incoming area `flaecheEin` [m²] into the inlet stub.
  void BerechneEintrittsUebergang(double flaecheEin);
  // Enlargement from the outlet stub into the following cross-section.
  void BerechneAustrittsUebergang();

  // --- CQUARNBase ---
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte* wert) override;
  int fnWechselEingabe(CWerte*) override { return 0; }
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  void VerbindeWerte(CRechenstand* stand) override {
    SetzeRechenstand(stand, {&m_VolumenVoll, &m_VolumenTeil, &m_EintrittFlaeche, &m_EintrittUmfang, &m_AustrittFlaeche,
                             &m_AustrittUmfang, &m_FolgeQuerschnitt});
    m_Zeta.VerbindeWerte(stand);
  }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;

  // Record of the current state, null when there is none.
  CRechnen* GetZustand(int index) const;
  int GetZustandsIndex() const { return m_nZustandsIndex; }
  // The structure's heat-exchanger position, 0 without a structure link.
  int GetPosition() const;

  CWString m_Hersteller;            // manufacturer
  CWString m_Typ;                   // type
  CWString m_Baujahr;               // year
  CWDouble m_TAustrittVoll;         // outlet temperature at full load [°C]
  CWDouble m_DruckVoll;             // pressure difference at full load [Pa]
  CWDouble m_VolumenVoll;           // volume flow at full load [m³/h], computed
  CWDouble m_TAustrittTeil;         // outlet temperature at part load [°C]
  CWDouble m_DruckTeil;             // pressure difference at part load [Pa]
  CWDouble m_VolumenTeil;           // volume flow at part load [m³/h], computed
  CWShort m_EintrittForm;           // inlet stub form (QuerschnittsForm)
  CWDouble m_EintrittD;             // inlet diameter; the hydraulic diameter after BerechneStutzen [m]
  CWDouble m_EintrittB1;            // inlet width 1 [m]
  CWDouble m_EintrittB2;            // inlet width 2 [m]
  CWDouble m_EintrittFlaeche;       // inlet area [m²], computed
  CWDouble m_EintrittUmfang;        // inlet perimeter [m], computed
  CWShort m_AustrittForm;           // outlet stub form
  CWDouble m_AustrittD;             // outlet diameter [m]
  CWDouble m_AustrittB1;            // outlet width 1 [m]
  CWDouble m_AustrittB2;            // outlet width 2 [m]
  CWDouble m_AustrittFlaeche;       // outlet area [m²], computed
  CWDouble m_AustrittUmfang;        // outlet perimeter [m], computed
  CZeta m_Zeta;                     // contraction = into the inlet stub, enlargement = out of the outlet stub
  CObjektArray m_Zustaende;         // one CRechnen per operating state (owned)
  std::int32_t m_bTeillast = 0;     // 1: the part-load values are given and used
  std::int32_t m_nReserve = 0;      // stored, always 0
  std::int32_t m_bWarnungVoll = 0;  // outlet temperature above inlet in a full-load state
  std::int32_t m_bWarnungTeil = 0;  // the same in another state
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;       // installation structure, not owned
  CAbgasZustand m_Zustand;             // the state handed to the next module
  std::int16_t m_nZustandsIndex = -1;  // index of the current state record, -1 none
  CWDouble m_FolgeQuerschnitt;         // cross-section of the module after the outlet stub [m²]

 private:
  static void LeseEinheiten();
  void InitWerte();
  void LoescheZustaende();
};
