// The chimney top: root of the module tree and the place where a calculation pass is judged.
//
// Every calculation and check walk starts here. In a single occupancy each pass ends in
// WerteAus, which turns the arriving gas state into one result record per operating state; in a
// multiple occupancy the top only hands the state on and owns the record that the run fills.
// The top also carries the additional insulation of the top section, which the pipe sections
// read through IteriereWandwiderstand / UebernehmeWandwiderstand. The document's module arrays
// are reached through a small access block the document (or a test) registers, since the top
// never includes the document.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/gas_state.h"
#include "calc/module.h"
#include "calc/outlet.h"
#include "calc/results.h"
#include "calc/wall_resistance.h"
#include "foundation/quarn_base.h"
#include "foundation/values.h"

class CAufBauE;
class CAufRaum;
class CRohr;
class CSauger;
class CWaerme;

class CSKopf : public CModul, public CQUARNBase {
 public:
  // Top-attachment codes of the outlet (used by the resistance export of the sections).
  enum : std::int32_t { AUFSATZ_KEIN = 32, AUFSATZ_REGENHAUBE = 13, AUFSATZ_AUFSATZ = 33, AUFSATZ_LAS = 34 };
  // Kinds of additional insulation (m_wDaemmArt).
  enum : std::int32_t { DAEMM_KEINE = 0, DAEMM_FREI = 1, DAEMM_FREI_KALT = 2, DAEMM_VERKLEIDUNG = 3 };
  // Operating-state code bits.
  enum : int { BZ_VOLLAST = 1, BZ_TEILLAST = 2, BZ_NEBENLUFT = 8, BZ_SAUGER = 0x40, BZ_MAXZUG = 0x80 };

  // What the evaluation needs from the document's module arrays. Each entry may be empty; the
  // corresponding step is then skipped.
  struct Dokumentzugriff {
    CWaerme* ersterWaermeerzeuger = nullptr;  // A[0]
    CRohr* ersterVerb = nullptr;              // B[0]
    CRohr* zweiterVerb = nullptr;             // B[1]
    CRohr* letzterVerb = nullptr;             // B[last]
    CRohr* ersterSchorn = nullptr;            // C[0]
    CSauger* sauger = nullptr;                // the document's fan
    // Lowest inner-wall temperature of the lower chimney sections for state n [°C], 9999 = none.
    std::function<double(int n)> minSchornWert;
  };

  CSKopf();
  ~CSKopf() override;

  CSKopf& operator=(const CSKopf& other);
  bool operator==(const CSKopf& other) const;
  bool operator!=(const CSKopf& other) const { return !(*this == other); }

