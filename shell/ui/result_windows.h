// The main view's result windows after a calculation: the cross-section table of an
// optimisation and the result information. Both are modeless; they tell their owner through
// callbacks what the user did (a row chosen, the table closed with or without keeping the row,
// the information closed, the measures asked for).
#pragma once

#include <wx/vlbox.h>

#include <functional>
#include <string>
#include <vector>

#include "uilib/quarn_dialog.h"

// The rows of the cross-section table, kept sorted by their text: green where the proof holds, red
// where a "-" says it fails; the chosen row white with its text in the row's colour.
class CLBQtabStd : public wxVListBox {
 public:
  static constexpr int kTabstopp = 60;  // [pixels]

  explicit CLBQtabStd(wxWindow* eltern);
  // Inserts the row at its sorted place and answers that place.
  int AddItem(const std::string& text);
  void DeleteAllItems();
  const std::string& Text(int i) const { return m_Zeilen[std::size_t(i)]; }
  int Anzahl() const { return int(m_Zeilen.size()); }
  // Background and text colour a row is drawn in.
  static wxColour Hintergrund(const std::string& text, bool gewaehlt);
  static wxColour Schrift(const std::string& text, bool gewaehlt);

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;

 private:
  std::vector<std::string> m_Zeilen;
};

class CDlgQTab : public CQUARNDialog {
 public:
  // `form` and `d`, `a`, `b`: the cross-section saved before the optimisation.
  CDlgQTab(wxWindow* eltern, int form, double d, double a, double b);

  // Fills the rows (one per candidate, in the candidates' order) and selects the candidate
  // `gewaehlt` (without telling the owner).
  void Fuelle(const std::vector<std::string>& zeilen, int gewaehlt);
  CLBQtabStd& Liste() { return *m_pListe; }
  // The candidate a row of the sorted list stands for (-1 for none).
  int Kandidat(int listenZeile) const;
  // The legend of a multiple occupancy's margin texts.
  void MehrfachLegende();

  // A row was chosen: the index of its candidate (the list itself is sorted by text, so its
  // positions are not the candidates').
  std::function<void(int kandidat)> zeileGewaehlt;
  // The table closes: `behalten` for "Schließen" (keep the chosen row), false for Escape and the
  // close box (back to the old cross-section).
  std::function<void(bool behalten)> geschlossen;

 private:
  void Schliessen(bool behalten);
  CLBQtabStd* m_pListe = nullptr;
  std::vector<int> m_Kandidaten;  // candidate index per list row
};

class CDlgInfo : public CQUARNDialog {
 public:
  explicit CDlgInfo(wxWindow* eltern);
  void SetzeText(const std::string& text);
  std::string Text() const;

  std::function<void()> geschlossen;
  // "&Maßnahme...": stays disabled until the owner can show the measures.
  std::function<void()> massnahmen;

 private:
  void Schliessen();
};
