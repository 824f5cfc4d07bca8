// The combo box of the input pages that shows a small picture before each entry.
//
// An entry is one text: what the list shows and the bound value receives comes before the first
// ";", the picture after it ("|n" an icon by number, "@n" a bitmap by number, "@\"name" a bitmap
// by name). An entry that begins with "@" is a heading drawn centred on green. The pictures are
// our own simple drawings, looked up by their resource number or name; one that is missing is
// not drawn, but the text still leaves its room. The room left by the last picture drawn stays
// for the entries drawn after it, so entries without a picture line up with those above them.
#pragma once

#include <string>
#include <vector>

#include "uilib/combo_box.h"

// What an entry text holds.
struct CBildEintrag {
  enum class Bild { Keins, Icon, Bitmap, Gruen };
  std::string text;  // what is shown and stored (up to the ";")
  Bild bild = Bild::Keins;
  int nummer = 0;    // the icon's resource id, or the bitmap's number
  std::string name;  // the bitmap's name
  bool operator==(const CBildEintrag&) const = default;
};
CBildEintrag ZerlegeBildEintrag(const std::string& eintrag);
// The resource id of icon number `n` (1 to 15 are the program's own icons, others the id itself).
int IconRessource(int n);

class CCustComboBox : public CMyComboBox {
 public:
  static constexpr int kEintragHoehe = 32;
  static constexpr int kVersatzIcon = 40;
  static constexpr int kVersatzBitmap = 25;

  CCustComboBox(wxWindow* parent, wxWindowID id);

  // Adds an entry; answers its index.
  int AddItem(const std::string& text);
  // Selects the first entry after `start` whose text begins with `text` (case-sensitive); -1 when
  // the text is empty or none does.
  int FindItemPrefix(int start, const std::string& text);
  // The first-letter search of a typed character: the next entry after the selected one whose
  // first letter is the character (either case), from the top again when there is none.
  int SucheBuchstabe(wchar_t zeichen);

  std::string GetEingabeText() override;
  void SetText(const std::string& text) override;
  std::string GetLBText(int index) const override;

  int TextVersatz() const { return m_nVersatz; }

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override { return kEintragHoehe; }

 private:
  std::vector<std::string> m_Eintraege;  // the full entry texts, in the order added
  mutable int m_nVersatz = 0;            // room before the text [px]
};
