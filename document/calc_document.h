// The calculation document: one whole flue-gas installation (structure with its basic data,
// project, remark, the document's switches) with its file format, its numbered answers to the
// modules, its modified flag and its undo store.
//
// It is plain C++ so that the GUI's document only adapts it. Its modules reach it through the
// numbered queries of calc/document_query.h: every module it builds is linked to it, so each
// document answers its own modules only, and it holds the state of its own calculation run.
// Several documents live and calculate side by side in one process.
//
// Undo and the snapshot keep whole documents as their archive bytes: the file layout already
// describes the complete content, and bytes cannot share pointers with the live document.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_failure.h"
#include "calc/chimney_section.h"
#include "calc/chimney_top.h"
#include "calc/connecting_piece.h"
#include "calc/exhaust_air.h"
#include "calc/fan.h"
#include "calc/heat_generator.h"
#include "calc/installation_room.h"
#include "calc/installation_structure.h"
#include "calc/junction.h"
#include "calc/optimiser_measures.h"
#include "calc/results.h"
#include "calc/room_air_network.h"
#include "calc/secondary_air.h"
#include "calc/surface_temperature.h"
#include "calc/trouser_piece.h"
#include "document/project.h"
#include "document/structure_building.h"
#include "foundation/object_array.h"
#include "foundation/value_context.h"
#include "foundation/values.h"

namespace plat {
class Archive;
class ProfileSnapshot;
}  // namespace plat
class CWTauscher;
class CImportWaerme;
class CDatenbank;
class CCalcExeption;
class CBerechnungsStatus;
class CWShortMatrix;

// An owning array of one module class: the document's heat generators, connecting pieces,
// chimney sections, rooms and junctions. Elements are deleted with the array, in index order.
template <class T>
class CModulListe : public CObjektArray {
 public:
  T* Get(int i) const { return static_cast<T*>(GetAt(i)); }
  T* operator[](int i) const { return Get(i); }
};

class CZenthorDoc : public CDokumentAbfrage {
 public:
  // File version this program writes.
  static constexpr int DATEI_VERSION = 118;
  // Name of the crash-recovery copy in the private temporary folder. Each process keeps its own
  // copy, "ZntTempCalc.<process id>.$$$"; a copy under the plain name, which carries no process
  // id, is offered for recovery as well.
  static constexpr const char* CRASH_DATEI = "ZntTempCalc.$$$";
  enum class Art { Dokument, Kopie };

  explicit CZenthorDoc(Art art = Art::Dokument);
  ~CZenthorDoc() override;
  CZenthorDoc(const CZenthorDoc&) = delete;
  CZenthorDoc& operator=(const CZenthorDoc&) = delete;

  // --- file format ---
  // Stores or loads the whole document. Loading refuses a file of a newer version
  // (ArchiveError FutureVersion) and any fault throws ArchiveError; callers load into a scratch
  // document (OnOpenDocument does) so that a failed load leaves nothing half read. Loading
  // rebuilds the module structure from the structure record before the module records follow.
  // A loaded document (not a copy) then renews its snapshot, marks failing modules of an older
  // calculated file and runs the hook of SetNeuberechnungNachLaden.
  void Serialize(plat::Archive& ar);
  std::string SpeichereBytes();
  void LadeBytes(const std::string& bytes, const std::string& name = "memory");
  // Bytes that followed the last item of the file loaded last (0 for a sound file).
  std::uint64_t GetUeberschuss() const { return m_nRestBytes; }
  // Run after an older file that was saved calculated has been loaded into a document: the
  // calculation command registers the recalculation here (empty: nothing runs). Returns the
  // previous hook.
  using NachLadenHook = std::function<void(CZenthorDoc&)>;
  static NachLadenHook SetNeuberechnungNachLaden(NachLadenHook hook);
  // Command-line print mode: loading renews no snapshot and recalculates nothing.
  static void SetKommandozeilenDruck(bool an);
  static bool IstKommandozeilenDruck();
  // The program's database (fuel table for the fuel list, info table for GetInfoText); null in
  // headless runs without tables: the fuel list is then left as it is.
  static void SetDatenbank(CDatenbank* db);
  static CDatenbank* GetDatenbank();
  // Loads the fuel list for the structure's installation kind (no database: nothing).
  void LadeBrennstoffe();

