// The calculation module base and the walks over the module tree.
//
// Every part of a flue-gas system that takes part in the calculation is a module. The document
// links its modules into a tree rooted at the chimney top: each module points (without owning) to
// the module that feeds it flue gas and, at a junction, to a second input. A calculation, a check,
// an output or a bookkeeping pass is a walk over that tree; the walks live here so that the order
// of calls (feeders first, second input before upstream) is fixed in one place and every module
// only implements its own step. The virtual operations keep the order of the module contract;
// reserved hooks that nothing calls are left out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/calc_failure.h"
#include "calc/document_query.h"
#include "calc/gui_hooks.h"
#include "calc/iteration_step.h"
#include "foundation/object.h"
#include "foundation/physical_constants.h"

class CAbgasZustand;
class CAufBauE;
class CAusgabeZeile;
class CObjektArray;

// Kind codes of CModul::GetModulTyp.
enum ModulTyp : int {
  MODUL_ABZWEIG = 1,    // junction CAbzweige
  MODUL_WAERME = 2,     // heat generator CWaerme
  MODUL_NEBENLUFT = 3,  // secondary-air device CNebenLuft (and the exhaust-air admixture)
  MODUL_SCHORN = 4,     // chimney section CSchorn
  MODUL_VERB = 5,       // connecting piece CVerb
  MODUL_SKOPF = 7,      // chimney top CSKopf
  MODUL_WTAUSCHER = 8,  // heat exchanger CWTauscher
  MODUL_SAUGER = 10,    // fan CSauger
  MODUL_ANDERE = -1
};

// Opaque print job handed through the print pass (the report layer defines it).
class CDruckKontext;

class CModul : public CObject, public CDokumentTeil {
 public:
  CModul();
  ~CModul() override;
  CModul(const CModul&) = delete;
  CModul& operator=(const CModul&) = delete;

  // --- run-time class ----------------------------------------------------------------------
  // Name of the module's class as stored in documents and compared by the walks ("CModul" for
  // classes without a run-time class of their own). The walks compare these names.
  virtual const char* GetRuntimeClassName() const { return "CModul"; }
  // Kind code by class membership (ModulTyp). Each concrete class answers its own code; derived
  // classes inherit the code of their first matching base.
  virtual int GetModulTyp() const { return MODUL_ANDERE; }

