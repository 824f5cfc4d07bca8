// What the calculation engine asks of the document that owns its modules.
//
// The engine sits below the document in the dependency order, so it cannot call the document
// directly. Every module (and every record that needs the document) holds a link to the document
// that owns it; the document answers numbered facts as one integer (pointers included) and holds
// the state of its own calculation run (the operating state being calculated, its calculated
// flag, its switches). Nothing here is process-wide: two documents calculate side by side, each
// module asking its own. A module that belongs to no document asks an empty document that
// answers every query with 0, which the engine reads as "no document", so tests run the formulas
// without one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "foundation/value_context.h"

class CAufBauE;
class CModul;
class CSKopf;
class CWDouble;

// --- numbered document queries -----------------------------------------------------------------

// Codes the engine uses. A double answer is a pointer to one shared double that the next query
// overwrites: read it at once (CDokumentAbfrage::Double does).
enum DocumentQueryCode : int {
  DQ_MEHRFACHBELEGUNG = 2,          // 1 for a multiple occupancy, else 0
  DQ_TEMPERATURBEDINGUNG = 8,       // 1 while the temperature-condition stage of a multiple run runs
  DQ_SKOPF = 9,                     // the chimney top (CSKopf*)
  DQ_EXPONENT_RAUM = 10,            // double*: exponent value of the first multiple-occupancy room, or 0
  DQ_ZUSATZDAEMMUNG = 14,           // the chimney top's additional-insulation setting
  DQ_RAUMLUFTUNABHAENGIG = 15,      // 1 when the combustion-air choice is not 0
  DQ_FOERDERDRUCK_1 = 17,           // double*: first supply-pressure result, or 0
  DQ_PWU = 19,                      // "PWU" flag of the first heat generator
  DQ_DOKUMENT = 37,                 // the document object
  DQ_KONDENSATION = 40,             // condensation mode, 0 off
  DQ_MASSENSTROM_VOLLAST = 42,      // double*: full-load flue-gas mass flow of the first heat generator [kg/s]
  DQ_STATUSFENSTER = 46,            // the calculation status window, or 0
  DQ_EINTRITTSWINKEL_ALLE = 47,     // passes the inlet angles along the tree again; answers 0
  DQ_MAX_BELEGUNG = 48,             // highest occupancy number among the chimney sections
  DQ_NEBENLUFT_POSITION = 49,       // (position 0..6): connecting piece or chimney section at that position
  DQ_AUFBAU = 51,                   // the installation structure (CAufBauE*)
  DQ_GASKONSTANTE = 59,             // gas-constant mode, 0 off
  DQ_FOERDERDRUCK_2 = 61,           // double*: second supply-pressure result, or 0
  DQ_ZETA_AUSTRITT = 64,            // (section): CWDouble* of the outlet's exit coefficient, or 0
  DQ_ZETA_EINTRITT = 65,            // (section): double* of the outlet's inlet coefficient, or 0
  DQ_LAENGE_SCHORNSTEIN = 68,       // double*: sum of L_F + L_K over all chimney sections [m]
  DQ_VERBINDUNG_VON = 70,           // (module): the connecting piece whose upstream link it is, or 0
  DQ_LUFTTEMPERATUR = 73,           // (1 = variant A, other = B): double* driver's combustion-air temperature [°C]
  DQ_MAX_SCHRITTWEITE = 74,         // double*: maximum step length [m]
  DQ_SETZE_LUFTTEMPERATUR = 75,     // (1 or 2, double*): stores the assumed combustion-air temperature
  DQ_WANDSCHICHTEN = 78,            // wall-layer mode
  DQ_AUFSTELLRAUM = 81,             // (occupancy): room-air dependence of that occupancy
  DQ_ORTSNUMMER = 82,               // (place key): stores the site's place key of the place table
  DQ_EINFACHBELEGUNG_SETZEN = 84,   // occupancy kind, then switch to single occupancy
  DQ_MEHRFACHBELEGUNG_SETZEN = 85,  // occupancy kind, then switch to multiple occupancy
  DQ_RECHENKERN = 89,               // (flag): sets the kernel switch of the pipe calculation
  DQ_AUFBAU_LEER = 92,              // CAufBauE::IsLeer
  DQ_DINKORREKTUR = 94              // the correction switch "DinKorrektur"
};

// --- operating-state context ---------------------------------------------------------------------

// Flags of the operating state being calculated (bit values).
enum BetriebszustandFlag : std::int16_t {
  BZ_VOLLLAST = 1,   // full load
  BZ_TEILLAST = 2,   // part load; neither bit: heat generator off
  BZ_NEBENLUFT = 8,  // secondary air active
  BZ_SONDERFALL_64 = 64,
  BZ_SONDERFALL_128 = 128
};

// --- document file version -----------------------------------------------------------------------

// The version every record compares in its Serialize: the stored version while a document is
// read (the document's reader sets it on the archive from the file's header), the current version
// while it is written (then every "version >= n" condition holds). An archive nobody set a
// version on reads as the current version.
inline constexpr int DOKUMENT_VERSION_AKTUELL = 118;
namespace plat {
class Archive;
}
int DokumentVersion(const plat::Archive& ar);

