// Tables and counts of the fitting rules (boiler adaptors, widening and reduction pieces, consoles,
// shaft elements, consumables), as small functions over plain values so that each can be checked
// on its own; the rules in boiler_connection.cpp, consoles_and_spacers.cpp, roof_parts.cpp,
// silencers.cpp, inspection_parts.cpp and seals.cpp turn their answers into article numbers.
//
// Product groups: the second group of the five-group article numbers these rules build. The
// sample catalogue (data/tender/fitting_articles.py) holds an article for every number the rules
// can form for the catalogue diameters of the systems that call them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace regeln {

namespace gruppe {
inline constexpr const char* kErweiterung = "600";
inline constexpr const char* kReduzierung = "610";
inline constexpr const char* kAdapterA = "620";
inline constexpr const char* kAdapterB = "621";
inline constexpr const char* kAdapterC = "622";
inline constexpr const char* kAdapter80 = "623";
inline constexpr const char* kUebergangAuf80 = "630";
inline constexpr const char* kUebergangVon80 = "631";
inline constexpr const char* kLasZusatz = "640";
inline constexpr const char* kKonsole = "700";
inline constexpr const char* kWandabstand = "710";
inline constexpr const char* kWandhalter = "720";
inline constexpr const char* kWandhalterAussen = "722";
inline constexpr const char* kSlvVerlaengerung = "721";
inline constexpr const char* kAbstandhalter = "730";
inline constexpr const char* kBefestigungswinkel = "740";
inline constexpr const char* kSchachtelement = "750";
inline constexpr const char* kDachdurchfuehrung = "800";
inline constexpr const char* kNeigungsstueck = "810";
inline constexpr const char* kDachkragen = "820";
inline constexpr const char* kRegenhaube = "830";
inline constexpr const char* kDeckel = "840";
inline constexpr const char* kNebenluft = "850";
inline constexpr const char* kRevisionselement = "860";
inline constexpr const char* kRevisionselement2 = "861";  // Pasmir fuel variant; Selvo rigid
inline constexpr const char* kRevisionselementKonz = "862";
inline constexpr const char* kReinigungstuer = "870";
inline constexpr const char* kAnschlusselement = "110";  // the 400-mm connecting element
inline constexpr const char* kFUZusatz = "890";
inline constexpr const char* kGrundelement = "400";
inline constexpr const char* kDichtungA = "910";
inline constexpr const char* kDichtung = "920";
inline constexpr const char* kBrandschutzkleber = "930";
inline constexpr const char* kSilikon = "940";
inline constexpr const char* kSchalldaempfer = "500";
inline constexpr const char* kWinkelschall = "510";
}  // namespace gruppe

// The size group of a made-to-order piece whose size the rule cannot name.
inline constexpr const char* kPlatzhalter = "xxxx";
// The air-flue boiler connection before one is chosen: left in the tender as a line to complete.
inline constexpr const char* kLasKesselPlatzhalter = "105xxxxx";
// The ten-digit cleaning element of the Keldrix PRO liner: prefix, diameter code, suffix.
inline constexpr const char* kProPraefix = "419";
inline constexpr const char* kProReinigung = "200";
// The word by which a resistance's label names a silencer (upper case).
inline constexpr const char* kSchalldaempferWort = "TONVAR";

// True for the listed widening pieces from d1 to the larger d2 [mm].
bool IstErweiterungsPaar(double d1, double d2);
// True for the listed reduction pieces from d1 to the smaller d2 [mm].
bool IstReduzierPaar(double d1, double d2);

// A boiler adaptor chosen from the table of a boiler kind.
struct CAdapterWahl {
  std::string gruppe;    // product group of the adaptor family (or of the generic widening piece)
  int muffe = 0;         // boiler-side socket [mm]; 0 for the made-to-order adaptor
  std::string variante;  // "00", or "10" for family C from 350 mm
};
// The adaptor for boiler kind `art` (1, 2 or 3), system diameter d [mm] and boiler outlet e [mm]:
// the first outlet nominal of the row within +-1 mm of e, else the row's made-to-order adaptor.
// Empty when the kind has no row for d (or is not 1, 2 or 3).
std::optional<CAdapterWahl> KesselAdapter(int art, double d, double e);
// The made-to-order adaptor of the kind's family, for a diameter outside its rows.
CAdapterWahl KesselAdapterGenerisch(int art, double d);

// The boiler name of the air-flue connection table: maker followed by type, lower case, digits and
// the letters a to z only, with the umlauts and sharp s written out (UTF-8 or Windows-1252 input).
std::string Kesselname(const std::string& hersteller, const std::string& typ);

// Spacing of the wall consoles of a double-walled chimney [mm] for d [mm]. A diameter between the
// listed ones takes the spacing of the next larger (the smaller spacing: more consoles, never
// fewer); above 600 mm the spacing of 600 mm.
double KonsolenAbstand(double d);

// Shaft elements of system 180 for a section height [mm]: long (1120 mm) and short (600 mm).
struct CSchachtelemente {
  int lang = 0;
  int kurz = 0;
};
CSchachtelemente Schachtelemente(double hoehe);

// Packs of fire-protection adhesive for a fire-protection count (0 when not positive).
int KleberGebinde(double n);

// Silicone consumption of the Keldrix SL base kit for d [mm] (units of which a cartridge holds
// 310); 0 above 400 mm.
double SilikonVerbrauch(double d);
// Cartridges for a consumption x.
int SilikonKartuschen(double x);

}  // namespace regeln