  // --- lifecycle ---
  void OnNewDocument();
  // Loads `path`; on any fault the document is unchanged and the ArchiveError propagates.
  void OnOpenDocument(const std::string& path);
  // Loads `path` with a single read, without the scratch copy that keeps the document as it was
  // on a fault (it is then a new empty calculation): for a document that is thrown away when the
  // load fails (a print job's).
  void OeffneEinmal(const std::string& path);
  // Writes through a temporary sibling and a rename; clears the modified flag.
  void OnSaveDocument(const std::string& path);
  const std::string& GetPathName() const { return m_strPfad; }
  // Names the document's file without saving it (imports, the project's take-over): no companion
  // file is written and the recent-file list is not touched.
  void SetPathName(const std::string& pfad) { m_strPfad = pfad; }
  bool IsModified() const { return m_bModified; }
  // Marking modified clears the calculated state, as every change does.
  void SetModifiedFlag(bool modified = true);
  std::unique_ptr<CZenthorDoc> Clone() const { return std::make_unique<CZenthorDoc>(Art::Kopie); }
  void CopyFrom(const CZenthorDoc& other);
  // Remark command's take-over: a changed remark marks the document modified but never makes a
  // calculation invalid.
  void SetzeBemerkung(const std::string& text);
  // Default path of an unnamed document in `ordner` (the documents' folder when empty), from the
  // project number.
  std::string GetStandardPfad(const std::string& ordner) const;
  // The folder documents are offered in: [Global] "DatPfad", or the folder the program was
  // started from when none is set.
  static std::string DokumentOrdner();

  // --- crash-recovery copy ---
  // This process's own copy.
  static std::string CrashPfad();
  void SchreibeCrashKopie();
  // Loads this process's copy: true when it was loaded. A damaged copy is removed, `fehler` tells
  // why, and the document stays empty. A copy that is not a plain file of ours is refused.
  bool LadeCrashKopie(std::string* fehler = nullptr);
  // Removes this process's copy (at its exit); the copies of other processes stay.
  static void LoescheCrashKopie();
  // Copies left behind by processes that no longer run (and a copy of the plain name), newest
  // first: the program offers them at its start.
  static std::vector<std::string> ZurueckgelasseneCrashKopien();
  // Takes a left-behind copy over as this process's own and loads it (like LadeCrashKopie).
  bool UebernimmCrashKopie(const std::string& pfad, std::string* fehler = nullptr);

  // --- undo ---
  // Depth per list ([Global] "UndoBuffer", default 10); 0 or below switches undo off.
  void SetUndoTiefe(int tiefe);
  int GetUndoTiefe() const { return m_nUndoTiefe; }
  int GetUndoAnzahl() const { return static_cast<int>(m_undo.size()); }
  // Keeps the current state before a change.
  void MerkeFuerUndo();
  // Snapshot copy: the state of the last load, calculation or undo step. The calculation
  // command pushes it (PushKopieAufUndo, nothing before the first snapshot) and then renews it
  // from the calculated document (ErneuereKopie).
  bool HatKopie() const { return !m_strKopie.empty(); }
  void ErneuereKopie();
  void PushKopieAufUndo();
  // The snapshot as a document of its own (null when there is none).
  std::unique_ptr<CZenthorDoc> GetKopie() const;
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  bool Undo();
  bool Redo();

