/*
 * Pairs a document's exported RTF table with its plain text, or passes on that there is none.
 */
#include "shell/core/internal_values_view.h"

#include <utility>

#include "exchange/rtf_table_export.h"
#include "platform/rtf/rtf.h"

CInternaInhalt InternaAusRtf(std::string rtf) {
  CInternaInhalt i;
  // Converted first, because the move below empties the source.
  i.text = plat::rtf::RtfToPlainText(rtf, "\r\n");
  i.rtf = std::move(rtf);
  return i;
}

std::optional<CInternaInhalt> InternaFuerDokument(CZenthorDoc& doc) {
  std::optional<std::string> rtf = ExportRtfTable(doc);
  if (!rtf) return std::nullopt;
  return InternaAusRtf(std::move(*rtf));
}
