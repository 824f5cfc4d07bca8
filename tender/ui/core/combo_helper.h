// The combo-box operations many dialogs share, over a plain list of texts with a selection, so
// that they hold without a widget; the windows copy the list into their combo box.
#pragma once

#include <string>
#include <vector>

namespace velkui {

struct CTextListe {
  std::vector<std::string> eintraege;
  int auswahl = -1;  // -1: nothing selected
};

class CComboHelper {
 public:
  // Works on `liste`; null makes every operation do nothing (texts are empty).
  void Attach(CTextListe* liste) { m_pListe = liste; }

  // The selected entry's text; empty when nothing is selected.
  std::string GetSelText() const;
  // Selects the first entry whose text, read as a number after its first comma became a point,
  // equals `wert` exactly; nothing changes when none does.
  void SelectValue(double wert);
  // Refills the list from `text` split at `trenner` (pieces trimmed with `trimmen`); empty pieces
  // count, but not an empty last piece after the final separator. With `auswahlHalten` the entry
  // with the text selected before is selected again (else the index selected before).
  void FillFromString(const std::string& text, char trenner, bool trimmen, bool auswahlHalten);
  // Selects the entry equal to `text` (both trimmed); -1 when none is.
  void SelectText(const std::string& text);
  // Inserts the pieces the list does not hold in the order of their leading whole numbers.
  void InsertSorted(const std::string& text, char trenner, bool trimmen);

 private:
  CTextListe* m_pListe = nullptr;
};

// The number at the start of `text` as the C runtime's atof reads it after the first comma became
// a point (an entry with two commas is read up to its second); 0 when there is none.
double KommaZahl(const std::string& text);
// The whole number at the start of `text` (atoi); 0 when there is none.
int FuehrendeZahl(const std::string& text);

}  // namespace velkui