  // --- numbered queries ---
  std::intptr_t QueryFact(int code, std::intptr_t a1, std::intptr_t a2) override;
  // Calculated flag as the result views and verdicts read it (SetBerechnet).
  bool IstBerechnet() const override { return m_bBerechnetAnsicht != 0; }
  int GetBerechnet() const { return m_bBerechnetAnsicht; }
  void SetBerechnet(int on) { m_bBerechnetAnsicht = on != 0 ? 1 : 0; }
  // The document's "EN13384A3" switch (from the settings at construction, or the presets).
  int GetEN13384A3() const override { return m_nEN13384A3; }
  void SetEN13384A3(int on) { m_nEN13384A3 = on != 0 ? 1 : 0; }
  // The calculation state the document's values read: whether it holds a valid calculation, and
  // discarding it when an input changes.
  bool HatBerechnung() const override { return m_bBerechnet != 0; }
  void VerwirfBerechnung() override;
  // Links every module and record the document owns to this document; with `kette` also every
  // module of the chain (a run calls it so, when the chain is sound).
  void VerbindeModule(bool kette = false);
  // Resizes a module list and links the modules it adds to this document.
  template <class T>
  void SetzeListenAnzahl(CModulListe<T>& arr, int anzahl, int behalten, int ab);
  // The operating state of this document's run (its drivers set it before each walk).
  using CDokumentAbfrage::SetBetriebszustandFlags;
  using CDokumentAbfrage::SetBetriebszustandIndex;
  // Index of the first module of `arr` with occupancy a1, position a2 and completion state 1;
  // -1 when none.
  static int FindeModulIndex(const CObjektArray& arr, int belegung, int position);
  // System description: bit 0 pressure text, bit 1 location text (both: joined by " , ").
  std::string GetAnlagenText(int flags) const;
  // Cross-section text of a shape code and its three dimension values.
  static std::string FormatQuerschnitt(int form, const CWDouble& d, const CWDouble& a, const CWDouble& b);
  // Info text n of the info table with a line of "=" below; "%s" becomes "QK13384W" literally.
  static std::string GetInfoText(int nr);
  // Writes "quarn_allgemein.ini" in `ordner` (empty: the program folder); query 54.
  void SchreibeAllgemeineProjektdatei(const std::string& ordner = {}) const;
  // Query 34: construction, cross-section and totals of the chimney (text answers of the queries
  // point to one shared std::string, numbers to one shared double; copy them at once).
  std::string GetSchornsteinText();

  CGrunddaten& GetGrunddaten() { return m_AufBau.GetGrunddaten(); }
  bool IsMehrfach() const { return m_nBelegungsArt != 0; }
  bool IstKopie() const { return m_art == Art::Kopie; }

  // Program-wide presets of the general-presets dialog (a loaded file sets them).
  static int GetEinschraenkung();
  static void SetEinschraenkung(int v);

  // --- structure building ---
  // Rebuild the module arrays, the chain and the navigator from the structure record; loading
  // calls them (with m_bSerialisierung set) before the module records are read. Existing modules
  // keep their data; the counts depend on the structure record only, so a load finds exactly the
  // modules whose records the file holds.
  void BuildStructureSingle();
  void BuildStructureMulti();
  // The build of the document's occupancy kind (the calculation calls it before a run).
  void BuildStructure() {
    if (IsMehrfach())
      BuildStructureMulti();
    else
      BuildStructureSingle();
  }
  // Links every heat generator of a multiple occupancy to its room. A heat generator without a
  // room record of its own keeps its room number and is linked by it (or to none).
  void OrdneAufstellraeumeZu();
  // The room linked to heat generator `waerme` by OrdneAufstellraeumeZu (null: none).
  CAufRaum_MF* GetAufstellraum(const CWaerme* waerme) const;
  // Takes over an edited structure record (set-up pages). Kind 1 only; kinds 3 and -1 report
  // 57683. `leise` suppresses the view messages. Returns true when the structure changed.
  bool ApplyChangedData(const CAufBauE& neu, int art, bool leise = false);
  bool ApplyChangedDataMulti(const CAufBauE& neu, int art);
  // Resize the owning arrays: new objects are appended; a smaller count deletes the surplus from
  // index `ab` (-1: from `anzahl`) unless `behalten` is set.
  void SetzeWaermeAnzahl(int anzahl, int behalten = 0, int ab = -1);
  void SetzeVerbAnzahl(int anzahl, int behalten = 0, int ab = -1);
  void SetzeSchornAnzahl(int anzahl, int behalten = 0, int ab = -1);
  // Connecting piece `index` of occupancy `belegung` (0-based) at `position`, which is counted
  // down afterwards; `abzweig` is its branch flag (the piece ends in a junction).
  CVerb* InitVerbMF(int index, int abzweig, int belegung, int& position);
  // Places the secondary-air device at section pair `paar` when its position fits, appending
  // through the ends of the chain and of the node tree being built.
  bool AddAbzweigNode(int paar, std::unique_ptr<CNavigate> knoten, CRohr* abschnitt, CKettenEnde& kette,
                      CNavigateEnde& knotenEnde);
  void LoeseKette();
  void LoescheQuerschnittsListen();
  void SetzeUeberdruckbetrieb(int an);
  void InitSchorn(int index);
  void UebernehmeAltSchorn(int index, const CModulListe<CSchorn>& alt);
  void UebernehmeAltWaerme(int index, const CModulListe<CWaerme>& alt);
  void UebernehmeAltVerb(int index, const CModulListe<CVerb>& alt);
  void UebernehmeAltRaum(int index, const CModulListe<CAufRaum_MF>& alt);
  // Both operate on `neu` (clearing the element-table entries of what they delete).
  void EntferneAbschnitteUndBelegungen(CAufBauE& neu);
  void EntferneWaermeerzeuger(CAufBauE& neu);
  void PruefeLuftVerb(int index, int flag);
  void PruefeLuftSchorn(int* konzentrisch, int index);
  // Chimney sections above the occupancies of the last multiple-occupancy build.
  static int GetAbschnitteMF();

