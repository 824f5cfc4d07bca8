// Arbitrary bytes as an air-flue transfer: every text is either refused with a message or read
// into an occupancy within its bounds, and the installation text built from that occupancy reads
// back, through the same reader, as the same occupancy.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tagtext/tag_parser.h"
#include "tender/model/project_record.h"
#include "tender/ui/core/las_transfer.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

// "%f" keeps six decimals: equal within half a unit of the last one (and the rounding of a large
// value's digits).
bool Gleich(double a, double b) { return std::fabs(a - b) <= 5e-7 + 1e-12 * std::fabs(a); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  velkui::CLasTransfer t;
  std::string fehler;
  if (!velkui::LeseLasTransfer(text, t, fehler)) {
    Check(!fehler.empty());
    return 0;
  }
  const velkui::CLasBelegung& b = t.Belegung;
  Check(b.Belegungen() >= 1 && b.Belegungen() <= velkui::kLasBelegungenMax);
  for (int i = 0; i < b.Belegungen(); ++i) Check(b.Waermeerzeuger[static_cast<std::size_t>(i)].Index == i);
  Check(b.Durchm >= 0 && b.Durchm <= 100000);

  velk::CProjekt projekt;
  if (!t.Projekte.empty()) t.Projekte.front().GetOption("NUMMER", projekt.ProjektNr.m_strWert);
  velkui::CLasTransfer z;
  Check(velkui::LeseLasTransfer(velkui::GetAbgasanlageText(b, projekt), z, fehler));
  const velkui::CLasBelegung& r = z.Belegung;
  Check(r.Belegungen() == b.Belegungen());
  Check(r.Durchm == b.Durchm);
  Check(Gleich(r.GesamtHoehe, b.GesamtHoehe));
  Check(Gleich(r.HoeheOben, b.HoeheOben));
  for (int i = 0; i < b.Belegungen(); ++i) {
    const auto& x = b.Waermeerzeuger[static_cast<std::size_t>(i)];
    const auto& y = r.Waermeerzeuger[static_cast<std::size_t>(i)];
    if (i + 1 < b.Belegungen()) Check(Gleich(x.Abstand, y.Abstand));
    Check(Gleich(x.GestrLaenge, y.GestrLaenge));
    Check(Gleich(x.DurchmAnschluss, y.DurchmAnschluss));
    Check(Gleich(x.NennWL, y.NennWL));
    Check(Gleich(x.TW, y.TW));
    Check(y.Typ == TagValueText(x.Typ));
    Check(y.Hersteller == TagValueText(x.Hersteller));
    Check(y.Brennstoff == TagValueText(x.Brennstoff));
    Check(y.Baujahr == TagValueText(x.Baujahr));
    Check(y.PWU == TagValueText(x.PWU));
  }
  Check(z.Projekte.size() == 1);
  std::string nummer;
  z.Projekte.front().GetOption("NUMMER", nummer);
  Check(nummer == TagValueText(projekt.ProjektNr.m_strWert));
  return 0;
}