// True when a part guarded by `minVersion` belongs in the archive: always when storing.
bool DokumentVersionAb(const plat::Archive& ar, int minVersion);

// --- the document a module asks ------------------------------------------------------------------

// The answers of one document. The base answers as a document without content: every fact 0, no
// secondary-air device, not calculated, switches off. The calculation document derives from it.
// It is also the calculation state its modules' values show and their edits discard.
class CDokumentAbfrage : public CRechenstand {
 public:
  CDokumentAbfrage() = default;
  CDokumentAbfrage(const CDokumentAbfrage&) = delete;
  CDokumentAbfrage& operator=(const CDokumentAbfrage&) = delete;
  virtual ~CDokumentAbfrage() = default;

  // One numbered fact of this document (DocumentQueryCode); 0 when it has no answer.
  virtual std::intptr_t QueryFact(int code, std::intptr_t a1, std::intptr_t a2) { return 0; }
  // The operating-state description names an active secondary-air device only when the
  // installation structure has one.
  virtual bool HatNebenluftGeraet() { return false; }
  // Calculated flag as the result views and verdicts read it: set after a successful
  // calculation, cleared by every change.
  virtual bool IstBerechnet() const { return false; }
  // The state the document's values read (CRechenstand): whether the document holds a valid
  // calculation, and discarding it when an input changes. The base holds none.
  bool HatBerechnung() const override { return false; }
  void VerwirfBerechnung() override {}
  // [Global] "EN13384A3" (default 0), read by the document at construction: with it on, fuels of
  // group 1 get no dew-point increase.
  virtual int GetEN13384A3() const { return 0; }
  // Tells the user `text` (`type` is a message-box style, MB_OK ...). The owning document routes it
  // to the sink the application gave it; without one it goes to the application's message-box hook
  // (standard error headless). Modules report through here and never open a box themselves.
  virtual void MeldeBenutzer(const std::string& text, unsigned type = 0) const;
  // Asks the user the yes/no question `text` (`type` is a message-box style with MB_YESNO) and
  // answers true for yes. Routed like MeldeBenutzer: the owning document's question sink, else
  // the application's message-box hook.
  virtual bool FrageBenutzer(const std::string& text, unsigned type) const;

  // Flags (BetriebszustandFlag) and index of the operating state being calculated. The driver
  // of this document's run sets them before each walk; every module of the document reads them.
  // The index is -1 for the first state of a new calculation, then 1, 2, ...
  std::int16_t GetBetriebszustandFlags() const { return m_nBetriebsFlags; }
  std::int16_t GetBetriebszustandIndex() const { return m_nBetriebsIndex; }

  // --- typed answers: the one place where an answer becomes a pointer -----------------------------
  std::intptr_t Fakt(int code, std::intptr_t a1 = 0, std::intptr_t a2 = 0) { return QueryFact(code, a1, a2); }
  // A query whose answer points to a double: false (and `out` untouched) when the answer is 0. A
  // double answer points to one shared double that the next query overwrites, so it is read here.
  bool Double(int code, double& out, std::intptr_t a1 = 0, std::intptr_t a2 = 0);
  // The double answer, or `vorgabe` when the document has none.
  double DoubleOder(int code, double vorgabe, std::intptr_t a1 = 0) {
    double x = vorgabe;
    Double(code, x, a1);
    return x;
  }
  bool IstMehrfach() { return QueryFact(DQ_MEHRFACHBELEGUNG, 0, 0) != 0; }
  CAufBauE* Aufbau() { return ZeigerAntwort<CAufBauE>(DQ_AUFBAU); }
  CSKopf* SKopf() { return ZeigerAntwort<CSKopf>(DQ_SKOPF); }
  // The connecting piece or chimney section at a secondary-air position (0..6), or null.
  CModul* NebenluftBezug(int position) { return ZeigerAntwort<CModul>(DQ_NEBENLUFT_POSITION, position); }
  // The outlet's exit coefficient as seen from `abschnitt`, or null.
  const CWDouble* ZetaAustritt(std::intptr_t abschnitt) {
    return ZeigerAntwort<const CWDouble>(DQ_ZETA_AUSTRITT, abschnitt);
  }
  // An object of the asking code handed to the document as a query argument.
  static std::intptr_t Arg(const void* objekt) { return reinterpret_cast<std::intptr_t>(objekt); }

 protected:
  void SetBetriebszustandFlags(std::int16_t flags) { m_nBetriebsFlags = flags; }
  void SetBetriebszustandIndex(std::int16_t index) { m_nBetriebsIndex = index; }

 private:
  template <class T>
  T* ZeigerAntwort(int code, std::intptr_t a1 = 0, std::intptr_t a2 = 0) {
    return reinterpret_cast<T*>(QueryFact(code, a1, a2));
  }
  std::int16_t m_nBetriebsFlags = 0;
  std::int16_t m_nBetriebsIndex = -1;
};