  std::unique_ptr<CNavigate> m_pNavigator;    // schematic nodes of the last build
  std::int32_t m_nSchornVorschlag = 0;        // zone treatment of rebuilt sections: 1..3, 0 none
  std::vector<CAufRaum_MF*> m_arrWaermeRaum;  // room of each heat generator (not owned)

  // --- editing helpers ---
  // 1 when the edit changed the cross-section (inner, and the shaft's for a section with a
  // shaft); 0 for a breeches piece in the chimney, a split part or a section that is neither
  // complete nor touched by a structure change.
  int IstQuerschnittGeaendert(const CSchorn& abschnitt, const CSchorn& kopie) const;
  // 1 when the wall layers differ; 0 for split parts and sections neither complete nor touched
  // by a structure change.
  int IstWandaufbauGeaendert(const CRohr& abschnitt, const CRohr& kopie) const;
  int IsSchornGleich(const CSchorn& a, const CSchorn& kopie) const { return IstQuerschnittGeaendert(a, kopie); }
  int IsBauartGleich(const CRohr& a, const CRohr& kopie) const { return IstWandaufbauGeaendert(a, kopie); }
  // Copy the section's cross-section (or construction) onto every other chimney section except
  // split parts and, with a breeches piece in the chimney, the first.
  void KopiereQuerschnittAufAlle(const CSchorn& abschnitt);
  void KopiereBauartAufAlle(const CSchorn& abschnitt);
  void CopySchornBauartToOthers(const CSchorn& abschnitt) { KopiereQuerschnittAufAlle(abschnitt); }
  void CopySchornDatenToOthers(const CSchorn& abschnitt) { KopiereBauartAufAlle(abschnitt); }
  // Copy a module onto the others of its type number (group), keeping their own numbers.
  void CopyWaermeToSameType(const CWaerme& waerme);
  void CopyVerbToSameType(const CVerb& verb);
  void CopySchornToSameType(const CSchorn& schorn);
  // First module of kind 2, 4 or 5 with both numbers; kind 7 the chimney top; else null.
  CQUARNBase* FindModul(int art, int belegung, int position);
  void SetCurrentWaerme(const CWaerme* m);
  void SetCurrentVerb(const CVerb* m);
  void SetCurrentSchorn(const CSchorn* m);
  // Joins section `weg` into `bleibt` after asking; decrements *anzahl and clears *geteilt.
  int ZusammRohr(int art, double wert, CRohr* weg, CRohr* bleibt, int* anzahl, int* geteilt);
  // Splits the first section of the chimney sections (`schorn` not 0) or connecting pieces.
  void SplitRohr(int art, int schorn, int flag);
  // Command "Lage Hosenstück...": after a split the document is calculated at once (true).
  bool OnLageHosenstueck();
  void ConvertSchornSanierung(int an, int erster);
  // Take-over of an edited chimney section or connecting piece by its input page: copies the
  // edit in, asks 1061/1062 about the other sections and copies to the sections of the same
  // type in a multiple occupancy. True when the module changed.
  bool UebernehmeSchornDialog(CSchorn& abschnitt, const CSchorn& kopie);
  bool UebernehmeVerbDialog(CVerb& verb, const CVerb& kopie);
  // Take-over of the records edited on their pages (record_takeover.cpp); each marks the document
  // modified when the copy differs and answers whether it did. The project's take-over also names
  // an unnamed document and, once the project is complete, gives the basic data its heights.
  bool UebernehmeProjektDialog(const CProjekt& kopie);
  bool UebernehmeGrunddatenDialog(const CGrunddaten& kopie);
  bool UebernehmeSKopfDialog(const CSKopf& kopf, const CMuendung& muendung);
  // The working copy of the basic-data page: the project's heights are taken first.
  std::unique_ptr<CGrunddaten> BearbeiteGrunddaten();

