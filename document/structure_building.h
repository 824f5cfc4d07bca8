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

// A rectangle in navigator units. A point is inside when it lies on the left or top edge or
// between the edges; the right and bottom edges belong to the neighbour, so that two rectangles
// that touch never both answer one point.
struct CNavRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Enthaelt(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool IstLeer() const { return left >= right || top >= bottom; }
  // Left below right and top below bottom, whichever way the corners were given.
  CNavRect Normalisiert() const;
  CNavRect Vereinigung(const CNavRect& r) const;
  bool operator==(const CNavRect&) const = default;
};

// A clickable element of the multiple-occupancy schematic, which is laid out by the drawing as a
// whole rather than node by node: the drawing records where each element went.
struct CNavPosM {
  int m_nBelegung = 0;   // occupancy number
  int m_nPosition = 0;   // position within the occupancy, 0 when none
  int m_nNachricht = 0;  // click message
  int m_nPrompt = 0;     // string id of the status-bar prompt
  int m_nTyp = 0;        // element kind (CNavigate::Typ)
  CNavRect m_rc;         // normalized, in unshifted navigator units
};

class CNavigate {
 public:
  // Node kinds in the names of the schematic's node classes.
  enum Art : int {
    NAV_KOPF = 0,        // root of a multiple occupancy (classic schematic)
    NAV_KOPF_NEU = 1,    // root
    NAV_SCHORN_NEU = 2,  // chimney section, number = section number
    NAV_ROHR_NEU = 3,    // connecting piece
    NAV_SAMMLER = 4,     // connecting piece of kind 6: collector piece
    NAV_WRZ_NEU = 5,     // heat generator
    NAV_NEB_NEU = 6,     // secondary-air device
    NAV_ABZWEIGE = 7,    // junction
    NAV_ABGAS_ABL = 8,   // exhaust-air opening
    NAV_WTAUSCHER = 9,   // heat exchanger
    NAV_HOSE_NEU = 10    // breeches piece
  };

  // Element kinds: what a click opens. The view turns them into the input command of the element.
  enum Typ : int {
    TYP_KEIN = 0,
    TYP_ABZWEIG = 1,
    TYP_WRZ = 2,
    TYP_NEBENLUFT = 3,
    TYP_SCHORN = 4,
    TYP_ROHR = 5,
    TYP_SAMMLER = 6,
    TYP_KOPF = 7,
    TYP_WTAUSCHER = 8,
    TYP_ABLUFT = 9,
    TYP_SAUGER = 10  // the fan on the chimney top (hover and click only)
  };
  // Message posted on a click on an element (the first user message + 7).
  static constexpr int NAV_KLICK_NACHRICHT = 1031;

  CNavigate(int art, int nummer = 0, CModul* modul = nullptr);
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

  // Adds the heat generators (kind 2), chimney sections (kind 4) and connecting pieces (kind 5;
  // collector pieces are not counted) of the tree to the counters.
  void CountNodes(int& waerme, int& schorn, int& verb) const;
  // Gives every node of element kind `typ` the selected flag `wert` (index 0), or only the node
  // whose index is `index`; the walk of a chain stops at that node.
  void SelectByKind(int typ, int index, int wert);
  void ClearSelection();
  // Multiple occupancy: the head node remembers the element under edit by kind, occupancy and
  // position; GetSelectionIf answers the selected flag when the key matches, else 0.
  void SetNodeKey(int typ, int belegung, int position, int wert);
  int GetSelectionIf(int typ, int belegung, int position) const;
  // A node followed by the first collector section reacts as one area with it: both get the
  // union of their hit rectangles.
  void JoinSplitRects();
  void ClearMarkers() { m_lstMarker.clear(); }
  // " %d" of the index, appended to the prompt.
  std::string GetIndexText() const;
  // The first node whose hit rectangle contains the point, in the order node, next, branch.
  CNavigate* HitTest(int x, int y);
  // The first marker containing (x + shift, y). `versatz` comes in as the host's offset code
  // (-200 main view, -1 input-page control) and goes out as the shift that undoes the drawing's.
  const CNavPosM* HitTestList(int x, int y, int& versatz) const;
  // Element kind, click message and prompt that the node class gives.
  static int TypVonArt(int art, int nummer);
  static int PromptVonTyp(int typ);
  bool IstMehrfachKopf() const { return m_bMehrfach; }

  int m_nArt;
  int m_nNummer;                            // section or position number the node shows (the index)
  CModul* m_pModul;                         // module whose values the node shows, not owned (may be null)
  bool m_bImSchornstein = false;            // secondary-air device: sits in the chimney
  bool m_bUnterEintritt = false;            // secondary-air device: below the connecting piece's inlet
  int m_nBelegungen = 0;                    // root: occupancies shown
  std::unique_ptr<CNavigate> m_pNaechster;  // next node upstream
  std::unique_ptr<CNavigate> m_pZweig;      // junction: its branch
  bool m_bZweigZu = false;                  // junction: branch closed by a source node

  // What the last drawing left and what the master dialog marks.
  CNavRect m_rcHit;                         // hit rectangle of the last drawing, zero before it
  std::vector<CNavPosM> m_lstMarker;        // head node of a multiple occupancy: clickable elements
  const void* m_pOhneMarkierung = nullptr;  // window in which the selection frame is not drawn
  int m_nNachricht = 0;                     // click message, 0 = the node does not react
  int m_nPrompt = 0;                        // string id of the status-bar prompt
  int m_bSelektiert = 0;                    // 1 while the element is open in the master dialog
  int m_nTyp = TYP_KEIN;                    // element kind; the head node's is overwritten by SetNodeKey
  bool m_bMehrfach = false;                 // head node of a multiple occupancy
  std::vector<int> m_arrBelegungWrz;        // head node: heat generators per occupancy
  int m_nSelBelegung = 0;                   // selection key: occupancy
  int m_nSelPosition = 0;                   // selection key: position
  bool m_bBreit = false;                    // multiple occupancy laid out wide (set by the drawing)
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
  int art = 0;                            // 0 secondary-air device, 1 breeches piece, 2 heat exchanger
  bool schornstein = false;               // the parts are chimney sections (else connecting pieces)
  // The cross-section of the second part after a breeches piece: proposed before the dialog,
  // taken from it after (form 0 round with diameter d, else sides a and b) [m].
  int form = 0;
  double d = 0.0, a = 0.0, b = 0.0;
};

// Dialog hooks of the join and split operations (the GUI registers them).
struct CStrukturDialoge {
  // Yes/no question before two sections are joined: the fitting kind (0 secondary-air device,
  // 1 breeches piece, 2 heat exchanger) and the kind of section (0 connecting piece, 1 chimney).
  // True = join.
  std::function<bool(int art, int abschnitt)> zusammenfuehren;
  // The split dialog on prefilled data; true = OK with the edited data.
  std::function<bool(CSplitDaten& daten)> teilen;
};

// Registers the hooks; returns the previous set so that a test can restore it.
CStrukturDialoge RegistriereStrukturDialoge(CStrukturDialoge dialoge);
const CStrukturDialoge& GetStrukturDialoge();