// The empty document that modules of no document ask. It holds no state anyone sets.
CDokumentAbfrage& KeinDokument();

// A document whose answers a caller supplies: for code that builds modules without a calculation
// document (tests, benchmarks, a module file read on its own).
class CDokumentKontext : public CDokumentAbfrage {
 public:
  using Antworten = std::function<std::intptr_t(int code, std::intptr_t a1, std::intptr_t a2)>;
  CDokumentKontext() = default;
  explicit CDokumentKontext(Antworten antworten) : m_Antworten(std::move(antworten)) {}
  std::intptr_t QueryFact(int code, std::intptr_t a1, std::intptr_t a2) override {
    return m_Antworten ? m_Antworten(code, a1, a2) : 0;
  }
  bool HatNebenluftGeraet() override { return m_bNebenluftGeraet; }
  bool IstBerechnet() const override { return m_bBerechnet; }
  bool HatBerechnung() const override { return m_bBerechnet; }
  void VerwirfBerechnung() override { m_bBerechnet = false; }
  int GetEN13384A3() const override { return m_nEN13384A3; }
  using CDokumentAbfrage::SetBetriebszustandFlags;
  using CDokumentAbfrage::SetBetriebszustandIndex;

  Antworten m_Antworten;
  bool m_bNebenluftGeraet = false;
  bool m_bBerechnet = false;
  int m_nEN13384A3 = 0;
};

// The link of a module or record to the document that owns it (not owned). A copy of an object
// keeps the link (a copy made for editing belongs to the same document); assigning one object to
// another keeps the target's link, since the values move but the owner stays. The link is no part
// of an object's value, so it never makes two objects unequal.
class CDokumentVerweis {
 public:
  CDokumentVerweis() = default;
  CDokumentVerweis(const CDokumentVerweis&) = default;
  CDokumentVerweis& operator=(const CDokumentVerweis&) { return *this; }
  bool operator==(const CDokumentVerweis&) const { return true; }

  void Setze(CDokumentAbfrage* dokument) { m_pDokument = dokument; }
  CDokumentAbfrage* Get() const { return m_pDokument; }
  CDokumentAbfrage& operator*() const { return m_pDokument ? *m_pDokument : KeinDokument(); }
  CDokumentAbfrage* operator->() const { return &**this; }

 private:
  CDokumentAbfrage* m_pDokument = nullptr;
};

// Base of the modules and records that ask the document that owns them: the link and the
// shorthands their code uses for the document's answers and run state.
class CDokumentTeil {
 public:
  // The document the object asks: the one it is linked to, else the one of the structure it works
  // for, else KeinDokument.
  CDokumentAbfrage& Dokument() const {
    if (CDokumentAbfrage* d = m_Dokument.Get()) return *d;
    if (CDokumentAbfrage* d = DokumentDesBesitzers()) return *d;
    return KeinDokument();
  }
  // The linked document itself; null when the object belongs to none.
  CDokumentAbfrage* GetDokumentZeiger() const { return m_Dokument.Get(); }
  // Links the object, and the parts it owns that ask too, to `dokument`; its computed values
  // follow (VerbindeWerte).
  virtual void SetzeDokument(CDokumentAbfrage* dokument) {
    m_Dokument.Setze(dokument);
    VerbindeWerte(DokumentRechenstand());
  }
  // Links the values the object's calculation computes to `stand`, the calculation state of the
  // document that owns the object: they show "*" while that document holds no calculation.
  // Default: the object computes none.
  virtual void VerbindeWerte(CRechenstand* stand) {}

  std::intptr_t QueryDocumentFact(int code, std::intptr_t a1 = 0, std::intptr_t a2 = 0) const {
    return Dokument().QueryFact(code, a1, a2);
  }
  bool QueryDocumentDouble(int code, double& out, std::intptr_t a1 = 0, std::intptr_t a2 = 0) const {
    return Dokument().Double(code, out, a1, a2);
  }
  std::int16_t GetBetriebszustandFlags() const { return Dokument().GetBetriebszustandFlags(); }
  std::int16_t GetBetriebszustandIndex() const { return Dokument().GetBetriebszustandIndex(); }
  int GetBerechnet() const { return Dokument().IstBerechnet() ? 1 : 0; }
  int GetEN13384A3() const { return Dokument().GetEN13384A3(); }
  // The calculation state of the object's document, which its values show and their edits
  // discard.
  CRechenstand* DokumentRechenstand() const { return &Dokument(); }

 protected:
  CDokumentTeil() = default;
  CDokumentTeil(const CDokumentTeil&) = default;
  CDokumentTeil& operator=(const CDokumentTeil&) = default;
  virtual ~CDokumentTeil() = default;
  // The document of the installation structure the object works for (null: none).
  virtual CDokumentAbfrage* DokumentDesBesitzers() const { return nullptr; }

  CDokumentVerweis m_Dokument;  // the document that owns the object, not owned
};