  // --- calculation run ---
  // Command "&Berechnung durchführen" (40005): crash copy, input check, the run of the document's
  // occupancy kind, snapshot and undo. A calculated document ignores it. The headless program
  // calls this; it shows nothing and posts nothing without a registered user interface.
  void OnBerechnung();
  // A run pumps events between its steps. While it lasts, the calculate and optimise commands of
  // the running document do nothing (they would start a run inside its own run); the application
  // asks its documents (IstImLauf) to start no run at all meanwhile and to keep the running
  // document open.
  bool IstImLauf() const { return m_bImLauf; }
  // Where the calculation run tells the user (a run without a solution, a refused module): the
  // application sets the sink; without one the text goes to the application's message-box hook
  // (standard error headless). `type` is a message-box style (MB_OK ...).
  void SetMessageSink(MessageSink sink) { m_meldung = std::move(sink); }
  void MeldeBenutzer(const std::string& text, unsigned type = 0) const override;
  // Where the document asks the user a yes/no question (mixed fuel kinds before a run, copying a
  // section's data to the others, starting an optimisation): the application sets the sink;
  // without one the question goes to the application's message-box hook.
  void SetQuestionSink(QuestionSink sink) { m_frage = std::move(sink); }
  bool FrageBenutzer(const std::string& text, unsigned type) const override;
  // Input check; on failure it has shown message 186 and posted the page to complete.
  bool CheckInputComplete();
  // Unattended runs (web-portal mode, or the command line's partner mode without its debug
  // attribute): a cross-section series ends at the first cross-section that meets every
  // requirement, and the calculate command then posts the result hand-over (1065) and the
  // program's exit (57665). The program sets it at start-up; off by default.
  static void SetAutomatikLauf(bool an);
  static bool IstAutomatikLauf();
  // Single occupancy: passes of every operating state, a cross-section series when one runs, the
  // checks after the calculation. Multiple occupancy: the staged run; a user's stop (SetAbbruch)
  // is thrown as a RunCancelledError out of it and caught by OnBerechnung.
  void CalculateSingle();
  void CalculateSingleSystem();
  bool IterateSingle();
  // What a calculation run reads once at its start and every pass starts from: the step length,
  // the correction switch and the draught-diverter variant setting. Reading them also makes the
  // product tables look for changes by other programs, so each run sees the tables as they are.
  struct CLaufEinstellungen {
    double maxDistance = 0.3;     // largest step length of the modules [m] ([Global] MaxDistance)
    bool dinKorrektur = true;     // correction of the standard procedure ([Global] DinKorrektur)
    bool stroemSicherung = true;  // variant passes of a draught diverter ([Wrz] StroemSicherung)
  };
  // Holds the run's settings for the time of a run, and one state of the settings files for all
  // the modules read (plat::ProfileSnapshot); a pass started outside a run (a module's page
  // asking for one state) opens its own.
  class CLauf {
   public:
    explicit CLauf(CZenthorDoc& doc);
    ~CLauf();
    CLauf(const CLauf&) = delete;
    CLauf& operator=(const CLauf&) = delete;

