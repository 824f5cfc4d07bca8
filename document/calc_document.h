// The calculation document: one whole flue-gas installation (structure with its basic data,
// project, remark, the document's switches) with its file format, its numbered answers to the
// modules, its modified flag and its undo store.
//
// It is plain C++ so that the GUI's document only adapts it. Modules reach it through the
// numbered queries of calc/document_query.h; the document that answers is the one the program
// marked active, or the one being read or written while that runs. Snapshot and undo copies are
// built as copies and never take part in that choice, so a query never reaches an invisible copy.
//
// Undo and the snapshot keep whole documents as their archive bytes: the file layout already
// describes the complete content, and bytes cannot share pointers with the live document.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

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
#include "foundation/object_array.h"
#include "foundation/values.h"

namespace plat {
class Archive;
}
class CWTauscher;
class CImportWaerme;

// An owning array of one module class: the document's heat generators, connecting pieces,
// chimney sections, rooms and junctions. Elements are deleted with the array, in index order.
template <class T>
class CModulListe : public CObjektArray {
 public:
  T* Get(int i) const { return static_cast<T*>(GetAt(i)); }
  T* operator[](int i) const { return Get(i); }
};

class CZenthorDoc {
 public:
  // File version this program writes.
  static constexpr int DATEI_VERSION = 118;
  // Name of the crash-recovery copy in the private temporary folder.
  static constexpr const char* CRASH_DATEI = "ZntTempCalc.$$$";
  enum class Art { Dokument, Kopie };

  explicit CZenthorDoc(Art art = Art::Dokument);
  ~CZenthorDoc();
  CZenthorDoc(const CZenthorDoc&) = delete;
  CZenthorDoc& operator=(const CZenthorDoc&) = delete;

  // --- file format ---
  // Stores or loads the whole document. Loading refuses a file of a newer version
  // (ArchiveError FutureVersion) and any fault throws ArchiveError; callers load into a scratch
  // document (OnOpenDocument does) so that a failed load leaves nothing half read.
  void Serialize(plat::Archive& ar);
  std::string SpeichereBytes();
  void LadeBytes(const std::string& bytes, const std::string& name = "memory");

  // --- lifecycle ---
  void OnNewDocument();
  // Loads `path`; on any fault the document is unchanged and the ArchiveError propagates.
  void OnOpenDocument(const std::string& path);
  // Writes through a temporary sibling and a rename; clears the modified flag.
  void OnSaveDocument(const std::string& path);
  const std::string& GetPathName() const { return m_strPfad; }
  bool IsModified() const { return m_bModified; }
  // Marking modified clears the calculated state, as every change does.
  void SetModifiedFlag(bool modified = true);
  std::unique_ptr<CZenthorDoc> Clone() const { return std::make_unique<CZenthorDoc>(Art::Kopie); }
  void CopyFrom(const CZenthorDoc& other);
  // Default path of an unnamed document in `ordner`, from the project number.
  std::string GetStandardPfad(const std::string& ordner) const;

  // --- crash-recovery copy ---
  static std::string CrashPfad();
  void SchreibeCrashKopie();
  // Offers the crash copy: true when it was loaded. A damaged copy is removed, `fehler` tells
  // why, and the document stays empty. A copy that is not a plain file of ours is refused.
  bool LadeCrashKopie(std::string* fehler = nullptr);
  static void LoescheCrashKopie();

  // --- undo ---
  // Depth 0 or below switches undo off.
  void SetUndoTiefe(int tiefe);
  // Keeps the current state before a change.
  void MerkeFuerUndo();
  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  bool Undo();
  bool Redo();

  // --- numbered queries ---
  std::intptr_t QueryFact(int code, std::intptr_t a1, std::intptr_t a2);
  // The document the program works on (queries go there); null clears it. Copies are refused.
  static void SetAktivesDokument(CZenthorDoc* doc);
  static CZenthorDoc* GetAktivesDokument();

  CGrunddaten& GetGrunddaten() { return m_AufBau.GetGrunddaten(); }
  bool IsMehrfach() const { return m_nBelegungsArt != 0; }
  bool IstKopie() const { return m_art == Art::Kopie; }

  // Program-wide presets of the general-presets dialog (a loaded file sets them).
  static int GetEinschraenkung();
  static void SetEinschraenkung(int v);