  // --- CModul ------------------------------------------------------------------------------
  const char* GetRuntimeClassName() const override { return "CSKopf"; }
  int GetModulTyp() const override { return MODUL_SKOPF; }
  void GetInfoHtml(std::string& html) override;
  int GetArt() const override { return 0; }
  CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                           const CAbgasZustand* zweiterEingang, int aufruf) override;
  CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) override;
  void SetzeFolgeQuerschnitt(double flaeche) override { m_dQuerschnitt = flaeche; }
  double GetEintrittsQuerschnitt() override { return m_dQuerschnitt; }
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
  // Print pass: the modules below first, then the insulation block; the top's own Drucken is not
  // part of it (the report asks for the function report separately).
  void DruckeAlle(CDruckKontext* kontext, int a, int b) override;
  // Function report of a multiple occupancy; a single occupancy prints nothing here.
  void Drucken(CDruckKontext* kontext, int a, int b) override;
  // The insulation item under the top's navigator node (headless: nothing).
  void FuelleNavigator(NavigatorItem eltern) override;
  void EntferneLetztenZustand() override;
  int EntferneZustand(int n) override;
  double GetVerbQuerschnitt() override { return 0.0; }
  void Serialize(plat::Archive& ar) override;

  // --- CQUARNBase --------------------------------------------------------------------------
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  CRechenstand* Rechenstand() const override { return DokumentRechenstand(); }
  void VerbindeWerte(CRechenstand* stand) override {
    m_wDaemmWiderstand.SetzeRechenstand(stand);
    m_Wdw.VerbindeWerte(stand);
  }
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;
  int GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                    int skip) override;
  // Take-over of the two input pages: the top's copy (insulation page), then the outlet's copy
  // (outlet page). The outlet's state follows its check; the top's follows its own check while
  // it has an additional insulation (kind 1 or 2) and is a fault whenever the outlet's is. True
  // when either copy differed (the document then marks itself modified).
  bool UebernehmeKopie(const CSKopf& kopf, const CMuendung& muendung);

  // --- evaluation ----------------------------------------------------------------------------
  // Evaluates one operating state (code `modus`) into result record `index`.
  CAbgasZustand* WerteAus(const CAbgasZustand* ein, int modus, int index, const CAbgasZustand* zweiterEingang);
  // Resistance and thickness of the additional insulation from its layered wall for a flue of
  // hydraulic diameter dh [m] and outer dimension dha [m] at flue-gas temperature t [°C];
  // alphaA, alphaI [W/(m²·K)], rw the section's wall resistance [m²·K/W].
  void IteriereWandwiderstand(double dh, double dha, double t, double alphaA, double rw, double alphaI);
  // The creditable resistance := the insulation's resistance.
  void UebernehmeWandwiderstand(double nichtGelesen);
  int SucheErgebnis(int code) const;
  int SucheTeillastErgebnis(int flags) const;
  int GetHauptErgebnisIndex() const;
  int GetGesamtErgebnis() const;
  void UebernehmeVergleichswerte();
  void SichereErgebnisse();
  // Statistics of pass `index`: DIN correction flag, iterations of the pass, tolerance [m].
  void AddStatistik(int index, int flag, int iterationen, double wert);
  // Derives the verdict texts of every result record and the overall multiple-occupancy verdict
  // from the results; called at the end of every evaluation and after a multiple run.
  void SetzeUrteile();
  // Overall verdict of a multiple occupancy from its record (every kind the document asks).
  int BerechneGesamtMF() const;
  // Every stage of the multiple occupancy that applies to the installation was reached by the run.
  bool AlleStufenBerechnet() const;

  // --- info pane -----------------------------------------------------------------------------
  void GetInfoHtmlEinfach(std::string& html);
  void GetInfoHtmlMehrfach(std::string& html);
  static std::string HtmlZeile(const std::string& label, int symbolId, double wert, int zustand,
                               const std::string& einheit);
  static std::string HtmlZeileId(int labelId, int symbolId, double wert, int zustand, const std::string& einheit);
  void HtmlErgebnis(const CErgebnis& r, std::string& html);
  void HtmlStufeWrz(std::string& html, const CErgebnisEintrag& e, int i, int j, int art);
  void HtmlTemperaturMF(std::string& html);
  void HtmlStatistik(int index, std::string& html);
  std::string GetFallText(int modus) const;

  // --- output ----------------------------------------------------------------------------------
  void DruckeDaemmung(int& zeile, CObjektArray& liste);
  // The function report's lines (what Drucken prints) under line counter `zeile`.
  void DruckeFunktionsnachweis(int& zeile, CObjektArray& liste);
  // One stage table of the function report: mass flows and, with `druckZeilen`, the pressures of
  // every heat generator of `stufe`; `maxZug` selects the maximum-draught columns. A failed or
  // uncomputed entry clears `gesamt`; the result is 0 when an entry was not computed.
  int DruckeStufe(int& zeile, CObjektArray& liste, const CErgebnisMatrix& stufe, int titelId, int& gesamt,
                  bool druckZeilen, bool maxZug);
  // As FuelleNavigator; the item is added only when the parent has no child yet.
  void FuelleNavigator(NavigatorItem eltern, bool elternHatKinder);
  // Print variable `counter` of the report; 1 while one was defined, 0 after the last.
  int DefiniereDruckvariablen(int*& cursor, std::string& inhalt, std::string& name);
  int GetWerteZeileMehrfach(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index);

  // --- access ----------------------------------------------------------------------------------
  int GetErgebnisAnzahl() const { return static_cast<int>(m_arrErgebnisse.size()); }
  // Record i; throws CalcIndexError outside the list.
  CErgebnis& GetErgebnis(int i);
  const CErgebnis& GetErgebnis(int i) const;
  void SetzeDokumentzugriff(const Dokumentzugriff& z) { m_Zugriff = z; }

  // Members in declared order.
  CWShort m_wDaemmArt;            // kind of additional insulation (DAEMM_*)
  CWDouble m_wDaemmWiderstand;    // resistance of the additional insulation [m²·K/W]
  CWDouble m_wDaemmDicke;         // thickness of the additional insulation [m]
  CWDouble m_wAnrechenbar;        // creditable resistance added to the top section [m²·K/W]
  CWDouble m_wAlphaA;             // outer heat-transfer coefficient at the top [W/(m²·K)]
  CWDouble m_wAussenDurchmesser;  // outer hydraulic diameter with the insulation [m]
  CWdw m_Wdw;                     // layered wall of the additional insulation
  std::int32_t m_bSchichten = 0;  // 1 = resistance and thickness follow from m_Wdw
  CMuendung m_Muendung;           // the outlet
  double m_dUnbenutzt = -1.0;     // stored and compared only
  double m_dQuerschnitt = 0.0;    // area of the chimney section under the top [m²]
  std::int32_t m_nQForm = 0;      // shape code of that section
  // Unlinked, the module answers to the document of its structure.
  CDokumentAbfrage* DokumentDesBesitzers() const override;
  CAufBauE* m_pAufBau = nullptr;                                  // structure, not owned
  CAufRaum* m_pAufRaum = nullptr;                                 // installation room, not owned
  void* m_pDoc = nullptr;                                         // document, not owned
  std::int32_t m_nStufenIndex[7] = {-1, -1, -1, -1, -1, -1, -1};  // stage indices of a multiple run
  std::vector<std::unique_ptr<CErgebnis>> m_arrErgebnisse;        // one record per operating state
  std::int32_t m_nErgebnisIndex = -1;                             // last record in use, −1 none
  std::unique_ptr<CErgebnis_MF> m_pErgebnisMF;                    // multiple-occupancy results
  std::int32_t m_bGesamtMF = 0;                                   // overall multiple-occupancy verdict
  CAbgasZustand m_Zustand;

  // Outlet data of the resistance export (not part of the record).
  std::int32_t m_nAufsatz = AUFSATZ_KEIN;  // top-attachment code
  std::string m_strMuendung;               // designation of the outlet

  // Names the pipe sections read.
  const std::int32_t& m_nZusatzDaemmung = m_wDaemmArt.m_nWert;  // = m_wDaemmArt
  const double& m_dWandWiderstand = m_wAnrechenbar.m_dWert;     // = m_wAnrechenbar [m²·K/W]

 private:
  const CAufBauE* Aufbau() const;
  double BerechneTL() const;

  // Where the walks over the report lines and the print variables stand when their caller started
  // them without a cursor of its own.
  struct Aufzaehlung {
    int zeile = 0;
    int belegung = 0;
    int position = 0;
    int variable = 0;
    int haupt = -1;     // result the print variables read
    int teillast = -1;  // part-load result beside it, -1 without one
  };
  Aufzaehlung m_Aufzaehlung;

  Dokumentzugriff m_Zugriff;
};
