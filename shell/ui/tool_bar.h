// The main frame's tool bar: the program's 25-entry button table (separators included), each
// button with its text from the string table; the tender button only while [VELK] "VELK" is set.
// The print button has a drop-down with the two report printers.
#pragma once

#include <wx/toolbar.h>

#include <functional>
#include <string>
#include <vector>

#include "document/commands.h"

class wxMenu;

class CStandardToolBar : public wxToolBar {
 public:
  static constexpr int kDruckenId = qkcmd::ID_DRUCKEN;
  static constexpr int kTrenner = 1;  // a separator in the table

  // The table of the tool bar: commands in order, kTrenner for a separator.
  static const std::vector<int>& Tabelle();
  // The position of `befehl` in the table (from 0), or -1.
  static int Index(int befehl);
  // How many entries of the table the bar uses: 25 with the tender button, else 24.
  static int Eintraege(bool mitAngebot);

  explicit CStandardToolBar(wxWindow* eltern);

  // The buttons made (separators not counted).
  int Knoepfe() const { return m_nKnoepfe; }
  // The print button's drop-down (menu 436), owned by the bar; null without the button.
  wxMenu* DruckerMenue() const;
  // The width a caption may take [px]: the button's share of the screen.
  int KnopfBreite() const { return m_nKnopfBreite; }

 private:
  // Makes the first `n` entries of the table, each button captioned by `beschrifte` (its text).
  void Baue(int n, const std::function<std::string(const std::string&)>& beschrifte);

  int m_nKnoepfe = 0;
  int m_nKnopfBreite = 0;
};