   private:
    CZenthorDoc& m_doc;
    bool m_bEigener;
    std::unique_ptr<plat::ProfileSnapshot> m_pEinstellungen;
  };
  void RunCalculation();
  bool IterateMulti(int index, int einmal, int temperatur);
  bool RechneDruckAlleVolllast(double d, double a, double b, int einmal);
  bool RechneDruckAlleTeillast(double d, double a, double b, int einmal);
  bool RechneDruckEinzelnVolllast(double d, double a, double b, int einmal);
  bool RechneDruckEinzelnTeillast(double d, double a, double b, int einmal);
  bool RechneDruckMaxUnterdruck(double d, double a, double b, int einmal, int zustand, int stufe);
  bool RechneTemperaturbedingung(double d, double a, double b, int einmal, bool ergebnis);
  void SummiereRaumZustaende(int index, int zustand);
  // Fills the chimney top's stage matrices; `gilt` names the stages that apply to the installation.
  void FuelleErgebnisMF(const std::array<bool, CErgebnis_MF::STUFEN>& gilt);
  // Every connecting piece and chimney section settled in state `n`, or in every state when n is
  // negative. A state that did not settle has no solution.
  bool AbschnitteEingeschwungen(int n) const;
  void ErstelleBezeichnungenMF();
  // Maximum negative pressure of the stage: the heat generator with the smallest full-load
  // overpressure; false when there is none.
  bool BestimmeMaxUnterdruck(int index, int& belegung, int& position, double& druck, double& grenze);
  // Stop request of the status window (2 = the user); the next stage pass throws it.
  void SetAbbruch(int code);

  // --- optimisation runs ---
  // Command "&Querschnitt optimieren" (40014): a calculation once per cross-section.
  void OnQuerschnittOptimieren();
  // Diagnosis text of the last calculation; creates the measure options (m_pOptiE / m_pOptiM).
  std::string RunOptimization();
  std::string OptimizeSingle();
  std::string OptimizeMulti();

  // --- calculation support ---
  // Moves the failed variant's iteration value after a divergence; 1 when it took the mean of
  // two exceptions. `offenT`/`offenP` become true; `zaehler` (the failed variant's) 0.
  int KorrigiereStartwert(CCalcExeption& e, int& zaehler, bool& offenT, bool& offenP, double wert, double schritt,
                          const CCalcExeption* vorher);
  // Start value of an iteration value from a flue-gas temperature tw and an ambient
  // temperature tu [°C].
  double GetLuftStartwert(double tw, double tu) const;
  // Variant pass of a secondary-air device, exhaust-air admixture (2) or draught diverter (3);
  // false when the previous pass already suffices and the pass is skipped.
  bool RechneNebenluftVariante(CModul* modul, int art, int bezug);
  // Next cross-section for all chimney sections of a multiple occupancy (in/out) [m].
  int NaechsterQuerschnitt(double* d, double* a, double* b);
  // Lowest inner-wall temperature below the chimney top for state n [°C]; 9999 when none.
  double GetMinSchornWert(int n) const;
  void CheckDruckverhaeltnisse();
  int AlleZustaendeFrei(int n, int liste) const;
  // Applies a stage's element table to the heat generators' in-operation and shut-off marks; 1
  // when no heat generator is in operation.
  int WendeBelegungAn(const CWShortMatrix& tabelle);
  // The flag byte of state `index` on every heat generator.
  void SetZustandFlagAlle(int flag, int index);
  void FuelleSaugerDaten();
  // Smallest draught reserve [Pa] at the exhaust-air valves of state n: the chimney's draught
  // gathered up to each valve's section minus the valve's larger result sum; 9999 without valves.
  double GetAbluftVentilReserve(int n) const;
  // Common room of a multiple occupancy (room mode 1): with room-air dependent combustion air its
  // supply pressure is taken anew from the installation room for the pass's gas state `g` and
  // its exponent follows the supply kind; answers the room pressure of its power law [Pa].
  // Nothing happens without a common room (answer 0).
  double ErneuereGemeinsamenRaumdruck(const CAbgasZustand& g);
  // The chimney top's view of the module arrays (first heat generator, sections, fan, the lowest
  // inner-wall temperature); set before every run.
  void SetzeKopfZugriff();
  // Registers the recalculation of older calculated files with the loading (once per process).
  static void RegistriereNeuberechnung();

