// The node tree of the installation schematic and the questions the structure operations ask.
//
// The structure building decides which nodes the schematic shows and in which order; drawing them
// is the GUI's. A node is therefore plain data: its kind, the number it shows, the module whose
// values it shows and two placement flags. Junction nodes hold their branch as a chain of its own,
// so that the tree has the same shape as the module chain it pictures.
//
// Joining and splitting pipe sections ask the user through dialogs. The core must run without a
// display, so the dialogs are reached through hooks that the GUI registers; without a hook a join
// is confirmed (the structure change that asked for it stands) and a split is cancelled (nothing
// is changed behind the user's back).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/single_resistances.h"

class CModul;

class CNavigate {
 public:
  // Node kinds in the names of the schematic's node classes.
  enum Art : int {
    NAV_KOPF = 0,         // root of a multiple occupancy (classic schematic)
    NAV_KOPF_NEU = 1,     // root
    NAV_SCHORN_NEU = 2,   // chimney section, number = section number
    NAV_ROHR_NEU = 3,     // connecting piece
    NAV_SAMMLER = 4,      // connecting piece of kind 6: collector piece
    NAV_WRZ_NEU = 5,      // heat generator
    NAV_NEB_NEU = 6,      // secondary-air device
    NAV_ABZWEIGE = 7,     // junction
    NAV_ABGAS_ABL = 8,    // exhaust-air opening
    NAV_WTAUSCHER = 9,    // heat exchanger
    NAV_HOSE_NEU = 10     // breeches piece
  };

  CNavigate(int art, int nummer = 0, CModul* modul = nullptr) : m_nArt(art), m_nNummer(nummer), m_pModul(modul) {}
  ~CNavigate();
  CNavigate(const CNavigate&) = delete;
  CNavigate& operator=(const CNavigate&) = delete;

  // Appends `knoten` at the end of the sibling chain of `wurzel`; inside an open junction node it
  // continues in the junction's branch, which a source node (heat generator, secondary-air
  // device, exhaust-air opening) closes. An empty root takes the node. Walks the whole tree;
  // CNavigateEnde appends many nodes in constant time each.
  static void AppendNode(std::unique_ptr<CNavigate>& wurzel, std::unique_ptr<CNavigate> knoten);
  // Deletes the tree (iteratively, so that long chains cannot exhaust the stack).
  static void DeleteTree(std::unique_ptr<CNavigate>& wurzel);
  // The nodes in drawing order: each node, a junction's branch right after the junction.
  template <class F>
  void FuerAlle(F&& f) const {
    for (const CNavigate* k = this; k != nullptr; k = k->m_pNaechster.get()) {
      f(*k);
      if (k->m_pZweig) k->m_pZweig->FuerAlle(f);
    }
  }

  int m_nArt;
  int m_nNummer;                  // section or position number the node shows
  CModul* m_pModul;               // module whose values the node shows, not owned (may be null)
  bool m_bImSchornstein = false;  // secondary-air device: sits in the chimney
  bool m_bUnterEintritt = false;  // secondary-air device: below the connecting piece's inlet
  int m_nBelegungen = 0;          // root: occupancies shown
  std::unique_ptr<CNavigate> m_pNaechster;  // next node upstream
  std::unique_ptr<CNavigate> m_pZweig;      // junction: its branch
  bool m_bZweigZu = false;                  // junction: branch closed by a source node
};

// The end of a node tree that is being built: appends as CNavigate::AppendNode does, but
// remembers where the last node went and which junction nodes were open on the way there, so that
// building a tree of n nodes takes linear time. The tree may change between appends only at its
// last node; a rebuilt tree needs a new end.
class CNavigateEnde {
 public:
  explicit CNavigateEnde(std::unique_ptr<CNavigate>& wurzel) : m_pWurzel(&wurzel), m_pSlot(&wurzel) {}
  void AppendNode(std::unique_ptr<CNavigate> knoten);

 private:
  std::unique_ptr<CNavigate>* m_pWurzel;
  std::unique_ptr<CNavigate>* m_pSlot;  // slot of the last node appended (or the root)
  std::vector<CNavigate*> m_offen;      // open junction nodes on the way to m_pSlot, outermost first
};

// What the split dialog shows and returns: both parts' lengths [m], heights [m] and resistances.
struct CSplitDaten {
  double dGesamtL = 0.0, dGesamtH = 0.0;  // sums of both parts [m]
  double dL[2] = {0.0, 0.0};              // length of the first and second part [m]
  double dH[2] = {0.0, 0.0};              // height of the first and second part [m]
  CZeta zeta[2];                          // resistances of the first and second part
};

// Dialog hooks of the join and split operations (the GUI registers them).
struct CStrukturDialoge {
  // Yes/no question before two sections are joined: the fitting kind (0 secondary-air device,
  // 1 breeches piece, 2 heat exchanger) and the value for the text. True = join.
  std::function<bool(int art, double wert)> zusammenfuehren;
  // The split dialog on prefilled data; true = OK with the edited data.
  std::function<bool(CSplitDaten& daten)> teilen;
};

// Registers the hooks; returns the previous set so that a test can restore it.
CStrukturDialoge RegistriereStrukturDialoge(CStrukturDialoge dialoge);
const CStrukturDialoge& GetStrukturDialoge();
