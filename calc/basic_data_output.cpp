// Result lines of the basic data: the block the report and the internal values show after the
// modules' lines.
#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/output_line_writer.h"
#include "foundation/strings.h"

void CGrunddaten::Ausgabe(int& zeile, CObjektArray& liste) {
  ++zeile;
  CZeilenSchreiber w(liste, zeile, 0, 0);
  w.Zeile(CAusgabeZeile::LEVEL_MODUL, LoadString(10095));
  w.Wert(LoadString(10096), m_GeoH);
  w.Wert(LoadString(10097), m_Se);
  w.Wert(LoadString(10098), m_Sh);
  w.Wert(LoadString(10100), m_Tl);
  w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, LoadString(10101));
  // One line per zone with the values of the three air-data sets side by side.
  auto zone = [&](int text, CWDouble* werte) {
    w.Texte(LoadString(text), {werte[0].GetShortText(), werte[1].GetShortText(), werte[2].GetShortText()},
            werte[0].GetEinheitName());
  };
  const auto* aufbau = Dokument().Aufbau();
  zone(10102, aufbau != nullptr && aufbau->IstNassbetrieb() ? m_Tuo_f : m_Tuo);
  zone(10103, m_Tul);
  zone(10104, m_Tuu);
  zone(10105, m_Tuh);
  zone(10727, m_Tub);
  w.Zahl(LoadString(10863), m_Luftdruck[0].m_dWert, "Pa");
  w.Zahl(LoadString(10864), m_Luftdichte[0].m_dWert, "kg/m³");
  w.Zahl(LoadString(10865), m_Luftdichte[1].m_dWert, "kg/m³");
  w.Zahl(LoadString(10866), m_R.m_dWert, "J/(kg*K)");
}