  std::unique_ptr<CBerechnungsStatus> m_pStatusFenster;  // status window while a multiple run lasts
  COptiDokument m_OptiDok;  // the optimisers' view of the modules (filled by RunOptimization)

  // --- members in declared order ---
  CAufBauE m_AufBau;                        // structure with the basic data
  CAufRaum m_AufRaum;                       // installation room of a single occupancy
  CModulListe<CWaerme> m_arrWaerme;         // heat generators in building order
  CModulListe<CVerb> m_arrVerb;             // connecting pieces
  CModulListe<CSchorn> m_arrSchorn;         // chimney sections (single: 0 lowest; multiple: 0 topmost)
  CModulListe<CAufRaum_MF> m_arrAufRaumMF;  // rooms of the heat generators of a multiple occupancy
  CProjekt m_Projekt;                       // project record
  CSKopf m_SKopf;                           // chimney top: root of the chain, owns the results
  CNebenLuft m_NebenLuft;                   // secondary-air device
  CAbgasAbluft m_AbgasAbluft;               // exhaust-air admixture
  CLuftVerbund m_LuftVerbund;               // combustion-air room network
  COberflTemp m_OberflTemp;                 // surface-temperature check
  CSauger m_Sauger;                         // flue-gas fan (not part of the chain)
  // Heat exchanger; held through a pointer so that this header does not need its class.
  std::unique_ptr<CWTauscher> m_pWTauscher;
  CModulListe<CAbzweige> m_arrAbzweige;  // junctions made by the structure building
  CHosenSt m_HosenSt;                    // breeches piece
  CWString m_Bemerkung;                  // remark text
  std::int32_t m_nBildNr = 0;            // key of the chosen places record
  std::int32_t m_nAuswahlAnsicht = -1;   // result set the schematic shows, -1 default
  // Cross-section series results: one list of chimney-top result copies per cross-section tried
  // (single occupancy), one multiple-occupancy result copy per cross-section (multiple).
  std::vector<std::unique_ptr<CObjektArray>> m_arrQuerschnittErgebnisse;
  CModulListe<CErgebnis_MF> m_arrQuerschnittErgebnisseMF;
  std::int32_t m_nAktWaerme = 0;                    // current heat generator for the input pages
  std::int32_t m_nAktVerb = 0;                      // current connecting piece
  std::int32_t m_nAktSchorn = 0;                    // current chimney section
  std::int32_t m_nStartIndex = 0;                   // start index of the connecting pieces per occupancy
  std::int32_t m_bBerechnet = 0;                    // 1 = holds a valid calculation
  std::int32_t m_bQuerschnittReihe = 0;             // 1 while a cross-section series runs
  std::int32_t m_bKopieNachBerechnung = 1;          // keep a snapshot after the next calculation
  bool m_bCrashFehlerGemeldet = false;              // a failed crash-copy write was told once
  MessageSink m_meldung;                            // the user's message sink (empty = message-box hook)
  QuestionSink m_frage;                             // the user's question sink (empty = message-box hook)
  std::vector<CModul*> m_lstModule;                 // the chain's calculating modules (not owned)
  std::int32_t m_nStartForm = 0;                    // start cross-section of a series: shape code
  double m_dStartDurchmesser = 0.0;                 // start diameter [m]
  double m_dStartSeite1 = 0.0;                      // start first side [m]
  double m_dStartSeite2 = 0.0;                      // start second side [m]
  std::int32_t m_nBelegungsArt = 0;                 // 0 single, 1 multiple occupancy
  std::int32_t m_nVariante = 0;                     // multiple run: 0 pressure, 1 temperature condition
  std::int32_t m_nDateiArtVorgabe = -1;             // file-kind preset
  std::int32_t m_bReiheAbbrechen = 0;               // 1 = cancel the running cross-section series
  std::int32_t m_nRaumModusMF = 0;                  // 1 = one common room for all heat generators
  std::unique_ptr<COpti_E> m_pOptiE;                // measure options of a single occupancy (on demand)
  std::unique_ptr<COpti_M> m_pOptiM;                // measure options of a multiple occupancy (on demand)
  std::int32_t m_nMaxIteration = 500;               // outer pass limit of the multiple run
  bool m_bDinKorrektur = true;                      // correction of the standard procedure on
  std::int32_t m_nIterationMax = 5;                 // attempts per multiple-occupancy stage
  std::int32_t m_nAbbruch = 0;                      // stop code of a multiple run: 2 = stopped by the user
  double m_dIterationswertT = 13.5;                 // iteration value of the temperature-condition variant
  double m_dIterationswertP = 24.0;                 // iteration value of the pressure-condition variant
  double m_dMaxDistance = 0.3;                      // maximum step length the modules read [m]
  CLaufEinstellungen m_LaufEinstellungen;           // of the running (or last) calculation run
  bool m_bLaufOffen = false;                        // a calculation run holds its settings
  CModul* m_pWurzel = nullptr;                      // root of the chain (the chimney top once built)
  std::int32_t m_bGespeichert = 0;                  // set by storing, consumed when the path is set
  std::int32_t m_bGeteilt = 0;                      // a section was split at the breeches piece
  std::int32_t m_nNachBefehl = 0;                   // input command to post after the structure take-over
  std::int32_t m_bHoseOffen = 0;                    // breeches entries could not be placed
  std::int32_t m_nKondensation = 0;                 // condensation mode
  std::int32_t m_nWmin = 0;                         // minimum-velocity mode (kept only)
  std::int32_t m_nGaskonstante = 0;                 // gas-constant mode
  std::int32_t m_nSchichten = 1;                    // wall-layer mode
  std::int32_t m_bEN13384 = 1;                      // always 1
  bool m_bStop = false;                             // the run found no safe solution or hit its limits
  std::int32_t m_nAnzeigeOption = 1;                // kept in the file, set through query 87
  std::int32_t m_nGeleseneVersion = DATEI_VERSION;  // version of the last file read
  std::int32_t m_bBerechnetGelesen = 0;             // calculated flag as read (older files open uncalculated)
  std::int32_t m_bSerialisierung = 0;               // 1 while Serialize runs
  bool m_bSaugerVorberechnung = false;              // fan page's single full-load pre-calculation
  std::unique_ptr<CImportWaerme> m_pImportWaerme;   // key=value transfer import
  std::int32_t m_bBerechnetAnsicht = 0;             // calculated flag the result views read (see SetBerechnet)
  std::int32_t m_nEN13384A3 = 0;                    // [Global] "EN13384A3": group-1 fuels without dew-point increase

