/*
 * Draws 56 by 36 pixel button pictures in memory, looked up by name. OptionenKnopfBilder builds
 * three names from one stem, and OptionenBild splits each into stem and state letter, rejects what
 * Bekannt does not find in the three constant tables and passes the rest to Zeichne. Zeichne
 * paints the ground, then the motif of the table holding the stem, and Rahmen adds the border
 * last. Nothing is cached, so each call draws afresh.
 */
#include "extension_ui/option_pictures.h"

#include <wx/dcmemory.h>

#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr int kBreite = 56;
constexpr int kHoehe = 36;

// A colour stem and its colour.
struct Farbe {
  // Includes the trailing underscore, because lookups compare the whole name less its state
  // letter.
  std::string_view stamm;
  unsigned char r, g, b;
};
constexpr std::array<Farbe, 7> kFarben{{{"ROT_", 178, 40, 30},
                                        {"ROT2_", 178, 40, 30},
                                        {"SCHWARZ_", 30, 30, 30},
                                        {"SCHWARZ3_", 30, 30, 30},
                                        {"EDELSTAHL_", 190, 196, 200},
                                        {"BRAUN_", 110, 70, 35},
                                        {"WEISS_", 250, 250, 250}}};

// A roof-pitch stem and the pitch it shows [degrees]; -1 for no roof duct.
struct Winkel {
  std::string_view stamm;
  // Any negative value selects the plain stroke instead of the slope and pipe.
  double grad;
};
constexpr std::array<Winkel, 6> kWinkel{{{"DACH_KEINE_", -1.0},
                                         {"DACH_0_5_", 3.0},
                                         {"DACH_5_30_", 18.0},
                                         {"DACH_30_45_", 38.0},
                                         {"FLACH_DACH_", 0.0},
                                         {"SCHRAEG_DACH_", 35.0}}};

// The short sign of every other stem.
struct Zeichen {
  std::string_view stamm;
  // UTF-8, since some signs lie outside ASCII; Zeichne must convert it accordingly.
  const char* text;
};
constexpr std::array<Zeichen, 19> kZeichen{{{"SCHORNFUA_", "U -"},
                                            {"ABGLA_", "U +"},
                                            {"PRUEFOEF_", "P 2"},
                                            {"VERSCHLEIF_", "~"},
                                            {"WRZ_BRE_", "BW"},
                                            {"WRZ_GEB_", "GB"},
                                            {"WRZ_ATM_", "AT"},
                                            {"OEL_GAS_", "Ö/G"},
                                            {"BR_SONST_", "..."},
                                            {"NT_", "≤200"},
                                            {"HT_", ">200"},
                                            {"DACHPFANNE_", "OP"},
                                            {"KRONAL_", "KA"},
                                            {"BETON_", "B"},
                                            {"HOLZ_", "H"},
                                            {"L30_", "L30"},
                                            {"L90_", "L90"},
                                            {"TWK_", "TWK"},
                                            {"B_87_", "B87"}}};

enum class Zustand { Oben, Unten, Aus };

// Light edges at top left and dark ones at bottom right look raised; swapping the two pens makes
// the button look pressed.
void Rahmen(wxMemoryDC& dc, Zustand z) {
  const wxColour hell(255, 255, 255), dunkel(96, 96, 96);
  const bool unten = z == Zustand::Unten;
  dc.SetPen(wxPen(unten ? dunkel : hell, 2));
  dc.DrawLine(1, kHoehe - 2, 1, 1);
  dc.DrawLine(1, 1, kBreite - 2, 1);
  dc.SetPen(wxPen(unten ? hell : dunkel, 2));
  dc.DrawLine(kBreite - 2, 1, kBreite - 2, kHoehe - 2);
  dc.DrawLine(kBreite - 2, kHoehe - 2, 1, kHoehe - 2);
  if (unten) {
    dc.SetPen(wxPen(wxColour(0, 90, 170), 2));
    // Without the transparent brush the rectangle would be filled and cover the motif already
    // drawn.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(4, 4, kBreite - 8, kHoehe - 8);
  }
}