  // --- members in declared order ---
  CAufBauE m_AufBau;          // structure with the basic data
  CAufRaum m_AufRaum;         // installation room of a single occupancy
  CModulListe<CWaerme> m_arrWaerme;        // heat generators in building order
  CModulListe<CVerb> m_arrVerb;            // connecting pieces
  CModulListe<CSchorn> m_arrSchorn;        // chimney sections (single: 0 lowest; multiple: 0 topmost)
  CModulListe<CAufRaum_MF> m_arrAufRaumMF; // rooms of the heat generators of a multiple occupancy
  CProjekt m_Projekt;         // project record
  CSKopf m_SKopf;             // chimney top: root of the chain, owns the results
  CNebenLuft m_NebenLuft;     // secondary-air device
  CAbgasAbluft m_AbgasAbluft; // exhaust-air admixture
  CLuftVerbund m_LuftVerbund; // combustion-air room network
  COberflTemp m_OberflTemp;   // surface-temperature check
  CSauger m_Sauger;           // flue-gas fan (not part of the chain)
  // Heat exchanger; held through a pointer so that this header does not need its class.
  std::unique_ptr<CWTauscher> m_pWTauscher;
  CModulListe<CAbzweige> m_arrAbzweige;    // junctions made by the structure building
  CHosenSt m_HosenSt;         // breeches piece
  CWString m_Bemerkung;       // remark text
  std::int32_t m_nBildNr = 0;           // key of the chosen places record
  std::int32_t m_nAuswahlAnsicht = -1;  // result set the schematic shows, -1 default
  // Cross-section series results: one list of chimney-top result copies per cross-section tried
  // (single occupancy), one multiple-occupancy result copy per cross-section (multiple).
  std::vector<std::unique_ptr<CObjektArray>> m_arrQuerschnittErgebnisse;
  CModulListe<CErgebnis_MF> m_arrQuerschnittErgebnisseMF;
  std::int32_t m_nAktWaerme = 0;  // current heat generator for the input pages
  std::int32_t m_nAktVerb = 0;    // current connecting piece
  std::int32_t m_nAktSchorn = 0;  // current chimney section
  std::int32_t m_nStartIndex = 0;       // start index of the connecting pieces per occupancy
  std::int32_t m_bBerechnet = 0;        // 1 = holds a valid calculation
  std::int32_t m_bQuerschnittReihe = 0;     // 1 while a cross-section series runs
  std::int32_t m_bKopieNachBerechnung = 1;  // keep a snapshot after the next calculation
  std::vector<CModul*> m_lstModule;         // the chain's calculating modules (not owned)
  std::int32_t m_nStartForm = 0;            // start cross-section of a series: shape code
  double m_dStartDurchmesser = 0.0;         // start diameter [m]
  double m_dStartSeite1 = 0.0;              // start first side [m]
  double m_dStartSeite2 = 0.0;              // start second side [m]
  std::int32_t m_nBelegungsArt = 0;     // 0 single, 1 multiple occupancy
  std::int32_t m_nVariante = 0;         // multiple run: 0 pressure, 1 temperature condition
  std::int32_t m_nDateiArtVorgabe = -1; // file-kind preset
  std::int32_t m_bReiheAbbrechen = 0;   // 1 = cancel the running cross-section series
  std::int32_t m_nRaumModusMF = 0;      // 1 = one common room for all heat generators
  std::unique_ptr<COpti_E> m_pOptiE;    // measure options of a single occupancy (on demand)
  std::unique_ptr<COpti_M> m_pOptiM;    // measure options of a multiple occupancy (on demand)
  std::int32_t m_nMaxIteration = 500;   // outer pass limit of the multiple run
  bool m_bDinKorrektur = true;          // correction of the standard procedure on
  std::int32_t m_nIterationMax = 5;     // attempts per multiple-occupancy stage
  std::int32_t m_nAbbruch = 0;          // stop code of a multiple run: 2 = stopped by the user
  double m_dIterationswertT = 13.5;     // iteration value of the temperature-condition variant
  double m_dIterationswertP = 24.0;     // iteration value of the pressure-condition variant
  double m_dMaxDistance = 0.3;          // maximum step length the modules read [m]
  CModul* m_pWurzel = nullptr;          // root of the chain (the chimney top once built)
  std::int32_t m_bGespeichert = 0;      // set by storing, consumed when the path is set
  std::int32_t m_bGeteilt = 0;          // a section was split at the breeches piece
  std::int32_t m_nNachBefehl = 0;       // input command to post after the structure take-over
  std::int32_t m_bHoseOffen = 0;        // breeches entries could not be placed
  std::int32_t m_nKondensation = 0;     // condensation mode
  std::int32_t m_nWmin = 0;             // minimum-velocity mode (kept only)
  std::int32_t m_nGaskonstante = 0;     // gas-constant mode
  std::int32_t m_nSchichten = 1;        // wall-layer mode
  std::int32_t m_bEN13384 = 1;          // always 1
  bool m_bStop = false;                 // the run found no safe solution or hit its limits
  std::int32_t m_nAnzeigeOption = 1;    // kept in the file, set through query 87
  std::int32_t m_nGeleseneVersion = DATEI_VERSION;  // version of the last file read
  std::int32_t m_bBerechnetGelesen = 0; // calculated flag as read (older files open uncalculated)
  std::int32_t m_bSerialisierung = 0;   // 1 while Serialize runs
  bool m_bSaugerVorberechnung = false;  // fan page's single full-load pre-calculation
  std::unique_ptr<CImportWaerme> m_pImportWaerme;  // key=value transfer import

 private:
  void LiesProfil();
  void LeereUndo();

  Art m_art;
  std::string m_strPfad;
  bool m_bModified = false;
  int m_nUndoTiefe = 20;
  std::deque<std::string> m_undo;  // oldest first
  std::deque<std::string> m_redo;
};