  // --- virtual operations in contract order -------------------------------------------------
  // 3: combustion-air temperatures [°C] at the inlet and outlet of an air gap in the current
  // state, from the records of the variant (nonzero = A). Base: outputs untouched.
  virtual void GetZustandsWerte(int nichtGelesen, int variante, double& ein, double& aus) {}
  // 4: dimension block text beginning "<Masse>".
  virtual std::string GetMasse() { return {}; }
  // 5: component code for dimension block and sketch.
  virtual int GetBauteilTyp() { return -1; }
  // 6: appends HTML rows of result information.
  virtual void GetInfoHtml(std::string& html) {}
  // 7: kind of pipe section (0..3; 3 = concentric air/flue-gas section).
  virtual int GetArt() const { return 0; }
  // 9: sets the cross-section (dimensions [m], shape codes) and recomputes the geometry.
  virtual bool SetzeQuerschnitt(double d, double a, double b, int form, double dSchacht, double w1, double w2,
                                int formSchacht) {
    return false;
  }
  // 10: calculates the module for one operating state from the record of its upstream module
  // (may be null) and of its second input (may be null). Returns the module's own record.
  virtual CAbgasZustand* Berechnen(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index,
                                   const CAbgasZustand* zweiterEingang, int aufruf) = 0;
  // 11: inlet area [m²] of the module below; -1 = use the own.
  virtual void SetzeFolgeQuerschnitt(double flaeche) = 0;
  // 12: inlet area [m²] handed to the modules that feed this one.
  virtual double GetEintrittsQuerschnitt() = 0;
  // 13, 14: the same for the combustion-air side.
  virtual void SetzeFolgeLuftQuerschnitt(double flaeche) = 0;
  virtual double GetLuftQuerschnitt() = 0;
  // 15: completion state of the inputs (1 = complete).
  virtual int GetStatus() = 0;
  // 17: takes over the values edited in the module's input pages.
  virtual void UebernehmeDialog() {}
  // 18: adds the module's input groups to the navigator under `eltern`.
  virtual void FuelleNavigator(NavigatorItem eltern) {}
  // 19: display name.
  virtual std::string GetBezeichnung() { return {}; }
  // 20: ambient temperature [°C].
  virtual double GetUmgebungsTemperatur(int flag) { return 20.0; }
  // 21: distributes a flue-gas mass flow [kg/s] for a state. Base: upstream, then second input.
  virtual void SetzeMassenstrom(std::int16_t index, double m);
  // 22: the value a branch hands to the chimney section above its junction: `wert` the
  // combustion-air supply pressure [Pa] and `art` the number of the installation room it comes
  // from (both written by the heat generator that answers); `index` is the operating-state index
  // the section stores the value under. Base: upstream, then second input.
  virtual void UebernehmeZweigWert(double& wert, int& art, int index);
  // 23: appends the module's tag text. Base: upstream, then second input.
  virtual void SchreibeXml(std::string& text, int art);
  // 25: print pass: second input's pass, upstream's pass, then own Drucken.
  virtual void DruckeAlle(CDruckKontext* kontext, int a, int b);
  // 26: appends the "<WIDERSTAND" lines of the module's fittings.
  virtual void SchreibeWiderstaende(std::string& text) {}
  // 27: appends intermediate results. Base: second input, then upstream.
  virtual void Zwischenergebnisse(int ersterZustand, int endZustand, int& zeile, CObjektArray& liste);
  // 28: passes an inlet angle [°] along the chain.
  virtual void UebernehmeEintrittsWinkel(double& winkel) {}
  // 29..32: the accumulated length value [m] of a run of sections of one class.
  virtual void SetzeSumme(double x) = 0;
  virtual void AddiereSumme(double x) = 0;
  virtual double GetSumme() = 0;
  virtual void ResetSumme() = 0;
  // 33: nonzero when the module holds a branch fitting.
  virtual int HatAbzweig() = 0;
  // 34: appends the module's result lines.
  virtual void Ausgabe(CObjektArray& liste, int& zeile) {}
  // 35: print values of the module.
  virtual void Drucken(CDruckKontext* kontext, int a, int b) {}
  // 36: deletes the record of the last operating state.
  virtual void EntferneLetztenZustand() {}
  // 37: deletes the record of state n and closes the gap.
  virtual int EntferneZustand(int n) { return n; }
  // 38: area [m²] counted toward the heat generator.
  virtual double GetVerbQuerschnitt() { return 0.0; }
  // 39: checks the module for one state; its result record or null.
  virtual CAbgasZustand* Pruefe(const CAbgasZustand* ein, std::int16_t flags, std::int16_t index, int aufruf) {
    return nullptr;
  }
  // 40: takes the connection-fitting values of the neighbour and hands on its own.
  virtual void TauscheAnschluss(int& art, double& wert1, double& wert2) {}
  // 41: flue-gas mass flow [kg/s], area [m²], air-side area [m²], combustion-air mass flow
  // [kg/s] of the current state.
  virtual void GetStroemungsWerte(double& m, double& a, double& aLuft, double& mLuft, int variante) {
    m = a = aLuft = mLuft = 0.0;
  }
  // 42: result pass over the subtree, from the chimney top toward the heat generators.
  virtual CAbgasZustand* PruefeAlle(const CAbgasZustand* ein, int aufruf);

  // --- the document that owns the module (CDokumentTeil) -----------------------------------------
  // Links this module and every module that feeds it to `dokument`.
  void SetzeDokumentAlle(CDokumentAbfrage* dokument);

  // --- tree building ---------------------------------------------------------------------------
  // Appends `neu` below the module in `slot` (see the document's structure building): at the end
  // of the chain; inside an open junction it continues in the junction's branch, which a source
  // module closes. Walks the whole chain; CKettenEnde appends many modules in constant time each.
  static void HaengeAn(CModul*& slot, CModul* neu);
  // Sets the upstream link of a junction and marks its branch closed.
  void SetzeZweig(CModul* modul);
  void EntferneAbzweige();
  void TrenneKette();
  void KopiereIndex(const CModul& other);

  // --- queries ---------------------------------------------------------------------------------
  CModul* GetVorgaenger(int typ, int belegung, int position) const;
  CModul* GetNebenEingang(int typ, int belegung, int position) const;
  CModul* SucheModul(int typ, int belegung, int position);
  double SummeVerbQuerschnitt();
  void GetSammlerDurchmesser(double& d);

  // --- walks -----------------------------------------------------------------------------------
  CAbgasZustand* BerechneBaum();
  CAbgasZustand* BerechneBaumMitZweigen(int aufruf);
  void AusgabeAlle(CObjektArray& liste, int& zeile);
  void SetzeEintrittsWinkelAlle(double winkel);
  void EntferneLetztenZustandAlle();
  void EntferneZustandAlle(int n);
  void SetzeSummenZurueck();
  void UebertrageSummen();
  void NeuSummieren();
  void TauscheAnschlussAlle(int& art, double& wert1, double& wert2);
  void SetzeAbzweigKennung(int wert);
  void SammleModule(std::vector<CModul*>& liste);