wxBitmap Zeichne(std::string_view stamm, Zustand z) {
  wxBitmap bild(kBreite, kHoehe, 24);
  wxMemoryDC dc(bild);
  const bool aus = z == Zustand::Aus;
  const wxColour grund = z == Zustand::Unten ? wxColour(200, 214, 230) : wxColour(228, 228, 228);
  dc.SetBackground(wxBrush(grund));
  // A new bitmap's pixels are undefined until cleared.
  dc.Clear();
  const wxColour linie = aus ? wxColour(160, 160, 160) : wxColour(20, 20, 20);
  for (const auto& f : kFarben) {
    if (f.stamm != stamm) continue;
    wxColour c(f.r, f.g, f.b);
    // One third colour and two thirds grey 200: red 178 becomes (178 + 400) / 3 = 192.
    if (aus) c = wxColour((f.r + 2 * 200) / 3, (f.g + 2 * 200) / 3, (f.b + 2 * 200) / 3);
    dc.SetPen(wxPen(linie));
    dc.SetBrush(wxBrush(c));
    dc.DrawRoundedRectangle(12, 8, kBreite - 24, kHoehe - 16, 3);
  }
  for (const auto& w : kWinkel) {
    if (w.stamm != stamm) continue;
    dc.SetPen(wxPen(linie, 2));
    if (w.grad < 0) {
      dc.DrawLine(14, kHoehe / 2, kBreite - 14, kHoehe / 2);  // a plain stroke: no roof duct
    } else {
      const double rad = w.grad * M_PI / 180.0;
      const int dx = 20;
      // For 38 degrees, 20 * tan gives 15.6, rounded to 16, so the line runs from y 26 up to y 10.
      const int dy = static_cast<int>(std::lround(dx * std::tan(rad)));
      dc.DrawLine(kBreite / 2 - dx, kHoehe - 10, kBreite / 2 + dx, kHoehe - 10 - dy);
      dc.SetPen(wxPen(aus ? linie : wxColour(120, 120, 120), 3));
      // Half of dy is the line's height at mid-width, so the pipe's foot meets the roof: with dy
      // 16 it runs from y 4 to y 18.
      dc.DrawLine(kBreite / 2, kHoehe - 10 - dy / 2 - 14, kBreite / 2, kHoehe - 10 - dy / 2);  // the pipe
    }
  }
  for (const auto& s : kZeichen) {
    if (s.stamm != stamm) continue;
    dc.SetTextForeground(linie);
    dc.SetFont(wxFontInfo(10).Bold());
    const wxString text = wxString::FromUTF8(s.text);
    // Measured after SetFont, as the extent depends on the font selected in the DC.
    const wxSize g = dc.GetTextExtent(text);
    dc.DrawText(text, (kBreite - g.x) / 2, (kHoehe - g.y) / 2);
  }
  Rahmen(dc, z);
  // Releases the bitmap from the DC before it is handed out.
  dc.SelectObject(wxNullBitmap);
  return bild;
}

// Must search the same tables as Zeichne; a stem accepted here but drawn by no loop would give an
// empty framed button.
bool Bekannt(std::string_view stamm) {
  for (const auto& f : kFarben)
    if (f.stamm == stamm) return true;
  for (const auto& w : kWinkel)
    if (w.stamm == stamm) return true;
  for (const auto& s : kZeichen)
    if (s.stamm == stamm) return true;
  return false;
}

}  // namespace

wxBitmap OptionenBild(const std::string& name) {
  // Also keeps size() - 1 and back() valid for an empty name.
  if (name.size() < 2) return wxNullBitmap;
  // "ROT_D" splits into "ROT_" and 'D'; a bare "ROT_" leaves "ROT", which is unknown.
  const std::string_view stamm(name.data(), name.size() - 1);
  if (!Bekannt(stamm)) return wxNullBitmap;
  switch (name.back()) {
    case 'U': return Zeichne(stamm, Zustand::Oben);
    case 'D': return Zeichne(stamm, Zustand::Unten);
    case 'X': return Zeichne(stamm, Zustand::Aus);
    default: return wxNullBitmap;
  }
}

// An unknown stem raises no error: all three bitmaps are then invalid.
CKnopfBilder OptionenKnopfBilder(const std::string& stamm) {
  CKnopfBilder b;
  b.oben = OptionenBild(stamm + "U");
  b.unten = OptionenBild(stamm + "D");
  b.aus = OptionenBild(stamm + "X");
  return b;
}
