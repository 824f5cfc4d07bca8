// Arbitrary bytes as a tender file, read normally and in merge mode into a tender that is open.
// A refused file must leave that tender as it was; a file that is read must store again and
// read back with the same number of sections.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"
#include "tender/model/application.h"
#include "tender/model/tender_document.h"

namespace {

// The open tender: two sections, the second without a quantity.
void Offen(CVELKDoc& doc) {
  for (int i = 1; i <= 2; ++i) {
    auto s = doc.NeuerAbschnitt();
    s->Nummer.m_nWert = i;
    s->Bezeichnung.m_strWert = "offen";
    auto a = std::make_unique<CVelkArtikel>(&doc);
    a->Menge.m_dWert = i == 1 ? 2.0 : 0.0;
    a->EP.m_dWert = 10.0;
    s->Artikel.push_back(std::move(a));
    doc.Abschnitte.push_back(std::move(s));
  }
  doc.Projekt.ProjektNr.m_strWert = "OFFEN";
  doc.BerechneSummen();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CVELKApp app;
  static const bool still = [] {
    SetMessageBoxHandler(
        [](const std::string&, const std::string&, unsigned type) { return DefaultMessageBoxAnswer(type); });
    return true;
  }();
  (void)still;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int zusammenfassen : {0, 1}) {
    CVELKDoc doc(&app);
    Offen(doc);
    doc.Zusammenfassen = zusammenfassen;
    plat::Archive ar(bytes, "fuzz.velk");
    try {
      doc.Serialize(ar);
    } catch (const plat::ArchiveError&) {
      if (doc.Abschnitte.size() != 2 || doc.Projekt.ProjektNr.m_strWert != "OFFEN") std::abort();
      continue;
    }
    doc.Zusammenfassen = 0;
    doc.BerechneSummen();
    plat::Archive out;
    doc.Serialize(out);
    CVELKDoc zurueck(&app);
    plat::Archive back(out.Bytes(), "back");
    zurueck.Serialize(back);
    if (zurueck.Abschnitte.size() != doc.Abschnitte.size() || !back.AtEnd()) std::abort();
  }
  return 0;
}