 private:
  // Reads `bytes` of the file `path` into this document; on a fault it becomes a new empty
  // calculation and the error propagates.
  void LadeDatei(const std::string& bytes, const std::string& path);
  void LiesProfil();
  void LeereUndo();
  // The file's items after the structure record (loading: reads them into the rebuilt modules).
  void SerializeModule(plat::Archive& ar, int version);
  // Reactions of a loaded document (snapshot, marks of an older calculated file, recalculation).
  void NachDemLaden();
  // Takes the calculation content of `bytes` (a stored document) into this one and keeps the
  // project, remark, place record, start index, program presets, path, undo lists and snapshot.
  void UebernehmeInhalt(const std::string& bytes, const char* name);
  // One undo (rueckwaerts) or redo step.
  bool UndoSchritt(bool rueckwaerts);
  // A query answered by a pointer to text or to a number points into this document; the next
  // such query of the same document overwrites it, so the asker reads it at once.
  std::intptr_t TextAntwort(std::string text);
  std::intptr_t ZahlAntwort(double v);

  Art m_art;
  std::string m_strPfad;
  bool m_bModified = false;
  bool m_bImLauf = false;  // this document's run is in progress
  int m_nUndoTiefe = 10;
  std::deque<std::string> m_undo;  // oldest first
  std::deque<std::string> m_redo;
  std::string m_strKopie;          // snapshot copy as stored bytes; empty: none yet
  bool m_bNurInhalt = false;       // loading for UebernehmeInhalt: no reactions of a loaded file
  std::uint64_t m_nRestBytes = 0;  // bytes after the last item of the file read last
  std::string m_strAntwort;        // the last text answer (TextAntwort)
  double m_dAntwort = 0.0;         // the last number answer (ZahlAntwort)
};
