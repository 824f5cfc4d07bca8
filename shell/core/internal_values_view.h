// What the internal-values window shows and copies: the document's table of internal values as
// RTF (from the RTF table export) and its plain text, both of which go to the clipboard.
#pragma once

#include <optional>
#include <string>

class CZenthorDoc;

struct CInternaInhalt {
  std::string rtf;   // the whole table as RTF
  std::string text;  // its characters, lines ending with CR LF (cells separated by tabs)
};

// The contents for an RTF text.
CInternaInhalt InternaAusRtf(std::string rtf);
// The internal values of a document; none when it is not calculated or the table template cannot
// be read (the view then opens nothing).
std::optional<CInternaInhalt> InternaFuerDokument(CZenthorDoc& doc);
