// The article rules of the converter and what they share.
//
// The rules are members of CSP_Zenth2VELK (declared in extension/converter.h) and read and write
// the converter's state directly; each group lives in its own file here:
//
//   pipes_bends_branches.cpp  vInsertRohr, vInsertKnick, vInsertAbzweige
//   boiler_connection.cpp     vKesselAnschluss, vInsertLASKesselAnschluss, vErweiterung,
//                             vReduzierung, vInsertUebergang
//   consoles_and_spacers.cpp  vKonsoleTherm, vInsertDistanzhalter, vInsertBefestigungswinkel,
//                             vInsertSchachtelemente, vInsertSLV_Befestigung
//   roof_parts.cpp            vInsertDachdurchfuehrung, vInsertRegenhaube, vInsertDeckel,
//                             vInsertNebenluft
//   silencers.cpp             vInsertSchalldaempfer, vInsertWinkelschall, sSchalldaempferKey
//   inspection_parts.cpp      vInsertZweitePruefoeffnung, vInsertReinigung
//   seals.cpp                 vInsertDichtungen, vInsertBrandschutzkleber, vInsertSilikon
//   base_dolvex.cpp           vGrundbauDolvex
//   base_pasmir.cpp           vGrundbauPasmir
//   base_torvel.cpp           vGrundbauTorvel, vGrundbauTorvelVerbstueck
//   base_ziro.cpp             vGrundbauZIROPlus, vGrundbauZIROUnterdruck, vGrundbauZIROUeberdruck
//   base_dorvik.cpp           vGrundbauDORVIK
//   base_selvo.cpp            vGrundbauSelvo_flex, _starr, _konzentrisch, _starrVerbstueck,
//                             _konzentrischVerbstueck
//   base_keldrix.cpp          vGrundbauKeldrixPRO, vGrundbauKeldrixSL
//   templates.cpp             vGetTemplateString, vTemplateSchorn, vTemplateVerbind
//
// Articles are named through the catalogue table (tender/articledb/catalogue_table.h) by system,
// role, size, diameter and variant, and added with vArtikelFromDB of the rule runtime.
#pragma once

#include <string>

#include "extension/converter.h"
#include "extension/runtime.h"
#include "tender/articledb/catalogue_table.h"

namespace regeln {

// The catalogue table the rules read.
inline const CKatalog& Katalog() { return CKatalog::Standard(); }

// A five-group article number: family, product group, first group, second group, variant,
// separated by single blanks.
std::string Schluessel(const std::string& familie, const std::string& gruppe, const std::string& erste,
                       const std::string& zweite, const std::string& variante);

// A whole number written with four digits and leading zeros ("0087").
std::string Vierstellig(double wert);

// The article number of a catalogue role. A size or diameter the catalogue table lacks gives the
// five-group key of the role's form all the same (family, product group of the role, size with
// four digits, diameter code, variant): the article table lacks it too, so the section shows an
// empty line that the user fills by hand. Empty when the system has no such role.
std::string Artikel(int sysNr, const std::string& rolle, int groesse, int durchm, const std::string& variante,
                    const std::string& durchmCode);

// The article number of a role of the second family of systems 76 and 80 (prefix, diameter code,
// suffix of the role). A diameter the catalogue table lacks gives the number of that form all the
// same, which the article table lacks too (an empty line for the user to fill).
std::string ZweiteFamilieArtikel(int sysNr, const std::string& rolle, int groesse, int durchm,
                                 const std::string& durchmCode);

// Adds `menge` of the article to the section and subtracts `stueck` times its useful length ("NL")
// from the converter's remaining length. Nothing for an empty number.
void Einfuegen(CSP_Zenth2VELK& k, double nAbNr, const std::string& artNr, double menge, double stueck);

}  // namespace regeln