  // One driver iteration step on this module's history (see BerechneIterationsSchritt).
  bool IterationsSchritt(bool& abbruch, double r, double& x, double& xAlt, double& rAlt, bool gueltig, int& zaehler,
                         double schritt, double& toleranz, bool daempfung);

  // --- utilities -------------------------------------------------------------------------------
  // Lets one pending user-interface event through (headless: nothing).
  static void VerarbeiteNachrichten();
  // The GUI registers the one-message pump; an empty function removes it.
  static std::function<void()> SetNachrichtenPumpe(std::function<void()> pumpe);

  // 2 (wet) when the installation is in wet operation and `wert` is above `grenze`, else 1 (dry).
  static int PruefeObergrenze(const CAufBauE* aufbau, double grenze, double wert);

  // --- fields in declared order ------------------------------------------------------------------
  std::int32_t m_nBelegung = 0;        // occupancy number, from 1; 0 when not assigned
  std::int32_t m_nPosition = 0;        // number within the occupancy
  std::int32_t m_nGruppe = 0;          // group of identical modules; 0 = none
  std::int32_t m_nAbzweigKennung = 0;  // HatAbzweig of the module below (SetzeAbzweigKennung)
  CIterationsVerlauf m_Iteration;      // values tried by IterationsSchritt, best residual and value
  CModul* m_pNebenEingang = nullptr;   // second input of a junction, not owned
  CModul* m_pVorgaenger = nullptr;     // upstream module (feeds this one), not owned
  std::int16_t m_nZweigZu = 0;         // junction: 1 once its branch ends in a source module
  // Marks of the document's structure building; not part of any record, rebuilt with the chain.
  std::int32_t m_bAbzweigMarke = 0;  // a branch joins the chain at this module
  std::int32_t m_bTeilstueck = 0;    // pipe section: second part of a split section

 protected:
  // Line counter of a GetWerteZeile walk that the caller started without a cursor of its own: the
  // walk's cursor then points here, so each module counts its own lines.
  int m_nWerteZeile = -1;

 private:
  // The record PruefeAlle hands on for a module without checks of its own (a copy of the incoming
  // record); made at the first such pass and kept with the module, so callers may hold the pointer
  // for the rest of the pass.
  std::unique_ptr<CAbgasZustand> m_pPruefWeitergabe;
};

// --- cross-section geometry -----------------------------------------------------------------------
// Shape codes.
enum QuerschnittsForm : int { QFORM_RUND = 0, QFORM_QUADRAT = 1, QFORM_RECHTECK = 2, QFORM_OVAL = 3 };

// π as the engine uses it in all geometry and angle conversions.
inline constexpr double PI_MODUL = phys::kPi;

// Area [m²], perimeter [m], hydraulic diameter [m], outer perimeter [m] and outer hydraulic
// diameter [m] of a cross-section of diameter d or sides a, b [m] with wall thickness s [m].
// Rectangle and oval with a side 0, and unknown shapes, leave every output unchanged.
void BerechneQuerschnitt(double d, double a, double b, double wand, int form, double& flaeche, double& umfang,
                         double& dh, double& umfangAussen, double& dhAussen);
void BerechneQuerschnittInnen(double d, double a, double b, int form, double& flaeche, double& umfang, double& dh);

// "RUND", "QUADRAT", "RECHTECK", "OVAL"; an empty name for any other code.
const char* GetQFormName(int form);

// --- result lines -------------------------------------------------------------------------------
// Creates a line of `level`, numbered "%02d.%d.%d" from counter, occupancy and position, appends
// it to `liste` (which owns it) and returns it.
CAusgabeZeile* AddAusgabeZeile(CObjektArray& liste, int zeile, int belegung, int position, int level);
// Writes `wert` with "%.4f" into value column `spalte` (0..4) of the line and advances the
// counter; a counter of 5 or more writes nothing.
void SetzeAusgabeWert(int& spalte, CAusgabeZeile* zeile, double wert);

// A module chain that would close into a loop (a module appended where it already stands): the
// structure is refused instead of being walked forever.
class ModulketteFehler : public CalcFailure {
 public:
  using CalcFailure::CalcFailure;
};

// The end of a module chain that is being built: appends as CModul::HaengeAn does, but remembers
// where the last module went and which junctions were open on the way there, so that building a
// chain of n modules takes linear time. The chain may change between appends only at its last
// module (a junction closed with SetzeZweig is seen); a rebuilt chain needs a new end.
class CKettenEnde {
 public:
  explicit CKettenEnde(CModul*& wurzel) : m_pWurzel(&wurzel), m_pSlot(&wurzel) {}
  void HaengeAn(CModul* neu);

 private:
  CModul** m_pWurzel;
  CModul** m_pSlot;              // slot of the last module appended (or the root)
  std::vector<CModul*> m_offen;  // open junctions on the way to m_pSlot, outermost first
};
