// Automatic optimisers of measures: after a failed requirement they decide which remedies can
// help, hold the user's choice and apply the chosen ones to the installation.
//
// Every measure is one 32-bit integer (-1 not applicable, 0 offered, 1 chosen) because the
// measure buttons bind to them directly. The optimisers reach the installation through a small
// view of the document's modules, so they do not depend on the document class.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/document_query.h"
#include "foundation/object.h"

class CAufBauE;
class CAufRaum;
class CErgebnis;
class CNebenLuft;
class CSKopf;
class CSauger;
class CSchorn;
class CVerb;
class CWaerme;

// The document's modules as the optimisers see them (none owned).
struct COptiDokument {
  CAufBauE* aufbau = nullptr;
  CSKopf* kopf = nullptr;
  CAufRaum* raum = nullptr;
  CSauger* sauger = nullptr;
  std::vector<CWaerme*> waerme;     // heat generators
  std::vector<CVerb*> verb;         // connecting pieces
  std::vector<CSchorn*> schorn;     // chimney sections
  CNebenLuft* nebenluft = nullptr;  // the secondary-air device

  // What only the document can do. Each operation leaves the arrays of this view describing the
  // document as it is afterwards; a measure whose operation is missing is not carried out.
  // Rebuilds the module arrays and the chain from the structure record (the document's structure
  // building); modules the record asks for beyond the existing ones come last in their array.
  std::function<void()> strukturNeuBauen;
  // Turns every chimney section into a shaft with a liner (the renovation's conversion).
  std::function<void()> schornSanierung;
};

class COpti : public CObject, public CDokumentTeil {
 public:
  enum : std::int32_t { NICHT = -1, ANGEBOTEN = 0, GEWAEHLT = 1 };
  virtual void Analysiere(COptiDokument* dok) = 0;
  virtual void Anwenden() = 0;
  COptiDokument* GetDokument() const { return m_pDok; }

 protected:
  // Arrangement test t: the shaft digit of the arrangement code equals t (0 = not in a shaft).
  static bool Anordnung(const CAufBauE* a, int t);
  // Measures that change the installation the same way in both occupancy kinds.
  void SetzeNass();
  void SetzeKaltFreiDaemmung();
  // The renovation: the chimney becomes a shaft with a liner sized for the flue gas. Only for an
  // installation outside a shaft (arrangement test 0); true when it was carried out.
  bool Saniere();
  COptiDokument* m_pDok = nullptr;
};

// Single occupancy: twelve measures.
class COpti_E : public COpti {
 public:
  enum Massnahme {
    OPTIM,
    EINTRITT,
    SANA_DRUCK,
    ZULUFT,
    SAUGER,
    SCHORNFUA,
    VERBISO,
    KALTFREI,
    BAUWECH,
    NEBVOR,
    KOND,
    SANA_TEMP,
    ANZAHL
  };
  COpti_E() { Zuruecksetzen(); }
  COpti_E(const COpti_E& other) : COpti_E() {
    *this = other;
    SetzeDokument(other.GetDokumentZeiger());  // a copy belongs to the same document
  }
  COpti_E& operator=(const COpti_E& other);
  bool operator==(const COpti_E& other) const;
  bool operator!=(const COpti_E& other) const { return !(*this == other); }
  void Zuruecksetzen();
  void Analysiere(COptiDokument* dok) override;
  // Applies the measures this program can carry out itself; see the source for those that wait
  // for document operations.
  void Anwenden() override;

  std::int32_t m_nMassnahme[ANZAHL];

 private:
  void DruckRegeln(const CErgebnis& r);
  // "Gestaltung Eintritt": a further connecting piece at the chimney inlet (at most three).
  void HaengeVerbAn();
  // "Einbau Nebenluftvorrichtung": the structure gets a secondary-air device of proper size.
  void SetzeNebenluft();
  void TemperaturRegeln(const CErgebnis& r);
};

// A matrix of measures per heat generator, [occupancy - 1][position - 1].
class COptiMatrix {
 public:
  void Erzeuge(int zeilen, int spalten);
  int Zeilen() const { return m_nZeilen; }
  int Spalten() const { return m_nSpalten; }
  // Out-of-range cells read as -1 and ignore writes.
  std::int32_t Get(int i, int j) const;
  void Set(int i, int j, std::int32_t v);
  void Fuelle(std::int32_t v);
  bool operator==(const COptiMatrix& o) const {
    return m_nZeilen == o.m_nZeilen && m_nSpalten == o.m_nSpalten && m_Werte == o.m_Werte;
  }

 private:
  int m_nZeilen = 0;
  int m_nSpalten = 0;
  std::vector<std::int32_t> m_Werte;
};

// Multiple occupancy.
class COpti_M : public COpti {
 public:
  enum DruckMassnahme { D_OPTIM, D_SANA, D_BAUWECH, D_AUFS, D_SAUGER, D_ANZAHL };
  enum TempMassnahme { T_SCHORNFUA, T_VERBISO, T_KALTFREI, T_BAUWECH, T_SANA, T_ANZAHL };
  enum GeschwMassnahme { W_OPTIM, W_SANA, W_SAUGER, W_ANZAHL };

  COpti_M();
  COpti_M(const COpti_M& other) : COpti_M() {
    *this = other;
    SetzeDokument(other.GetDokumentZeiger());  // a copy belongs to the same document
  }
  COpti_M& operator=(const COpti_M& other);
  bool operator==(const COpti_M& other) const;
  bool operator!=(const COpti_M& other) const { return !(*this == other); }
  void Zuruecksetzen();
  void Analysiere(COptiDokument* dok) override;
  void Anwenden() override;
  // "Aufsatz": the structure gets a top attachment, set up on the chimney section that becomes it.
  void SetzeAufsatz();

  std::int32_t m_nDruck[D_ANZAHL];
  COptiMatrix m_Aklap;    // flue damper
  COptiMatrix m_Verbiso;  // insulation of the connecting piece
  COptiMatrix m_Vqueran;  // cross-section adjustment of the connecting piece
  COptiMatrix m_Vhoeh;    // effective height of the connecting piece
  std::int32_t m_nTemp[T_ANZAHL];
  std::int32_t m_nGeschw[W_ANZAHL];
};
