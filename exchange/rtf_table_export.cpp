/*
 * Collects the internal values of a calculated document and has the template code write them as an
 * RTF table. The template is read and split first; then CAusgabeZeile objects are gathered, from
 * ErzeugeInterneWerte when IsMehrfach holds and from the chimney top otherwise. Their texts are
 * copied into TableLine records, which FillTableTemplate lays out in list order. An unreadable
 * template or an uncalculated document ends the export before a value is gathered.
 */
#include "exchange/rtf_table_export.h"

#include "document/calc_document.h"
#include "foundation/helpers.h"
#include "foundation/output_line.h"
#include "platform/profile/files.h"
#include "platform/rtf/table_template.h"
#include "platform/text/text.h"

std::string ExportRtfBlock(const std::string& name, const std::string& wert, const std::string& block) {
  return plat::rtf::FillPlaceholder(block, name, wert);
}

std::optional<std::string> ExportRtfTable(CZenthorDoc& doc, const std::string& vorlagePfad) {
  const std::string pfad =
      vorlagePfad.empty() ? plat::ResolvePathNoCase(GetDataPath() + "/" + kRtfTabellenVorlage) : vorlagePfad;
  std::string vorlage;
  if (!plat::ReadFile(pfad, vorlage)) return std::nullopt;
  if (!doc.m_bBerechnet) return std::nullopt;
  const plat::rtf::TableTemplate t = plat::rtf::SplitTableTemplate(vorlage);

  CObjektArray liste;
  if (doc.IsMehrfach()) {
    int gruppe = 0;
    ErzeugeInterneWerte(doc, liste, gruppe);
  } else {
    int zeile = 0;
    doc.m_SKopf.AusgabeAlle(liste, zeile);
  }
  std::vector<plat::rtf::TableLine> zeilen;
  zeilen.reserve(static_cast<std::size_t>(liste.GetSize()));
  for (int i = 0; i < liste.GetSize(); ++i) {
    // The cast is unchecked, so both sources may put nothing but CAusgabeZeile objects into the
    // list.
    const auto* z = static_cast<const CAusgabeZeile*>(liste.GetAt(i));
    plat::rtf::TableLine l;
    l.label = z->m_strText;
    l.values = {z->m_strWert1, z->m_strWert2, z->m_strWert3, z->m_strWert4, z->m_strWert5};
    l.unit = z->m_strEinheit;
    l.number = z->m_strNummer;
    l.level = z->m_nLevel;
    zeilen.push_back(std::move(l));
  }
  return plat::rtf::FillTableTemplate(t, zeilen);
}
