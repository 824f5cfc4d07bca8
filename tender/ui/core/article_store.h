// What the article record editor writes to the catalogue and deletes from it, over a plain record
// of the editor's fields and its selected systems and diameters.
//
// Storing writes the article (ARTIKEL), one assignment per offered system and diameter (SYSARTI),
// its dimension values (MASZE) and the label set of its component kind (ZUORD). Every check comes
// before the first write: a refused value, a number that another article has or a catalogue that
// cannot be written stores nothing and names the field or table.
#pragma once

#include <string>
#include <vector>

#include "tender/articledb/article_records.h"

class CDaBa;
class CSystemVector;

namespace velkui {

// The editor's fields.
struct CArtikelSatz {
  bool neu = false;                      // a new article ("&Neu"), else the article opened with `vorherArtNr`
  std::string artNr;                     // field 1022 as edited
  std::string vorherArtNr;               // the number the article had when it was opened
  std::string match;                     // 1007
  std::string bez1;                      // 1008
  std::string bez2;                      // 1009
  double preis = 0.0;                    // 1011, in the document's currency
  std::string sort;                      // 1224
  int artGr = 0;                         // 1225
  int sysNr = -1;                        // the line's system number
  int durchm = 0;                        // the line's diameter [mm]
  CMaszWerte werte;                      // M1..M10 [mm] and the assignment number they were loaded with
  CMaszNamen namen;                      // the component kind (designation) and its ten labels
  int zuordNr = -1;                      // the label set the kind stands for; -1: none known (a new kind)
  std::vector<std::string> systeme;      // selected entries of the system list (display texts)
  std::vector<std::string> durchmesser;  // selected entries of the diameter list ("080", "100" ...)
};

// The result of a store or a deletion.
struct CSpeicherung {
  bool ok = false;
  std::string meldung;      // why nothing was written (empty on success)
  int feld = 0;             // the control that takes the focus after a refusal; 0: none
  int artikelAngelegt = 0;  // ARTIKEL records written new
  bool artikelUeberschrieben = false;
  int zuordnungen = 0;  // SYSARTI records added, renamed or deleted
  bool artikelGeloescht = false;
};

// The default label of dimension `i` (0..9): "Maß 1" ... "Maß 10".
std::string StandardMassname(int i);
// The static label's text: a default label with "&" before its last digit, any other label as it is.
std::string MassLabel(const std::string& name, int i);
// The diameter entry of a diameter: three characters, left-padded with "0".
std::string DurchmesserText(int durchm);
// The entries of the editor's system list: the display texts of the systems that do not begin
// with "@".
std::vector<std::string> SystemEintraege(const CSystemVector& systeme);
// The diameter entries a selection of systems offers, sorted, each once.
std::vector<std::string> DurchmesserDerSysteme(CDaBa& db, const CSystemVector& systeme,
                                               const std::vector<std::string>& gewaehlt);
// The label set whose designation equals `art` (both trimmed); its number, -1 when there is none
// (then `namen` holds the default labels and the kind).
int LadeBauteilart(CDaBa& db, const std::string& art, CMaszNamen& namen);
// The systems and diameters the article `artNr` is assigned to, as the lists' entries.
void Zuordnungen(CDaBa& db, const std::string& artNr, std::vector<std::string>& systeme,
                 std::vector<std::string>& durchmesser);

// Whether the system `text` offers `durchm`; its number goes into `sysNr` (-1 when the list has no
// such system).
bool SystemHatDurchmesser(CDaBa& db, const CSystemVector& systeme, const std::string& text, int durchm, int& sysNr);

// "S&peichern": checks, then writes. `inEuro`: the price is in euro, else in DM. An existing
// number asks the database's overwrite question (message 61458).
CSpeicherung SpeichereArtikel(CDaBa& db, const CSystemVector& systeme, const CArtikelSatz& satz, bool inEuro);
// "&Löschen": deletes the marked assignments of the article as opened (a new article: the typed
// number), and the article when none is left. MASZE and ZUORD stay.
CSpeicherung LoescheArtikel(CDaBa& db, const CArtikelSatz& satz);

// The catalogue tables a store or deletion writes that cannot be written; empty when all can.
std::string NichtBeschreibbar(CDaBa& db, bool mitMassen);

}  // namespace velkui
