// Choice lists that exchange their selected index with an integer value of the data object, as
// the set-up pages of the structure use them: index 0 is the first entry (plus an offset where
// the list starts at 1). A value outside the list shows no selection; no selection stores
// nothing, so the value stays as it was.
#pragma once

#include <string>
#include <vector>

class wxWindow;
class CWShort;

struct CListIndex {
  int id = 0;               // the list's control id
  CWShort* wert = nullptr;  // the value it edits
  int versatz = 0;          // value = index + versatz
};

// The store (1) or show (0) pass over `felder`, on the lists of `seite` (wxItemContainer).
void TauscheListIndex(wxWindow& seite, const std::vector<CListIndex>& felder, int store);
// Empties list `id` of `seite` and adds `eintraege`.
void FuelleListe(wxWindow& seite, int id, const std::vector<std::string>& eintraege);
