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

#include "calc/installation_structure.h"
#include "document/project.h"
#include "foundation/values.h"

namespace plat {
class Archive;
}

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
  CProjekt m_Projekt;         // project record
  CWString m_Bemerkung;       // remark text
  std::int32_t m_nBildNr = 0;           // key of the chosen places record
  std::int32_t m_nAuswahlAnsicht = -1;  // result set the schematic shows, -1 default
  std::int32_t m_nStartIndex = 0;       // start index of the connecting pieces per occupancy
  std::int32_t m_bBerechnet = 0;        // 1 = holds a valid calculation
  std::int32_t m_nBelegungsArt = 0;     // 0 single, 1 multiple occupancy
  std::int32_t m_nDateiArtVorgabe = -1; // file-kind preset
  std::int32_t m_nRaumModusMF = 0;      // 1 = one common room for all heat generators
  std::int32_t m_nMaxIteration = 500;   // outer pass limit of the multiple run
  bool m_bDinKorrektur = true;          // correction of the standard procedure on
  std::int32_t m_nIterationMax = 5;     // attempts per multiple-occupancy stage
  double m_dIterationswertT = 13.5;     // iteration value of the temperature-condition variant
  double m_dIterationswertP = 24.0;     // iteration value of the pressure-condition variant
  double m_dMaxDistance = 0.3;          // maximum step length the modules read [m]
  std::int32_t m_nKondensation = 0;     // condensation mode
  std::int32_t m_nWmin = 0;             // minimum-velocity mode (kept only)
  std::int32_t m_nGaskonstante = 0;     // gas-constant mode
  std::int32_t m_nSchichten = 1;        // wall-layer mode
  std::int32_t m_bEN13384 = 1;          // always 1
  std::int32_t m_nAnzeigeOption = 1;    // kept in the file, set through query 87
  std::int32_t m_nGeleseneVersion = DATEI_VERSION;  // version of the last file read
  std::int32_t m_bBerechnetGelesen = 0; // calculated flag as read (older files open uncalculated)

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
