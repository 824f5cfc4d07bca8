// The value balloon of the installation schematic: when the mouse rests on a module, a cyan
// speech balloon with a pointer towards the module lists the module's values (label, "=", value,
// unit). The module supplies the lines; this part collects them, places the balloon inside the
// view and draws it on the canvas. The main view draws it as an overlay, so it needs no window of
// its own, and everything here runs without a display.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/canvas.h"
#include "uilib/core/diagram_axes.h"

class CQUARNBase;

// Where a heading too wide for the balloon is split into two lines: the last blank after which the
// first line still fits (`passt`), else the first blank; never a blank between a number and the
// unit after it ("Stahlblech 2 mm" keeps "2 mm" together). npos when no blank may split it.
std::size_t KopfUmbruch(const std::string& kopf, const std::function<bool(const std::string&)>& passt);

struct CWerteZeile {
  std::string label;
  std::string wert;
  std::string einheit;
};

class CWndWerteInfo {
 public:
  // Lines asked of one module at most; a module that never ends its list stops here.
  static constexpr int kMaxZeilen = 200;
  // Node kind whose balloon lists only its lines from 100 on.
  static constexpr int kKnotenNurAb100 = 7;

  // Collects the lines of `modul` for the display selector `selektor`.
  void SammleZeilen(CQUARNBase& modul, int selektor, int knotenArt);
  // Places the balloon `breite` wide next to the module rectangle `modul` (layout units, y up,
  // layout `layoutB` x `layoutH`) inside a view of `clientB` x `clientH` pixels.
  void Platziere(int breite, const CDiagRect& modul, int layoutB, int layoutH, int clientB, int clientH);
  // Collects and places (the navigator's show operation).
  void Zeige(CQUARNBase& modul, int breite, int spaltenBezug, int selektor, const CDiagRect& modulRechteck,
             int knotenArt, int layoutB, int layoutH, int clientB, int clientH);
  // Draws the balloon with its top-left corner at the rectangle's place in view coordinates.
  void Zeichne(plat::report::Canvas& canvas) const;
  plat::report::Font Schrift() const;
  // Width and height of the layout the schematic's rectangles are given in: 1250 for a single
  // occupancy and for up to five occupancies, else 250 per occupancy.
  static int LayoutGroesse(bool mehrfach, int belegungen) {
    return mehrfach && belegungen >= 6 ? 250 * belegungen : 1250;
  }

  std::vector<CWerteZeile> m_Zeilen;
  int m_nZeilenhoehe = 18;    // [pixels]
  int m_nSpaltenBezug = 222;  // reference width of the value columns
  CDiagRect m_Rechteck;       // in the view's client pixels
  int m_nSeite = 0;           // 0 above the module (pointer down), 1 left of it (pointer right)
  int m_nVerschiebung = 0;    // how far the balloon was pushed down to stay inside the view
  bool m_bSichtbar = false;
  double m_dSchriftHoehe = 15;  // [pixels]: Arial 11 pt on the screen
};

// When the balloon may appear: the view's timer ticks every 500 ms and the balloon shows once
// the mouse has rested on a module for three ticks, never while a module's input dialog is open
// (it shows at the first tick after the dialog closed). Any mouse move starts the count again.
class CWerteInfoWartezeit {
 public:
  static constexpr int kRuhigeTakte = 3;
  // The mouse moved; `ueberModul` tells whether it rests on a module now.
  void MausBewegt(bool ueberModul) {
    m_nTakte = 0;
    m_bUeberModul = ueberModul;
  }
  // One timer tick; true when the balloon is to be shown now.
  bool Takt(bool modulDialogOffen) {
    ++m_nTakte;
    if (!m_bUeberModul || modulDialogOffen || m_nTakte < kRuhigeTakte) return false;
    m_nTakte = 0;
    return true;
  }

 private:
  int m_nTakte = 0;
  bool m_bUeberModul = false;
};
