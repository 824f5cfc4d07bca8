// The internal values of a calculated installation as an RTF table, made from the user-editable
// template "tabelle.rtf" in the data folder (the program folder by default, where the build puts
// the shipped template). The template decides the look; the program fills the blocks.
#pragma once

#include <optional>
#include <string>

#include "exchange/internal_values.h"

class CZenthorDoc;

// File name of the template.
inline constexpr const char* kRtfTabellenVorlage = "tabelle.rtf";

// The RTF text of the table; none when the document is not calculated or the template cannot be
// read. `vorlagePfad` overrides the template's place (empty: data folder).
std::optional<std::string> ExportRtfTable(CZenthorDoc& doc, const std::string& vorlagePfad = {});

// `block` with the first "@name@" replaced by `wert` as RTF text; unchanged without it.
std::string ExportRtfBlock(const std::string& name, const std::string& wert, const std::string& block);
